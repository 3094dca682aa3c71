// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gunfight: the intro talk, the enemy's route, shots through the covers, the bullet and the duck,
// the win, the loss and the running totals, all through real clicks, keys and timer ticks.
#include "caption_runs.h"
#include "driver.h"

#include "enlistment/enlistment_application.h"
#include "game/cast.h"
#include "runtime/twips.h"
#include "stages/balloon_range.h"
#include "stages/field_battle.h"
#include "stages/gunfight.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace {

using game::Checkpoint;

struct Place {
    int left, top, width, height;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Place& p)
{
    return os << '(' << p.left << ", " << p.top << ") " << p.width << " x " << p.height;
}

// A gunfight reached from the second briefing, with helpers to talk through to the start.
struct Stage {
    test::Driver d{7, false};
    game::Gunfight& g = d.get<game::Gunfight>();

    // Arrives from the second briefing with the field battle's totals; the first draw sets the target.
    void arrive(int mero = 4, int dame = 2, double targetDraw = 0.0)
    {
        d.run().fieldBattle.kills = mero;
        d.run().fieldBattle.hits = dame;
        d.run().playerName = "山田";
        d.random().script({targetDraw});
        d.jumpTo<game::Gunfight>();
        ASSERT_EQ(d.currentName(), "game3");
    }

    // Talks through to the start button and presses it.
    void start()
    {
        for (int i = 0; i < 16; ++i)
            d.click("Command2");
        ASSERT_TRUE(d.visible("Command1"));
        d.click("Command1");
        ASSERT_TRUE(d.timer("Timer1")->enabled());
    }

    void fight(int mero = 4, int dame = 2, double targetDraw = 0.0)
    {
        arrive(mero, dame, targetDraw);
        start();
    }

    Place place(const QString& image) const
    {
        rt::Image* i = const_cast<test::Driver&>(d).image(image);
        return {i->left(), i->top(), i->width(), i->height()};
    }
    QString picture(const QString& image) { return d.image(image)->picture().name; }
    int life() { return d.caption("Label3").toInt(); }
    int kills() { return d.caption("Label7").toInt(); }
    bool ducked() { return d.image("Image9")->top() == 1560; } // the rock raised
};

struct Gunfight : ::testing::Test, Stage {};

using test::runs;

TEST_F(Gunfight, LoadSetsTheCountsFromTheFieldBattleAndItsCheckpoint)
{
    d.run().checkpoint = Checkpoint::FieldBattle;
    arrive(7, 3, 0.95);
    EXPECT_EQ(d.run().checkpoint, Checkpoint::Gunfight);
    EXPECT_EQ(d.run().withGunfight.kills, 7);
    EXPECT_EQ(d.run().withGunfight.hits, 3);
    EXPECT_EQ(g.state().target, 24);
    EXPECT_EQ(d.caption("Label5"), "山田");
    EXPECT_EQ(d.caption("Label3"), "10");
    EXPECT_EQ(d.caption("Label7"), "0");
    EXPECT_EQ(picture("Image7"), "gunfight/enemy.gif");
    EXPECT_FALSE(d.visible("Image7"));
    EXPECT_EQ(runs(d.caption("Label1")),
              "(4)(sp)操作方法(3)標的あわせ(2)マウス(3)発射(3)左クリック(2)回避(5)(sp)↓(22)説明(5)"
              "敵の攻撃を回避しながら、敵を倒してください。");
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form5");
    EXPECT_EQ(w->size(), QSize(674, 359));
}

