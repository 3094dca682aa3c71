// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The balloon range played through real clicks: pops, misses, covered parts, and every way the exam ends.
#include "driver.h"

#include "enlistment/enlistment_application.h"
#include "runtime/twips.h"
#include "scenes/exam_briefing.h"
#include "stages/balloon_range.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using game::Checkpoint;
using Outcome = game::BalloonRange::Outcome;

// Left edges of the six lanes in twips, indexed by lane. The gaps shrink to the right (1680, then
// 1560, then 1320), so a lane's position can't be computed from its number.
constexpr int kLaneLeft[] = {720, 2400, 4080, 5640, 7200, 8520};
// 1740 twips is pixel row 116 at 15 twips to a pixel: the first row in which a balloon shows again
// below the beam.
constexpr int kBeamBottom = 480 + 1260;
// Both the top of the floor strip and the height a balloon starts from, so a balloon that has not
// risen yet is wholly covered.
constexpr int kFloorTop = 5880;

// Exact draws: the value that gives `v` out of n.
double drawOf(int v, int n) { return (v + 0.5) / n; }

// Shared fixture: its helpers act through clicks and timer ticks and read the results back from
// captions and control positions. Coordinates are in twips. A test that cares about lanes or
// colours calls balloons() first, then load(), then start().
struct Range : ::testing::Test {
    test::Driver d{1, false};
    // Bound from the driver above, so it has to stay declared after it.
    game::BalloonRange& g = d.get<game::BalloonRange>();

    // Queues the lanes (and colours) of the balloons to come; the first pair is drawn by the load.
    void balloons(std::initializer_list<std::pair<int, int>> list)
    {
        // The order within a pair matters: the game draws the lane out of six, then the colour out
        // of five. Lane 2 becomes 2.5 / 6, which times 6 gives 2.5 and so 2; the added half keeps
        // rounding away from the neighbouring lanes.
        for (auto [lane, colour] : list)
            d.random().script({drawOf(lane, 6), drawOf(colour, 5)});
    }
    // Call balloons() before this, because loading already uses up the first lane and colour.
    // Tests that queue nothing still work, since pop() looks up the lane by itself.
    void load()
    {
        d.run().playerName = "山田";
        d.jumpTo<game::BalloonRange>();
    }
    // The one balloon that is up, or -1.
    int up()
    {
        // All six lanes are searched even after a hit, so that each caller also checks that no
        // second balloon is showing.
        int found = -1;
        for (int k = 0; k < 6; ++k)
            if (d.visible("com1", k)) {
                EXPECT_EQ(found, -1) << "two balloons up";
                found = k;
            }
        return found;
    }
    // Works for a hidden balloon too, which lets tests check that it went back to its start
    // height.
    int topOf(int lane) { return d.image("com1", lane)->top(); }
    // Clicks the middle of the part of the balloon that no strip covers.
    void pop()
    {
        const int k = up();
        ASSERT_GE(k, 0) << "no balloon up";
        // Clips the 1650 twips of the balloon to the gap between beam and floor. After one tick
        // the top is 5530 and the floor cuts the bottom to 5880, so the click lands at 5705; after
        // twelve ticks 1740 to 2980 shows and it lands at 2360.
        const int top = std::max(topOf(k), kBeamBottom), bottom = std::min(topOf(k) + 1650, kFloorTop);
        ASSERT_LT(top, bottom) << "nothing of the balloon shows";
        // 292 is half the width of a balloon, which is 39 pixels or 585 twips.
        d.clickAt(kLaneLeft[k] + 292, (top + bottom) / 2);
    }
    // Usable before the start, during the exam and after its end, as neither the lanes nor the
    // start button reach this spot. Each click costs one shot.
    void miss(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            d.clickAt(300, 3000); // the wall left of lane 0
    }
    // Pops each balloon on its first step, so with nothing up beforehand one balloon takes one
    // tick and one shot.
    void raiseAndPop(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            d.tick("Timer1");
            pop();
        }
    }
    // Expects no balloon to be up: the first tick shows one and the seventeenth lets it go. The
    // comparison fails if the timer stops on the way, because tick() reports how many ticks really
    // ran.
    void letEscape(int n = 1) { EXPECT_EQ(d.tick("Timer1", 17 * n), 17 * n); }
    void start() { d.click("Command1"); }
    // toInt() gives 0 for text that is no number, so a 0 from here does not prove that the label
    // reads "0".
    int shown(const char* label) { return d.caption(label).toInt(); }
    Outcome outcome() { return g.state().outcome; }
    // Holds for a pass and a fail alike. It says nothing about balloons, because an exam ended by
    // a miss leaves one standing.
    void expectEnded(Outcome outcome, const char* caption)
    {
        EXPECT_EQ(g.state().outcome, outcome);
        EXPECT_TRUE(d.visible("Command1"));
        EXPECT_EQ(d.caption("Command1"), caption);
        EXPECT_FALSE(d.timer("Timer1")->enabled());
    }
};

