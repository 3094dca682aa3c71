// Checks over the game's data as a whole: every screen builds, and every picture a layout names is embedded.
#include "driver.h"

#include <gtest/gtest.h>

namespace {

TEST(Data, EveryPictureThatALayoutNamesIsEmbedded)
{
    test::Driver d{1, false};
    int pictures = 0;
    for (rt::Screen* s : d.game().screens()) {
        d.jumpTo(s->name());
        ASSERT_TRUE(s->loaded()) << s->name().toStdString();
        for (const auto& c : s->controls()) {
            auto* im = dynamic_cast<rt::Image*>(c.get());
            if (!im || im->picture().name.isEmpty())
                continue;
            ++pictures;
            EXPECT_FALSE(im->picture().isNull())
                << s->name().toStdString() << '.' << im->name().toStdString() << ": "
                << im->picture().name.toStdString() << " is not embedded";
        }
    }
    EXPECT_GT(pictures, 0);
}

TEST(Data, EveryScreenHasAFixedWindowWithATitle)
{
    test::Driver d{1, false};
    for (rt::Screen* s : d.game().screens()) {
        d.jumpTo(s->name());
        QWidget* w = s->window();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->windowTitle().isEmpty()) << s->name().toStdString();
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << s->name().toStdString();
    }
}

} // namespace
