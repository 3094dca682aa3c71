// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game-over screen: the falling sheet, the buttons each checkpoint offers, Continue and quit.
#include "driver.h"

#include "scenes/bad_ending.h"
#include "scenes/exam_failed.h"
#include "closing/game_over.h"
#include "stages/balloon_range.h"
#include "stages/field_battle.h"
#include "stages/gunfight.h"
#include "stages/boss_duel.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Drives the game-over screen by hand: a test stores a checkpoint in the run, jumps to the screen,
// ticks Timer1 until the sheet rests, then checks which buttons show and where they lead. The
// checkpoint is a reference into the driver's run, so the driver has to be declared first, and a
// test can read back through it what the screens have written. Nothing is offered before the fall
// ends, so tests that press a button call arrive, then fall.
struct GameOver : ::testing::Test {
    test::Driver d{1, false};
    game::Checkpoint& checkpoint = d.run().checkpoint;

    // Any value a 16-bit checkpoint could hold, also those play never leaves.
    void arrive(int value)
    {
        // Set before the jump, so the screen has the value from its load on.
        checkpoint = static_cast<game::Checkpoint>(value);
        d.jumpTo<game::GameOver>();
    }
    // Asks for more ticks than the fall takes: the timer stops itself on the 25th, so only 25 are
    // counted. A failure here leaves this helper but not the test that called it.
    void fall() { ASSERT_EQ(d.tick("Timer1", 100), 25); }
    QStringList buttonsShown()
    {
        // Collected in the order of the names below, so an expected list has to keep that order to
        // compare equal.
        QStringList out;
        for (const char* b : {"Command1", "Command2", "Command3"})
            if (d.visible(b))
                out << b;
        return out;
    }
};

TEST_F(GameOver, TheSheetFallsInTwentyFiveTicksOfSeventyMillisecondsAndRestsAtSixty)
{
    arrive(1);
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form2");
    EXPECT_EQ(w->size(), QSize(639, 452));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(d.timer("Timer1")->interval(), 70);
    rt::Image* sheet = d.image("Image1");
    EXPECT_EQ(sheet->picture().name, "gameover/sheet.gif");
    EXPECT_EQ((std::pair{sheet->top(), sheet->height()}), (std::pair{-7440, 8040})) << "stretched: keeps its size";
    // The top moves 300 a tick: after tick 1 it is at -7140, after tick 24 at -240, with the label
    // and buttons still hidden.
    for (int t = 1; t <= 24; ++t) {
        d.tick("Timer1");
        ASSERT_EQ(sheet->top(), -7440 + 300 * t);
        ASSERT_TRUE(buttonsShown().isEmpty()) << "tick " << t;
        ASSERT_FALSE(d.visible("Label1"));
    }
    EXPECT_EQ(sheet->top(), -240);
    // The 25th tick brings the top from -240 to 60, stops the timer and reveals the label.
    d.tick("Timer1");
    EXPECT_EQ(sheet->top(), 60);
    EXPECT_EQ(sheet->left(), 0);
    EXPECT_FALSE(d.timer("Timer1")->enabled());
    EXPECT_TRUE(d.visible("Label1"));
    EXPECT_EQ(d.caption("Label1"), "GAME OVER");
    QWidget* label = d.label("Label1")->widget();
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance("GAME OVER"), label->width()) << "one line, nothing cut";
}

TEST_F(GameOver, NothingCanBeClickedWhileTheSheetFallsAndClosingEndsTheGame)
{
    arrive(1);
    d.tick("Timer1", 10);
    // Each point is a corner plus 1000 across and 500 down, such as 4480, 3860. A click that took
    // effect would change the screen or end the game.
    for (auto [l, t] : {std::pair{3480 + 1000, 3360 + 500}, {1560 + 1000, 3360 + 500}, {5280 + 1000, 3360 + 500}})
        d.clickAt(l, t);
    EXPECT_EQ(d.currentName(), "Form2");
    EXPECT_FALSE(d.ended());
    d.closeWindow();
    EXPECT_TRUE(d.ended());
}