TEST_F(Range, LoadResetsTheCheckpointAndCountersAndWaitsForTheStart)
{
    // A checkpoint other than the expected one, so that the reset to Exam can be seen.
    d.run().checkpoint = Checkpoint::Endgame;
    d.jumpTo<game::ExamBriefing>();
    // Has to come before show(), which draws this pair while it loads the scene.
    balloons({{4, 2}});
    d.run().playerName = "<i>山田</i>";
    // load() is not used here because it would overwrite the name set above.
    d.game().show(g);
    EXPECT_EQ(d.loadedNames(), QStringList{"game"}) << "the briefing is gone";
    EXPECT_EQ(d.run().checkpoint, Checkpoint::Exam);
    EXPECT_EQ(g.state().lane, 4);
    EXPECT_EQ(g.state().colour, 2);
    EXPECT_EQ(d.caption("Label2"), "<i>山田</i>");
    // The name is typed by the player, so its tags must appear as written and not be taken for
    // rich text.
    EXPECT_EQ(static_cast<QLabel*>(d.label("Label2")->widget())->textFormat(), Qt::PlainText);
    EXPECT_EQ(d.caption("Label4"), "20");
    EXPECT_EQ(d.caption("Label6"), "0");
    EXPECT_EQ(d.caption("Label8"), "30");
    EXPECT_EQ(d.caption("Command1"), "スタート");
    EXPECT_TRUE(d.button("Command1")->hasFocus());
    EXPECT_FALSE(d.timer("Timer1")->enabled());
    EXPECT_EQ(d.timer("Timer1")->interval(), 100);
    EXPECT_EQ(up(), -1);
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form4");
    EXPECT_EQ(w->size(), QSize(790, 483));
    // A result of 0 means that the stopped timer ran no tick at all.
    EXPECT_EQ(d.tick("Timer1"), 0) << "no balloon before the start";
}

TEST_F(Range, ABalloonRisesFromBehindTheFloorAndEscapesOnItsSeventeenthTick)
{
    balloons({{2, 3}, {5, 1}});
    load();
    start();
    EXPECT_FALSE(d.visible("Command1"));
    for (int t = 1; t <= 16; ++t) {
        d.tick("Timer1");
        ASSERT_EQ(up(), 2) << "tick " << t;
        // 350 twips a tick: 5530 after the first and 280 after the sixteenth, the last height at
        // which the balloon is still up.
        EXPECT_EQ(topOf(2), 5880 - 350 * t);
        // The hidden burst picture rises along with its balloon, so a pop can show it in the right
        // place at once.
        EXPECT_EQ(d.image("com2", 2)->top(), topOf(2)) << "the pair moves together";
        EXPECT_EQ(d.image("com1", 2)->left(), 4080);
    }
    EXPECT_EQ(d.image("com1", 2)->picture().name, "range/balloon3.gif");
    EXPECT_EQ(d.image("com2", 2)->picture().name, "range/burst3.gif");
    EXPECT_EQ(topOf(2), 280);
    d.tick("Timer1"); // top -70: escaped
    EXPECT_EQ(up(), -1);
    EXPECT_EQ(topOf(2), 5880) << "back at the start height";
    EXPECT_EQ(d.caption("Label4"), "19");
    // The tick that loses a balloon also draws the next lane, one tick before anything appears
    // there.
    EXPECT_EQ(g.state().lane, 5);
    d.tick("Timer1");
    EXPECT_EQ(up(), 5) << "the next balloon shows at the next tick";
    EXPECT_EQ(topOf(5), 5530);
    EXPECT_EQ(d.image("com1", 5)->picture().name, "range/balloon1.gif");
}

