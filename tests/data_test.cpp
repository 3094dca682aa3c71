// Checks over the game's data as a whole: every screen builds, every picture a layout names is embedded,
// and every way between screens leads where the screen graph says.
#include "driver.h"
#include "graph.h"

#include <QSet>
#include <QWindow>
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

TEST(Data, EveryScreenHasAFixedWindowWithATitleThatOffersNoMaximise)
{
    test::Driver d{1, false};
    for (rt::Screen* s : d.game().screens()) {
        d.jumpTo(s->name());
        QWidget* w = s->window();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->windowTitle().isEmpty()) << s->name().toStdString();
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << s->name().toStdString();
        // What the window system is told: no maximise for a window that cannot grow (the hints count only
        // with CustomizeWindowHint), while the title, the close box and minimise stay.
        ASSERT_NE(w->windowHandle(), nullptr) << s->name().toStdString();
        const Qt::WindowFlags flags = w->windowHandle()->flags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << s->name().toStdString();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << s->name().toStdString();
        for (Qt::WindowType kept : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                    Qt::WindowMinimizeButtonHint})
            EXPECT_TRUE(flags.testFlag(kept)) << s->name().toStdString() << ": flag " << std::hex << int(kept);
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << s->name().toStdString();
    }
}

// Each way taken from its screen, as a player takes it: scenes by their OK clicks, stages played to their
// end. Only the screen it leads to is loaded afterwards, or none once the game has ended.
TEST(Data, EveryWayBetweenScreensLeadsWhereTheScreenGraphSays)
{
    QSet<QString> left, reached{"Form1"};
    for (const test::Edge& e : test::screenGraph()) {
        SCOPED_TRACE((e.from + " by " + e.trigger).toStdString());
        test::Driver d{1, false};
        test::Playthrough p{d};
        try {
            test::take(p, e);
        } catch (const std::exception& ex) {
            ADD_FAILURE() << ex.what();
            continue;
        }
        if (e.to.isEmpty()) {
            EXPECT_TRUE(d.ended());
            EXPECT_EQ(d.loadedNames(), QStringList{});
        } else {
            EXPECT_EQ(d.loadedNames(), QStringList{e.to});
        }
        if (e.checkpoint >= 0)
            EXPECT_EQ(p.checkpoint(), e.checkpoint);
        left << e.from;
        reached << e.to;
    }
    test::Driver all{1, false};
    for (rt::Screen* s : all.game().screens()) {
        if (s->name() == "Form4") // empty, and nothing shows it
            continue;
        EXPECT_TRUE(reached.contains(s->name())) << s->name().toStdString() << " is never shown";
        EXPECT_TRUE(left.contains(s->name())) << s->name().toStdString() << " leads nowhere";
    }
}

} // namespace
