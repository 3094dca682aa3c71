// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The explosion: pan, zoom-out, the switch to the blast and the hand-over to the assessment, tick by tick.
#include "driver.h"

#include "scenes/escape.h"
#include "runtime/twips.h"
#include "stages/explosion.h"

#include <QWidget>
#include <array>
#include <gtest/gtest.h>

namespace {

// Each test starts with the explosion already shown in place of the escape scene. The driver is
// rebuilt per test, so tick counts always run from zero.
struct Explosion : ::testing::Test {
    test::Driver d{1, false};
    void SetUp() override
    {
        d.jumpTo<game::Escape>();
        d.game().show(d.get<game::Explosion>());
        test::Driver::flush();
        ASSERT_EQ(d.loadedNames(), QStringList{"boom"}) << "the escape scene is gone";
    }
    // Read through the screen object: its controls stay readable after the screen has gone.
    rt::Image* picture(int i) { return static_cast<rt::Image*>(d.get<game::Explosion>().control("Image1", i)); }
};

TEST_F(Explosion, OpensWithTheTownAtItsNaturalSizeAndTheBlastHiddenUnderIt)
{
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form4");
    EXPECT_EQ(w->size(), QSize(549, 401));
    EXPECT_EQ(d.image("Image1", 0)->picture().name, "explosion/town.jpg");
    EXPECT_EQ(d.image("Image1", 1)->picture().name, "explosion/blast.jpg");
    EXPECT_TRUE(d.visible("Image1", 0));
    EXPECT_FALSE(d.visible("Image1", 1));
    for (int i : {0, 1}) {
        EXPECT_TRUE(picture(i)->stretch());
        // In pixels, at 15 twips each: the start is left -7080, top -5400, and 1024 x 768 is the
        // 15360 x 11520 twips that the tick table below begins with.
        EXPECT_EQ(picture(i)->widget()->geometry(), QRect(-472, -360, 1024, 768));
    }
    const auto s = d.get<game::Explosion>().state();
    // The steps added on each tick, in twips: 10 right and 100 down, with no change of size until
    // the zoom-out begins.
    EXPECT_EQ((std::array{s.dx, s.dy, s.dw, s.dh}), (std::array{10, 100, 0, 0}));
    EXPECT_FALSE(s.zooming);
}

TEST_F(Explosion, PansZoomsOutSwitchesToTheBlastAndHandsOverOnTick185)
{
    struct Row {
        int tick, left, top, width, height;
        bool blast;
        const char* screen;
    };
    // The pan brings the top to -5400 + 54 * 100 = 0 on tick 54. From then on each tick adds 50 to
    // the left, takes 10 from the top and 50 from both sizes, so tick 137 has left -6540 + 83 * 50
    // = -2390. Once the blast shows, only the left still moves, by 50, and the screen changes when
    // it passes 0: -40 on tick 184, 10 on tick 185.
    const Row rows[] = {
        {1, -7070, -5300, 15360, 11520, false, "boom"}, // top + height 6220, but not zooming yet
        {53, -6550, -100, 15360, 11520, false, "boom"},
        {54, -6540, 0, 15360, 11520, false, "boom"}, // the zoom-out begins
        {55, -6490, -10, 15310, 11470, false, "boom"},
        {137, -2390, -830, 11210, 7370, false, "boom"}, // top + height 6540
        {138, -2340, -840, 11160, 7320, true, "boom"},  // 6480: the blast, no longer 4 : 3
        {139, -2290, -840, 11160, 7320, true, "boom"},
        {184, -40, -840, 11160, 7320, true, "boom"},
        {185, 10, -840, 11160, 7320, true, "ending"},
    };
    int done = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "tick " << r.tick);
        // Rows hold absolute ticks, so only the difference from the previous row is run. An equal
        // return value shows that the timer was still firing up to that row.
        EXPECT_EQ(d.tick("Timer1", r.tick - done), r.tick - done);
        done = r.tick;
        for (int i : {0, 1}) {
            const rt::Image* p = picture(i);
            EXPECT_EQ((std::array{p->left(), p->top(), p->width(), p->height()}),
                      (std::array{r.left, r.top, r.width, r.height}))
                << "Image1(" << i << ")";
        }
        EXPECT_EQ(picture(0)->visible(), !r.blast);
        EXPECT_EQ(picture(1)->visible(), r.blast);
        EXPECT_EQ(d.loadedNames(), QStringList{r.screen});
    }
    // The flag stays set after the sizes have stopped changing.
    EXPECT_TRUE(d.get<game::Explosion>().state().zooming);
}

TEST_F(Explosion, BothPicturesMoveTogetherAndTheStretchedOneIsDrawnAtItsNewSize)
{
    // Stops at 184 because the next tick hands over to another screen, whose window would no
    // longer be the one the pictures cover.
    for (int t = 1; t < 185; ++t) {
        ASSERT_EQ(d.tick("Timer1"), 1);
        QWidget* town = picture(0)->widget();
        QWidget* blast = picture(1)->widget();
        ASSERT_EQ(town->geometry(), blast->geometry()) << "tick " << t;
        const rt::Image* p = picture(0);
        ASSERT_EQ(
            town->geometry(),
            QRect(rt::toPixels(p->left()), rt::toPixels(p->top()), rt::toPixels(p->width()), rt::toPixels(p->height())))
            << "tick " << t;
        ASSERT_NE(town->isVisible(), blast->isVisible()) << "tick " << t;
        // The window is covered at every tick: no strip of background shows at an edge.
        const QRect window = d.current().window()->rect();
        // The tightest spots are the left edge at -40 twips on tick 184 and the bottom at 6480
        // twips, 432 pixels against a window 401 high.
        ASSERT_TRUE(town->geometry().contains(window)) << "tick " << t;
    }
}

TEST_F(Explosion, ClicksAndKeysChangeNothing)
{
    // Six ticks into the zoom-out, so position and size are both changing when the input arrives.
    d.tick("Timer1", 60);
    const auto before = std::array{picture(0)->left(), picture(0)->top(), picture(0)->width()};
    d.clickAt(4000, 3000);
    d.key(Qt::Key_Up);
    d.key(Qt::Key_Space);
    d.key(Qt::Key_Return);
    EXPECT_EQ((std::array{picture(0)->left(), picture(0)->top(), picture(0)->width()}), before);
    EXPECT_EQ(d.currentName(), "boom");
    // Asks for more ticks than remain: 60 + 125 = 185, the same hand-over tick as without any
    // input.
    EXPECT_EQ(d.tick("Timer1", 200), 125) << "the rest of the sequence, then the assessment";
    EXPECT_EQ(d.currentName(), "ending");
}

TEST_F(Explosion, ClosingTheWindowEndsTheGame)
{
    // Closes in the middle of the zoom-out, well before the hand-over on tick 185.
    d.tick("Timer1", 100);
    d.closeWindow();
    EXPECT_TRUE(d.ended());
}

} // namespace