TEST_F(Range, StripsLieInFrontOfTheBalloonsSoACoveredPartTakesNoClick)
{
    balloons({{0, 0}});
    load();
    start();
    d.tick("Timer1"); // top 5530: 350 twips above the floor strip
    EXPECT_EQ(d.controlAt(720 + 292, 5700), "com1(0)");
    EXPECT_EQ(d.controlAt(720 + 292, 6200), "Image4");
    // The balloon reaches down to 7180, so this point is inside it, yet the floor strip in front
    // takes the click and costs no shot.
    d.clickAt(720 + 292, 6200);
    EXPECT_EQ(shown("Label8"), 30) << "neither a hit nor a miss";
    EXPECT_EQ(shown("Label6"), 0);
    EXPECT_EQ(up(), 0);

    // Thirteen ticks in all: 5880 - 13 * 350 = 1330.
    d.tick("Timer1", 12); // top 1330: the string hangs below the beam, the balloon is behind it
    ASSERT_EQ(topOf(0), 1330);
    // 1400 lies on the balloon itself but behind the beam; 600 and 200 lie above the balloon, on
    // the two upper strips.
    for (int y : {1400, 600, 200}) {
        d.clickAt(720 + 292, y);
        EXPECT_EQ(shown("Label8"), 30) << y;
    }
    EXPECT_EQ(d.controlAt(720 + 292, 600), "Image3");
    EXPECT_EQ(d.controlAt(720 + 292, 200), "Image2");
    // Between the beam's end at 1740 and the balloon's bottom at 2980, so this click counts as a
    // pop and spends a shot.
    d.clickAt(720 + 292, 2500);
    EXPECT_EQ(shown("Label6"), 1);
    EXPECT_EQ(shown("Label8"), 29);
}

TEST_F(Range, APopLeavesTheBurstWhereTheBalloonWasUntilTheNextTickBringsTheNextOne)
{
    // The next lane may be the same one: the balloon then starts again from the bottom.
    balloons({{3, 4}, {3, 0}, {1, 2}});
    load();
    start();
    d.tick("Timer1", 5);
    pop();
    EXPECT_FALSE(d.visible("com1", 3));
    EXPECT_TRUE(d.visible("com2", 3));
    EXPECT_EQ(d.image("com2", 3)->top(), 5880 - 5 * 350);
    EXPECT_EQ(d.image("com2", 3)->picture().name, "range/burst4.gif");
    EXPECT_EQ(d.controlAt(kLaneLeft[3] + 292, 4500), "com2(3)") << "the burst takes no click but swallows it";
    // The burst spans 4130 to 5780 and so covers this point. The count stays at the 29 left by the
    // pop; had the wall behind got the click, it would read 28.
    d.clickAt(kLaneLeft[3] + 292, 4500);
    EXPECT_EQ(shown("Label8"), 29);
    EXPECT_EQ((std::tuple{shown("Label4"), shown("Label6")}), (std::tuple{19, 1}));

    d.tick("Timer1");
    EXPECT_EQ(up(), 3);
    // A balloon that comes up in the same lane hides the burst of the one before it.
    EXPECT_FALSE(d.visible("com2", 3));
    EXPECT_EQ(topOf(3), 5530);
    EXPECT_EQ(d.image("com1", 3)->picture().name, "range/balloon0.gif");
    pop();
    d.tick("Timer1");
    EXPECT_EQ(up(), 1);
    EXPECT_TRUE(d.visible("com2", 3)) << "an old burst stays where it went, at the start height";
    // The burst is still visible as a control but sits at the floor's top edge, where the strip
    // hides it and takes its clicks.
    EXPECT_EQ(d.image("com2", 3)->top(), 5880);
    EXPECT_EQ(d.controlAt(kLaneLeft[3] + 292, 6000), "Image4") << "wholly behind the floor strip";
}