// The checkpoint is a plain int so that rows can hold values such as -1 and 40000. Rows without
// Command2 leave next empty, and their last number is not checked.
struct Offer {
    int checkpoint;
    QStringList buttons;
    const char* next; // where Continue leads, or empty
    int after;        // the checkpoint on arrival there
};

class GameOverOffers : public GameOver, public ::testing::WithParamInterface<Offer> {};

TEST_P(GameOverOffers, EachCheckpointShowsItsButtonsAndContinueLeadsBackToItsBriefing)
{
    const Offer& o = GetParam();
    arrive(o.checkpoint);
    fall();
    EXPECT_EQ(buttonsShown(), o.buttons);
    if (o.buttons.contains("Command2")) {
        EXPECT_EQ(d.caption("Command2"), "Continue");
        EXPECT_EQ(d.caption("Command3"), "終了");
        EXPECT_TRUE(d.button("Command2")->hasFocus());
        d.click("Command2");
        EXPECT_EQ(d.currentName(), o.next) << "the briefing's load closes the game over";
        // Continuing steps the checkpoint back by one: 2 becomes 1 on arrival at mission2.
        EXPECT_EQ(int(checkpoint), o.after);
    } else {
        EXPECT_EQ(d.caption("Command1"), "終了");
        d.click("Command1");
        EXPECT_TRUE(d.ended());
    }
}

INSTANTIATE_TEST_SUITE_P(GameOver, GameOverOffers,
                         ::testing::Values(Offer{0, {"Command1"}, "", 0},                     // exam failed
                                           Offer{1, {"Command2", "Command3"}, "talk3", 0},    // field battle lost
                                           Offer{2, {"Command2", "Command3"}, "mission2", 1}, // gunfight lost
                                           Offer{3, {"Command1"}, "", 3}, // duel lost, or the bad ending
                                           Offer{-1, {"Command1"}, "", -1}, Offer{40000, {"Command1"}, "", 40000}),
                         [](const auto& testInfo) {
                             const int c = testInfo.param.checkpoint;
                             // Test names cannot hold a minus sign, so -1 is spelled
                             // CheckpointMinus1.
                             return (c < 0 ? "CheckpointMinus" : "Checkpoint") + std::to_string(std::abs(c));
                         });

TEST_F(GameOver, TheRightHandQuitEndsTheGameToo)
{
    arrive(2);
    fall();
    d.click("Command3");
    EXPECT_TRUE(d.ended());
}

TEST_F(GameOver, EnterOnTheFocusedContinueGoesOn)
{
    arrive(1);
    fall();
    // No button is picked first: the key reaches Command2 because it has the focus once the sheet
    // rests.
    d.key(Qt::Key_Return);
    EXPECT_EQ(d.currentName(), "talk3");
}

TEST_F(GameOver, ItsLoadClosesWhicheverScreenLedThere)
{
    for (const QString from : {"gaov2", "game2", "game3", "lasbos", "ending2"}) {
        d.jumpTo(from);
        // Shown directly over the screen just jumped to, so that Form2 alone remains loaded only
        // if its load closes the other.
        d.game().show(d.get<game::GameOver>());
        EXPECT_EQ(d.loadedNames(), QStringList{"Form2"}) << from.toStdString();
    }
}

TEST_F(GameOver, EachVisitStartsTheFallAfresh)
{
    arrive(1);
    fall();
    d.click("Command2");
    // Continue left the checkpoint at 0, which would offer only Command1.
    checkpoint = game::Checkpoint::FieldBattle; // as the field battle's load sets it again
    d.jumpTo<game::GameOver>();
    EXPECT_EQ(d.image("Image1")->top(), -7440);
    EXPECT_TRUE(buttonsShown().isEmpty());
    EXPECT_TRUE(d.timer("Timer1")->enabled());
}

} // namespace