TEST_F(Gunfight, TheIntroTalkChangesSpeakerAndPortraitThenOffersTheStart)
{
    arrive();
    const QString coach = QString(cast::coach);
    struct Step {
        int step;
        QString speaker, portrait, line; // an empty line: any new line of the coach's talk
    };
    const std::vector<Step> steps = {
        {1, coach, "Image10", ""},
        {2, coach, "Image10", ""},
        {3, "兵士", "Image11", ""},
        {4, coach, "Image10", ""},
        {5, "少佐", "Image12", ""},
        {6, "少佐", "Image12", ""},
        {7, coach, "Image10", ""},
        {8, "少佐", "Image12", ""},
        {9, coach, "Image10", ""},
        {10, coach, "Image10", ""},
        {11, coach, "Image10", "操作方法と説明を読んで"},
        {12, coach, "Image10", "テンキーの↓を"},
        {13, coach, "Image10", "すぐに押せるようにしておけ"},
        {14, coach, "Image10", "押せば敵の弾を回避できる"},
        {15, coach, "Image10", ""},
    };
    EXPECT_EQ(d.caption("Label11"), coach);
    EXPECT_TRUE(d.visible("Image10"));
    QString last = d.caption("Label8");
    EXPECT_FALSE(last.isEmpty());
    d.keyDown(Qt::Key_Down); // the OK button holds the focus during the talk
    EXPECT_FALSE(ducked());
    d.keyUp(Qt::Key_Down);
    for (const Step& s : steps) {
        d.click("Command2");
        SCOPED_TRACE(s.step);
        EXPECT_EQ(g.state().talkStep, s.step);
        EXPECT_EQ(d.caption("Label11"), s.speaker);
        for (const QString p : {"Image10", "Image11", "Image12"})
            EXPECT_EQ(d.visible(p), p == s.portrait) << p.toStdString();
        const QString line = d.caption("Label8");
        EXPECT_NE(line, last);
        if (!s.line.isEmpty()) {
            EXPECT_EQ(line, s.line);
        }
        last = line;
    }
    d.click("Command2");
    for (const QString gone : {"Label8", "Command2", "Image10", "Label11"})
        EXPECT_FALSE(d.visible(gone)) << gone.toStdString();
    EXPECT_TRUE(d.visible("Command1"));
    EXPECT_TRUE(d.button("Command1")->hasFocus());
    EXPECT_FALSE(d.timer("Timer1")->enabled());
    d.click("Command1");
    EXPECT_FALSE(d.visible("Command1"));
    EXPECT_TRUE(d.timer("Timer1")->enabled());
}

TEST_F(Gunfight, TheFirstEnemyLeftAloneWalksTheWholeRouteAndFiresFirstOnTickEight)
{
    fight();
    const std::vector<int> entries = {6, 8, 16, 24, 32, 40, 48, 56, 64, 72}; // ticks entering legs 1 to 10
    for (int t = 1; t <= 90; ++t) {
        d.tick("Timer1");
        SCOPED_TRACE(t);
        int expected = 0;
        for (int e : entries)
            expected += t >= e;
        ASSERT_EQ(g.state().leg, expected);
        EXPECT_EQ(d.visible("Image4"), t < 8) << "the rise is hidden from the first right-side turn";
        EXPECT_EQ(d.visible("Image2"), t < 40) << "the left trees go in leg 6";
        EXPECT_EQ(d.visible("Image3"), t < 56) << "the right trees go in leg 8";
        EXPECT_EQ(g.state().bulletFalling, t >= 8);
        if (t == 6) {
            EXPECT_EQ(place("Image7"), (Place{3635, 1440, 545, 1655})) << "left leg 0 at 3360, on to 3435 and 3635";
        }
        if (t < 8) { // the bullet rides: the enemy's moves, not his growth
            EXPECT_EQ(place("Image8"), (Place{place("Image7").left, place("Image7").top, 135, 135}));
        }
    }
    EXPECT_EQ(place("Image7"), (Place{3985, 1890, 735, 2097}));
    EXPECT_EQ(place("Image8"), (Place{3785, 1460, 135, 135})) << "fired on tick 8, it no longer rides";
    EXPECT_FALSE(d.visible("Image8")) << "only the bullet's own timer shows it";
}

