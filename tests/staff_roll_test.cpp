// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The staff roll: one slide every five seconds, the certificate with its button, and the ways out.
#include "driver.h"

#include "scenes/good_ending.h"
#include "closing/staff_roll.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Plays the staff roll through the test driver and checks what it shows and how it ends. Tests
// using the fixture start from a roll already arrived at, while the StaffRollEnd tests build a new
// driver for each case, because a case leaves its game ended. Time passes only as the tests fire
// Timer1, so four ticks lead from the first slide to the fifth, where the button appears.
const QStringList kSlides = {"Image1", "Image2", "Image3", "Image4", "Image5"};

// Arrives at the staff roll from the closing scene.
void arrive(test::Driver& d)
{
    d.jumpTo<game::GoodEnding>();
    d.game().show(d.get<game::StaffRoll>());
    test::Driver::flush();
    // A failure here returns from this helper alone. In SetUp it also skips the test body, but a
    // StaffRollEnd test that calls the helper directly runs on.
    ASSERT_EQ(d.loadedNames(), QStringList{"endroll"}) << "the closing scene is gone";
}

struct StaffRoll : ::testing::Test {
    test::Driver d{1, false};
    void SetUp() override { arrive(d); }
    // The one slide shown, by its number from 1; 0 when none or several are.
    int shownSlide()
    {
        int shown = 0;
        // A second visible slide turns the number into -1, which stays, being non-zero: slides 2
        // and 4 give 2, then -1, and so 0.
        for (int i = 0; i < kSlides.size(); ++i)
            if (d.visible(kSlides[i]))
                shown = shown ? -1 : i + 1;
        return shown < 0 ? 0 : shown;
    }
};

TEST_F(StaffRoll, OpensOnTheFirstSlideFillingTheWindowWithNoButton)
{
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form5");
    EXPECT_EQ(w->size(), QSize(639, 480));
    EXPECT_EQ(shownSlide(), 1);
    EXPECT_FALSE(d.visible("Command1"));
    EXPECT_EQ(d.timer("Timer1")->interval(), 5000);
    EXPECT_TRUE(d.timer("Timer1")->enabled());
    for (int i = 0; i < kSlides.size(); ++i) {
        EXPECT_EQ(d.image(kSlides[i])->picture().name, QStringLiteral("staffroll/slide%1.jpg").arg(i + 1));
        EXPECT_EQ(d.image(kSlides[i])->widget()->geometry().topLeft(), QPoint(0, 0));
    }
}

TEST_F(StaffRoll, ShowsOneSlidePerTickAndTheButtonOnlyWithTheCertificate)
{
    struct Row {
        int tick, slide;
        bool button;
    };
    const Row rows[] = {{0, 1, false}, {1, 2, false}, {2, 3, false}, {3, 4, false},
                        {4, 5, true},  {5, 5, true},  {6, 5, true},  {100, 5, true}};
    int done = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "tick " << r.tick);
        // Rows hold running totals, so only the difference is fired: the last row adds 100 - 6 =
        // 94 ticks. Rows must stay in rising order.
        d.tick("Timer1", r.tick - done);
        done = r.tick;
        EXPECT_EQ(shownSlide(), r.slide);
        EXPECT_EQ(d.visible("Command1"), r.button);
        EXPECT_EQ(d.currentName(), "endroll");
    }
    EXPECT_EQ(d.caption("Command1"), "終わり");
    EXPECT_TRUE(d.button("Command1")->hasFocus()) << "the button shown takes the focus";
}

TEST(StaffRollEnd, TheButtonEndsTheGameByClickEnterOrSpace)
{
    // The unary plus turns each lambda into a plain function pointer, giving the braced list the
    // single type it needs.
    for (auto press : {+[](test::Driver& d) { d.click("Command1"); }, +[](test::Driver& d) { d.key(Qt::Key_Return); },
                       +[](test::Driver& d) { d.key(Qt::Key_Space); }}) {
        test::Driver fresh{1, false};
        arrive(fresh);
        fresh.tick("Timer1", 4);
        press(fresh);
        EXPECT_TRUE(fresh.ended());
        EXPECT_TRUE(fresh.game().loadedScreens().empty());
    }
}

TEST(StaffRollEnd, BeforeTheCertificateOnlyTheCloseBoxLeadsOut)
{
    for (int ticks = 0; ticks < 4; ++ticks) {
        SCOPED_TRACE(testing::Message() << "after " << ticks << " ticks");
        test::Driver fresh{1, false};
        arrive(fresh);
        fresh.tick("Timer1", ticks);
        fresh.clickAt(4500, 6300); // where the button will stand
        fresh.key(Qt::Key_Return);
        fresh.key(Qt::Key_Escape);
        // Checked before the window closes, so that an ending caused by the click or keys is not
        // mistaken for the close box's.
        EXPECT_FALSE(fresh.ended());
        EXPECT_EQ(fresh.currentName(), "endroll");
        fresh.closeWindow();
        EXPECT_TRUE(fresh.ended());
    }
}

TEST_F(StaffRoll, ACertificateLeftForDaysNeitherWrapsTheCounterNorChangesTheScreen)
{
    d.tick("Timer1", 32770); // about 45 hours of five-second ticks, past where a 16-bit count would wrap
    EXPECT_EQ(shownSlide(), 5);
    EXPECT_TRUE(d.visible("Command1"));
    d.click("Command1");
    EXPECT_TRUE(d.ended());
}

} // namespace