// Every end of the exam: the outcome, the caption, and the scene the button leads to.
struct Ending {
    const char* name;
    // Runs on a freshly loaded scene that has not been started; each case calls start() itself, if
    // at all.
    std::function<void(Range&)> play;
    Outcome outcome;
    const char* caption;
    // Expected values of Label8, Label6 and Label4. Shots and remaining balloons may both go below
    // zero.
    int shots, popped, remaining;
    const char* next;
    // GoogleTest finds this by argument lookup and prints the case's name in failure messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }
};

class RangeEndings : public Range, public ::testing::WithParamInterface<Ending> {};

TEST_P(RangeEndings, EndAsTheRulesSayAndLeadToTheMatchingScene)
{
    const Ending& e = GetParam();
    load();
    // The cases use the public helpers of Range, which is why they can live in a plain table
    // outside the class.
    e.play(*this);
    expectEnded(e.outcome, e.caption);
    EXPECT_EQ(shown("Label8"), e.shots);
    EXPECT_EQ(shown("Label6"), e.popped);
    EXPECT_EQ(shown("Label4"), e.remaining);
    d.click("Command1");
    EXPECT_EQ(d.currentName(), e.next);
}

// clang-format off
const Ending kEndings[] = {
    Ending{"PassWithTheLastShot", [](Range& r) {
        // Leaves 15 shots for the 15 pops a pass needs. The last one brings both counts to their
        // limit at once, and the pass wins.
        r.miss(15);
        r.start();
        r.raiseAndPop(14);
        EXPECT_EQ(r.outcome(), Outcome::Undecided);
        r.raiseAndPop();
    }, Outcome::Passed, "終了", 0, 15, 5, "talk2"},
    Ending{"PassWithShotsToSpare", [](Range& r) {
        r.start();
        r.letEscape(2);
        r.raiseAndPop(15);
    }, Outcome::Passed, "終了", 15, 15, 3, "talk2"},
    Ending{"FailByShotsOnAPop", [](Range& r) {
        // Leaves 14 shots, one too few. As the last shot hits, the caption is the plain ending and
        // not the one for running out by a miss.
        r.miss(16);
        r.start();
        r.raiseAndPop(14);
        EXPECT_EQ(r.up(), -1) << "no balloon is left standing";
    }, Outcome::Failed, "終了", 0, 14, 6, "gaov2"},
    Ending{"FailByAMissWhileRunning", [](Range& r) {
        // 20 misses and 9 pops leave one shot, which is then wasted while a balloon is up.
        r.miss(20);
        r.start();
        r.raiseAndPop(9);
        r.d.tick("Timer1");
        r.miss();
    }, Outcome::Failed, "弾切れ", 0, 9, 11, "gaov2"},
    Ending{"FailByBalloonsInTheTwentiethEscape", [](Range& r) {
        r.start();
        r.raiseAndPop(5);
        // Five pops and 14 escapes use up 19 balloons. letEscape() would not allow a look at the
        // outcome just before the last one goes, so its 17 ticks are split into 16 and 1.
        r.letEscape(14);
        EXPECT_EQ(r.outcome(), Outcome::Undecided);
        r.d.tick("Timer1", 16);
        EXPECT_EQ(r.outcome(), Outcome::Undecided);
        r.d.tick("Timer1");
        EXPECT_EQ(r.up(), -1) << "no balloon is left on screen";
    }, Outcome::Failed, "終了", 25, 5, 0, "gaov2"},
    Ending{"ThirtyMissesBeforeTheStart", [](Range& r) {
        r.miss(29);
        EXPECT_EQ(r.d.caption("Command1"), "スタート");
        r.miss();
    }, Outcome::Failed, "弾切れ", 0, 0, 20, "gaov2"},
    Ending{"MissesAfterAPassTurnItIntoAFail", [](Range& r) {
        r.start();
        r.raiseAndPop(15);
        r.expectEnded(Outcome::Passed, "終了");
        // The pass left 15 shots. The wall still takes clicks after the end, and the outcome is
        // decided again when the count reaches zero.
        r.miss(14);
        EXPECT_EQ(r.outcome(), Outcome::Passed);
        r.miss();
    }, Outcome::Failed, "弾切れ", 0, 15, 5, "gaov2"},
    Ending{"TheBalloonLeftStandingAfterTheLastShotIsTheFifteenthPop", [](Range& r) {
        // 15 misses and 14 pops leave one shot for the miss below. The late pop still counts: it
        // takes the shots to -1 and the pops to 15, which turns the fail into a pass.
        r.miss(15);
        r.start();
        r.raiseAndPop(14);
        r.d.tick("Timer1", 3);
        r.miss(); // the last shot: the balloon stays up, frozen
        r.expectEnded(Outcome::Failed, "弾切れ");
        EXPECT_EQ(r.topOf(r.up()), 5880 - 3 * 350);
        EXPECT_EQ(r.d.tick("Timer1"), 0);
        r.pop();
    }, Outcome::Passed, "終了", -1, 15, 5, "talk2"},
    Ending{"TheBalloonLeftStandingAfterTheLastShotIsNotEnough", [](Range& r) {
        r.miss(20);
        r.start();
        r.raiseAndPop(9);
        r.d.tick("Timer1");
        r.miss();
        r.expectEnded(Outcome::Failed, "弾切れ");
        r.pop();
        r.miss(2); // misses go on counting below zero
    }, Outcome::Failed, "弾切れ", -3, 10, 10, "gaov2"},
    // The 20th balloon popped: the next tick fails the exam and still raises one more balloon one step.
    Ending{"TwentiethPoppedThenTheStragglerMakesFifteen", [](Range& r) {
        r.start();
        // Six escapes and 14 pops make 20, yet popping the last one decides nothing while shots
        // remain. The extra balloon then takes the remaining count to -1.
        r.letEscape(6);
        r.raiseAndPop(14);
        EXPECT_EQ(r.outcome(), Outcome::Undecided);
        r.d.tick("Timer1");
        r.expectEnded(Outcome::Failed, "終了");
        ASSERT_GE(r.up(), 0);
        EXPECT_EQ(r.topOf(r.up()), 5530) << "mostly behind the floor strip";
        EXPECT_EQ(r.d.tick("Timer1"), 0);
        r.pop();
    }, Outcome::Passed, "終了", 15, 15, -1, "talk2"},
    Ending{"TwentiethPoppedThenTheStragglerIsNotEnough", [](Range& r) {
        r.start();
        r.letEscape(10);
        r.raiseAndPop(10);
        r.d.tick("Timer1");
        r.expectEnded(Outcome::Failed, "終了");
        r.pop();
    }, Outcome::Failed, "終了", 19, 11, -1, "gaov2"},
    Ending{"TwentiethPoppedWithTheLastShot", [](Range& r) {
        // 17 misses and 13 pops spend all 30 shots on the twentieth balloon. Here the pop itself
        // ends the exam, so no later tick raises an extra one.
        r.miss(17);
        r.start();
        r.letEscape(7);
        r.raiseAndPop(13);
        r.expectEnded(Outcome::Failed, "終了");
        EXPECT_EQ(r.up(), -1);
    }, Outcome::Failed, "終了", 0, 13, 0, "gaov2"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Range, RangeEndings, ::testing::ValuesIn(kEndings),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// In the substituted gothic: every caption stays on one line of its label, or part of it would be cut off.
TEST_F(Range, SidePanelCaptionsFitOnOneLine)
{
    load();
    for (const char* n : {"Label1", "Label3", "Label5", "Label9", "Label2", "Label4", "Label6", "Label8"}) {
        QWidget* w = d.label(n)->widget();
        // Measured in the label's own font, so a change of font or of label width is caught alike.
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(d.caption(n)), w->width()) << n;
    }
    QWidget* shots = d.label("Label8")->widget();
    // The shot count can fall below zero, so a minus sign has to fit as well.
    EXPECT_LE(QFontMetrics(shots->font()).horizontalAdvance("-9"), shots->width());
}

TEST_F(Range, MissesGoOnCountingPastTheRangeOfA16BitInteger)
{
    load();
    // 30 - 32799 = -32769, one below the lowest 16-bit value; a count held in 16 bits would wrap
    // to 32767.
    miss(32799);
    EXPECT_EQ(d.caption("Label8"), "-32769");
    expectEnded(Outcome::Failed, "弾切れ");
}

// Clicks on the edge pixels of what takes them, and on the pixel just beyond. The balloon in lane 2 covers
// pixels 272 to 310 across and 110 rows from its top: 275 after five ticks, 368 after one (the floor strip
// from 392 down), 112 after twelve (the beam strip down to 115). スタート covers 248 to 400 and 192 to 256.
struct EdgeClick {
    const char* name;
    int ticks;         // rise ticks before the click; -1: before the start
    int x, y;          // pixels
    const char* takes; // the control under the click
};

class RangeEdges : public Range, public ::testing::WithParamInterface<EdgeClick> {};

TEST_P(RangeEdges, TheControlUnderThePixelTakesTheClick)
{
    const EdgeClick& c = GetParam();
    balloons({{2, 0}});
    load();
    if (c.ticks >= 0) {
        start();
        d.tick("Timer1", c.ticks);
        ASSERT_EQ(up(), 2);
    }
    // At 15 twips to a pixel, column 272 becomes 4080, the left edge of lane 2.
    const int x = rt::toTwips(c.x), y = rt::toTwips(c.y);
    EXPECT_EQ(d.controlAt(x, y), c.takes);
    d.clickAt(x, y);
    const QString takes = c.takes;
    // The strips Image3 and Image4 match none of the three, so for them both counters must stay as
    // they were.
    const bool pop = takes == "com1(2)", miss = takes == "Image1", starts = takes == "Command1";
    EXPECT_EQ(shown("Label6"), pop ? 1 : 0);
    EXPECT_EQ(shown("Label8"), pop || miss ? 29 : 30);
    EXPECT_EQ(d.visible("com1", 2), c.ticks >= 0 && !pop);
    // Before the start, a click on the button is what sets the timer going; in the other cases it
    // already runs and one pop or miss must not stop it.
    EXPECT_EQ(d.timer("Timer1")->enabled(), c.ticks >= 0 || starts);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Range, RangeEdges, ::testing::Values(
    EdgeClick{"BalloonTopLeft", 5, 272, 275, "com1(2)"},
    EdgeClick{"LeftOfTheBalloon", 5, 271, 275, "Image1"},
    EdgeClick{"AboveTheBalloon", 5, 272, 274, "Image1"},
    EdgeClick{"BalloonBottomRight", 5, 310, 384, "com1(2)"},
    EdgeClick{"RightOfTheBalloon", 5, 311, 384, "Image1"},
    EdgeClick{"BelowTheBalloon", 5, 310, 385, "Image1"},
    EdgeClick{"BalloonLastRowAboveTheFloor", 1, 291, 391, "com1(2)"},
    EdgeClick{"FloorFirstRowOverTheBalloon", 1, 291, 392, "Image4"},
    EdgeClick{"BeamLastRowOverTheBalloon", 12, 291, 115, "Image3"},
    EdgeClick{"BalloonFirstRowBelowTheBeam", 12, 291, 116, "com1(2)"},
    EdgeClick{"StartTopLeft", -1, 248, 192, "Command1"},
    EdgeClick{"LeftOfStart", -1, 247, 192, "Image1"},
    EdgeClick{"AboveStart", -1, 248, 191, "Image1"},
    EdgeClick{"StartBottomRight", -1, 400, 256, "Command1"},
    EdgeClick{"RightOfStart", -1, 401, 256, "Image1"},
    EdgeClick{"BelowStart", -1, 400, 257, "Image1"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });
// clang-format on

TEST_F(Range, AClickOnTheStartButtonWhileItIsUpDoesNotSpendAShot)
{
    load();
    // Just inside the button's top left corner. The wall lies behind it and would take a shot if
    // the click went through.
    d.clickAt(3720 + 100, 2880 + 100);
    EXPECT_TRUE(d.timer("Timer1")->enabled());
    EXPECT_EQ(shown("Label8"), 30);
}

} // namespace