TEST_F(Gunfight, ClicksReachTheEnemyOnlyWhereNothingLiesOverHim)
{
    struct Case {
        const char* what;
        int ticks;   // route ticks before the click
        bool ducked; // down arrow held
        int bulletTicks;
        int left, top; // where the click lands
        QString hit;   // the control that takes it
    };
    const std::vector<Case> cases = {
        {"the rise of the path", 1, false, 0, 3500, 3500, "Image4"},
        {"above the rise", 1, false, 0, 3500, 3000, "Image7"},
        {"the right trees", 8, false, 0, 4100, 2000, "Image3"},
        {"left of the right trees", 8, false, 0, 3850, 2500, "Image7"},
        {"the left trees", 14, false, 0, 2700, 2000, "Image2"},
        {"right of the left trees", 14, false, 0, 3000, 2000, "Image7"},
        {"the raised rock", 1, true, 0, 3500, 3000, "Image9"},
        {"the falling bullet", 8, false, 1, 3850, 2020, "Image8"},
        {"beside the falling bullet", 8, false, 1, 3850, 2500, "Image7"},
        // On leg 2 he stands at (2585, 1520), 555 x 1700: pixels 172 to 208 across, 101 to 213 down, the
        // left trees covering him up to pixel 193. Each edge pixel of what shows of him, and the one beyond.
        {"the left trees' last column", 14, false, 0, 193 * 15, 2000, "Image2"},
        {"his first column right of the trees", 14, false, 0, 194 * 15, 2000, "Image7"},
        {"his last column", 14, false, 0, 208 * 15, 2000, "Image7"},
        {"the forest right of him", 14, false, 0, 209 * 15, 2000, "Image1"},
        {"his top row", 14, false, 0, 3000, 101 * 15, "Image7"},
        {"the forest above him", 14, false, 0, 3000, 100 * 15, "Image1"},
        {"his bottom row", 14, false, 0, 3000, 213 * 15, "Image7"},
        {"the forest below him", 14, false, 0, 3000, 214 * 15, "Image1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.fight();
        s.d.tick("Timer1", c.ticks);
        if (c.ducked)
            s.d.keyDown(Qt::Key_Down);
        s.d.tick("Timer2", c.bulletTicks);
        EXPECT_EQ(s.d.controlAt(c.left, c.top), c.hit);
        s.d.clickAt(c.left, c.top);
        const bool reached = c.hit == "Image7";
        EXPECT_EQ(s.kills(), reached ? 1 : 0);
        EXPECT_EQ(s.picture("Image7"), reached ? "gunfight/enemy_hit.gif" : "gunfight/enemy.gif");
    }
}

TEST_F(Gunfight, AKillDownsTheEnemyOnceAndTheNextTickBringsAFreshOneWithTheCoversBack)
{
    fight(4, 2);
    d.tick("Timer1", 14); // in leg 2, on the left, with the rise already hidden
    ASSERT_FALSE(d.visible("Image4"));
    d.clickAt(3000, 2000);
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(d.caption("Label7"), "1");
    EXPECT_EQ(d.run().withGunfight.kills, 5);
    EXPECT_EQ(picture("Image7"), "gunfight/enemy_hit.gif");
    EXPECT_EQ(g.state().leg, 0);
    d.clickAt(3000, 2000); // the downed enemy again, before the next tick
    EXPECT_EQ(kills(), 1) << "one enemy counts once";
    EXPECT_EQ(d.run().withGunfight.kills, 5);

    d.tick("Timer1");
    EXPECT_EQ(place("Image7"), (Place{3260, 2940, 540, 1650}));
    EXPECT_EQ(picture("Image7"), "gunfight/enemy.gif");
    for (const QString cover : {"Image2", "Image3", "Image4"})
        EXPECT_TRUE(d.visible(cover)) << cover.toStdString();
    EXPECT_FALSE(g.state().enemyDown);
    EXPECT_EQ(g.state().leg, 0);
    d.clickAt(3500, 3000);
    EXPECT_EQ(kills(), 2);
}

TEST_F(Gunfight, ARidingBulletStaysWhereItWasAndRidesOnWithTheNextEnemy)
{
    fight();
    d.tick("Timer1", 7); // leg 1, no shot yet
    ASSERT_EQ(place("Image8"), (Place{3835, 1440, 135, 135}));
    d.clickAt(3900, 2500);
    ASSERT_EQ(kills(), 1);
    d.tick("Timer1");
    EXPECT_EQ(place("Image7").left, 3260);
    EXPECT_EQ(place("Image8"), (Place{3855, 1140, 135, 135}));
}

TEST_F(Gunfight, AKillDoesNotStopAFallingBulletWhichTheNextEnemyLiftsUntilLegOne)
{
    fight();
    d.tick("Timer1", 8);
    d.tick("Timer2");
    ASSERT_EQ(place("Image8"), (Place{3785, 1960, 135, 135}));
    d.clickAt(3850, 2500);
    ASSERT_EQ(kills(), 1);
    d.tick("Timer2");
    EXPECT_EQ(place("Image8").top, 2460);
    EXPECT_TRUE(g.state().bulletFalling);
    d.tick("Timer1"); // the fresh enemy: the bullet is not sent back, but leg 0 lifts it too
    EXPECT_EQ(place("Image8"), (Place{3805, 2160, 135, 135}));
    d.tick("Timer1");
    EXPECT_EQ(place("Image8"), (Place{3825, 1860, 135, 135}));
    EXPECT_TRUE(d.visible("Image8"));
    EXPECT_TRUE(g.state().bulletFalling);
}

TEST_F(Gunfight, TheBulletHitsPastSixThousandUnlessTheDuckComesFirst)
{
    struct Case {
        const char* what;
        int duckBefore; // Timer2 ticks before the down arrow goes down; -1: never
        int ticks;      // Timer2 ticks in all
        int top;        // where the bullet is when it ends or after the last tick
        int life;
        bool stillFalling;
    };
    // Fired on tick 8 from Top 1460, it falls 500 a tick: 1960, 2460, 2960, 3460 ... 5960, 6460.
    const std::vector<Case> cases = {
        {"standing at 5960", -1, 9, 5960, 10, true},
        {"standing past 6000", -1, 10, -1, 9, false},
        {"ducked at 2960 is still falling", 0, 3, 2960, 10, true},
        {"ducked at 3460 dodges", 0, 4, -1, 10, false},
        {"ducked at the last moment", 9, 10, -1, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.fight(4, 2);
        s.d.tick("Timer1", 8);
        for (int t = 0; t < c.ticks; ++t) {
            if (t == c.duckBefore)
                s.d.keyDown(Qt::Key_Down);
            s.d.tick("Timer2");
        }
        EXPECT_EQ(s.life(), c.life);
        EXPECT_EQ(s.d.caption("Label3"), QString::number(c.life));
        EXPECT_EQ(s.d.run().withGunfight.hits, 2 + 10 - c.life);
        EXPECT_EQ(s.g.state().bulletFalling, c.stillFalling);
        EXPECT_EQ(s.d.visible("Image8"), c.stillFalling);
        if (c.stillFalling)
            EXPECT_EQ(s.place("Image8").top, c.top);
        else // the shot ends at the enemy's corner
            EXPECT_EQ(s.place("Image8"), (Place{s.place("Image7").left, s.place("Image7").top, 135, 135}));
    }
}

// The bullet's tops run in steps of 500 from where it was fired, and a fresh enemy's rise lifts a falling
// one by 300 a tick: fired from 1800 (leg 8, tick 57) and lifted once, it falls through 3000 and 6000 exactly.
TEST_F(Gunfight, TheHitAndDodgeLinesHoldAtTheirExactValues)
{
    struct Case {
        const char* what;
        bool ducked; // the down arrow held from the start of the fall
        int ticks;   // Timer2 ticks
        int life;
        bool stillFalling;
    };
    const std::vector<Case> cases = {
        {"standing at 5500", false, 8, 10, true},  {"standing on 6000", false, 9, 10, true},
        {"standing at 6500", false, 10, 9, false}, {"ducked at 2500", true, 2, 10, true},
        {"ducked on 3000", true, 3, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.fight();
        s.d.tick("Timer1", 56); // the shot of tick 8 still hangs at 1460, unshown
        s.d.keyDown(Qt::Key_Down);
        s.d.tick("Timer2", 4); // dodged at 3460: the bullet rides with him again
        s.d.keyUp(Qt::Key_Down);
        ASSERT_FALSE(s.g.state().bulletFalling);
        s.d.tick("Timer1"); // tick 57: he fires from 1800
        ASSERT_TRUE(s.g.state().bulletFalling);
        ASSERT_EQ(s.place("Image8").top, 1800);
        s.d.clickAt(3930, 2790); // his middle, in the open
        ASSERT_EQ(s.kills(), 1);
        s.d.tick("Timer1"); // the next one rises and lifts the bullet
        ASSERT_EQ(s.place("Image8").top, 1500);
        if (c.ducked)
            s.d.keyDown(Qt::Key_Down);
        s.d.tick("Timer2", c.ticks);
        EXPECT_EQ(s.life(), c.life);
        EXPECT_EQ(s.d.run().withGunfight.hits, 2 + 10 - c.life);
        EXPECT_EQ(s.g.state().bulletFalling, c.stillFalling);
        if (c.stillFalling) {
            EXPECT_EQ(s.place("Image8").top, 1500 + 500 * c.ticks);
        }
    }
}

// Where he fires on his way: legs 2, 6 and 8 right of their line, legs 3 and 5 left of it, the open every
// fourth tick. None of his steps lands on a line, so each is pinned by the last tick on the firing side and
// the first past it. Before each tick the bullet is brought home (ducked under until it is gone), so that
// the tick alone decides.
TEST_F(Gunfight, TheEnemyFiresOnlyOnTheFiringSideOfEachLine)
{
    // clang-format off
    const std::map<int, bool> fires = {
        {9, true},  {10, false}, // leg 2, right of 3480: 3585, 3385
        {21, true}, {22, false}, // leg 3, left of 3480: 3435, 3635
        {36, true}, {37, false}, // leg 5, left of 3360: 3235, 3435
        {42, true}, {43, false}, // leg 6, right of 3360: 3385, 3185
        {58, true}, {59, false}, // leg 8, right of 3360: 3385, 3185
        {72, true}, {73, false}, {75, false}, {76, true}, // in the open
    };
    // clang-format on
    fight();
    for (int t = 1; t <= 76; ++t) {
        const auto it = fires.find(t);
        if (it != fires.end() && g.state().bulletFalling) {
            d.keyDown(Qt::Key_Down);
            for (int k = 0; k < 12 && g.state().bulletFalling; ++k)
                d.tick("Timer2");
            d.keyUp(Qt::Key_Down);
            ASSERT_FALSE(g.state().bulletFalling) << "tick " << t;
        }
        d.tick("Timer1");
        if (it != fires.end()) {
            EXPECT_EQ(g.state().bulletFalling, it->second) << "tick " << t << ", left " << place("Image7").left;
        }
    }
    EXPECT_EQ(life(), 10);
}

TEST_F(Gunfight, TheDownArrowRaisesTheRockAndAnyKeyUpLowersIt)
{
    fight();
    d.keyDown(Qt::Key_Left);
    EXPECT_FALSE(ducked());
    d.keyDown(Qt::Key_Down);
    EXPECT_TRUE(ducked());
    EXPECT_EQ(place("Image9").top, 1560);
    for (int r = 0; r < 20; ++r) { // held: repeats change nothing, also X11's marked key up and key down
        d.keyUp(Qt::Key_Down, true);
        d.keyDown(Qt::Key_Down, true);
        ASSERT_TRUE(ducked()) << "repeat " << r;
        ASSERT_EQ(place("Image9").top, 1560) << "repeat " << r;
    }
    d.keyDown(Qt::Key_Space);
    d.keyUp(Qt::Key_Space); // the down arrow is still held
    EXPECT_FALSE(ducked());
    EXPECT_EQ((std::pair{place("Image9").left, place("Image9").top}), (std::pair{1800, 5040}));
}

TEST_F(Gunfight, TheHiddenTargetWinsAtOnceAndAFallingBulletStaysWhereItIs)
{
    fight(4, 2, 0.0); // target 15
    ASSERT_EQ(g.state().target, 15);
    for (int k = 1; k <= 14; ++k) {
        d.tick("Timer1");
        d.clickAt(3500, 3000);
        ASSERT_EQ(kills(), k);
    }
    d.tick("Timer1", 8); // the fifteenth fires
    d.tick("Timer2");
    const Place bullet = place("Image8");
    d.clickAt(3850, 2500);
    EXPECT_EQ(kills(), 15);
    EXPECT_EQ(d.caption("Label7"), "15");
    EXPECT_EQ(d.run().withGunfight.kills, 4 + 15);
    EXPECT_FALSE(d.timer("Timer1")->enabled());
    EXPECT_FALSE(d.timer("Timer2")->enabled());
    EXPECT_EQ(picture("Image7"), "gunfight/enemy_hit.gif");
    EXPECT_TRUE(d.visible("Image8"));
    EXPECT_EQ(place("Image8"), bullet);
    for (const QString shown : {"Image10", "Label11", "Label8", "Command2"})
        EXPECT_TRUE(d.visible(shown)) << shown.toStdString();
    EXPECT_EQ(d.caption("Label11"), QString(cast::coach));
    EXPECT_EQ(d.caption("Label8"), "走れ！突破するぞ！");
    d.clickAt(3500, 3000);
    EXPECT_EQ(kills(), 15) << "nothing more to shoot";
    d.click("Command2");
    EXPECT_EQ(d.loadedNames(), QStringList{"talk4"});
}

// Plays as the clock would: Timer1 every 100 ms, Timer2 every 150 ms.
void play(Stage& s, int ms)
{
    for (int t = 50; t <= ms; t += 50) {
        if (t % 100 == 0)
            s.d.tick("Timer1");
        if (t % 150 == 0)
            s.d.tick("Timer2");
    }
}

TEST_F(Gunfight, StandingStillLosesAfterTenHitsAndAContinueStartsTheTotalsAfresh)
{
    d.run().checkpoint = Checkpoint::FieldBattle;
    fight(4, 2);
    int ms = 0;
    while (!d.visible("Command3") && ms < 120000) {
        play(*this, 300);
        ms += 300;
    }
    ASSERT_TRUE(d.visible("Command3"));
    EXPECT_EQ(life(), 0);
    EXPECT_EQ(d.caption("Label3"), "0");
    EXPECT_EQ(d.run().withGunfight.hits, 2 + 10);
    EXPECT_EQ(g.state().leg, 10) << "the shots came from the open right side";
    EXPECT_TRUE(d.visible("Label8"));
    EXPECT_EQ(d.caption("Label8"), "力尽きた・・・");
    EXPECT_FALSE(d.timer("Timer1")->enabled());
    EXPECT_FALSE(d.timer("Timer2")->enabled());
    d.click("Command3");
    EXPECT_EQ(d.loadedNames(), QStringList{"Form2"});
    EXPECT_EQ(d.run().checkpoint, Checkpoint::Gunfight);

    d.run().checkpoint = Checkpoint::FieldBattle; // Continue, back through the second briefing
    d.run().fieldBattle.kills = 6;
    d.random().script({0.5});
    d.jumpTo<game::Gunfight>();
    EXPECT_EQ(d.run().checkpoint, Checkpoint::Gunfight);
    EXPECT_EQ(d.run().withGunfight.kills, 6);
    EXPECT_EQ(d.run().withGunfight.hits, 2);
    EXPECT_EQ(life(), 10);
    EXPECT_EQ(kills(), 0);
    EXPECT_EQ(g.state().target, 20);
    EXPECT_EQ(g.state().leg, 0);
    EXPECT_EQ(g.state().talkStep, 0);
    EXPECT_FALSE(g.state().bulletFalling);
}

TEST_F(Gunfight, TotalsBeyondSixteenBitsKeepCounting)
{
    fight(40000, 32767);
    d.tick("Timer1", 8);
    d.tick("Timer2", 10);
    EXPECT_EQ(d.run().withGunfight.hits, 32768);
    d.tick("Timer1");
    d.clickAt(3700, 2300);
    EXPECT_EQ(d.run().withGunfight.kills, 40001);
}

} // namespace
