// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenes from the gunfight to the end: the infiltration, the escape, the assessment and both endings,
// played through real clicks on OK.
#include "driver.h"
#include "scene_play.h"

#include "enlistment/enlistment_application.h"
#include "game/cast.h"
#include "scenes/assessment.h"
#include "scenes/scene_player.h"

#include <QLabel>
#include <climits>
#include <gtest/gtest.h>

namespace {

using game::Checkpoint;

using namespace scenetest;

// A corner of the client area that only the backgrounds cover: the control there is the background in view.
QString backgroundInView(test::Driver& d) { return d.controlAt(60, 60); }

const QString kName = QStringLiteral("太郎");
// The picture for face index 2: the index counts from zero and the file names from one, so 2 gives
// face3. A test that expects this picture has to set the face to 2.
const QString kFace = QStringLiteral("faces/face3.gif");
const QString A = "portraits/examiner_a.gif", I = "portraits/instructor.gif", C = "portraits/coach.gif",
              F = "portraits/friend.gif", Boss = "portraits/boss.gif", E = "portraits/elite_guard.gif";

// No click is made here, so the table holds what each scene shows as it loads. Both endings open
// alike, with the same speaker, lines, portrait and background, so this display can't tell one
// from the other.
TEST(ClosingScenes, OpeningDisplays)
{
    const struct {
        const char* scene;
        QString speaker, first, second;
        QString left, right; // a slot's picture, "" while hidden
        const char* background;
    } cases[] = {
        {"talk4", "", "　敵の施設前", "", "", "", "Image9"},
        {"dasshutsu", "ボス", "Ugh... Impossible...!", "（ぐっ・・・ば、馬鹿な・・・！）", kFace, Boss, "BK"},
        {"ending", "", "　帰還", "", "", "", "Image9"},
        {"ending2", "学校長", "・・・", "なるほど。", "", A, "Image12"},
        {"clear", "学校長", "・・・", "なるほど。", "", A, "Image12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        test::Driver d{1, false};
        d.run().playerName = kName;
        d.run().face = 2;
        d.jumpTo(c.scene);
        EXPECT_EQ(d.caption("Label1"), c.speaker);
        EXPECT_EQ(d.caption("Label2"), c.first);
        EXPECT_EQ(d.caption("Label3"), c.second);
        // A hidden slot may already hold a picture, as the right one does in talk4 at step 40, so
        // visibility is asked first and a hidden slot counts as an empty string.
        EXPECT_EQ(d.visible("Image1") ? pictureIn(d, "Image1") : QString(), c.left);
        EXPECT_EQ(d.visible("Image2") ? pictureIn(d, "Image2") : QString(), c.right);
        EXPECT_EQ(backgroundInView(d), c.background);
        EXPECT_TRUE(d.visible("Image3")) << "the message panel";
        EXPECT_EQ(d.caption(okOf(d)), "OK");
    }
}

// Who is on the stage after a step (the player's face is the third).
const std::vector<Beat> kBeats = {
    {"talk4", 2, cast::coach, kFace, C},
    {"talk4", 3, kName, kFace, C},
    {"talk4", 8, "", kFace, C},
    {"talk4", 11, "", kFace, ""},
    {"talk4", 14, "？？？", kFace, ""},
    {"talk4", 17, "ボス(？)", kFace, ""},
    {"talk4", 20, cast::coach, kFace, ""}, // over the radio
    {"talk4", 29, "ザコ衛兵たち", kFace, ""},
    {"talk4", 31, "エリート衛兵", kFace, E},
    {"talk4", 33, cast::friendFamily, kFace, F},
    {"talk4", 34, kName, kFace, F},
    {"talk4", 39, "", kFace, ""},
    {"talk4", 40, kName, kFace, ""}, // the boss waits hidden in the right slot
    {"talk4", 41, "ボス", kFace, Boss},
    {"talk4", 44, kName, kFace, Boss},
    {"dasshutsu", 1, "ボス", kFace, Boss},
    {"dasshutsu", 3, "ボス", kFace, Boss},
    {"dasshutsu", 4, "ボス", kFace, ""},
    {"dasshutsu", 5, "", kFace, ""},
    {"dasshutsu", 6, cast::coach, kFace, C},
    {"dasshutsu", 7, kName, kFace, C},
    {"dasshutsu", 13, cast::coach, kFace, C},
    {"ending", 1, cast::coach, "", C},
    {"ending", 2, "教官A", "", I},
    {"ending", 4, cast::coach, "", C},
    {"ending", 5, "教官A", "", I},
    {"ending", 6, cast::coach, "", C},
    {"ending", 7, kName, kFace, C},
    {"ending", 9, "教官A", kFace, I},
    {"ending", 10, "学校長", "", A},
    {"ending", 11, "教官A", "", I},
    {"ending", 13, "教官A", "", I},
    {"ending2", 1, "学校長", "", A},
    {"ending2", 2, cast::friendGiven, "", F},
    {"ending2", 3, kName, kFace, F},
    {"ending2", 4, "２人", kFace, F},
    {"ending2", 5, "", kFace, F},
    {"ending2", 6, cast::coach, kFace, C},
    {"ending2", 10, cast::friendGiven, kFace, F},
    {"ending2", 11, cast::coach, kFace, C},
    {"ending2", 12, cast::friendGiven, kFace, F},
    {"ending2", 16, cast::friendGiven, kFace, F},
    {"ending2", 17, cast::coach, kFace, C},
    {"ending2", 21, cast::coach, kFace, C},
    {"clear", 18, "学校長", "", A}, // step 15, then the skip
    {"clear", 19, cast::friendGiven, "", F},
    {"clear", 20, kName, kFace, F},
    {"clear", 22, "", kFace, F},
    {"clear", 24, cast::coach, kFace, C},
    {"clear", 26, cast::friendGiven, kFace, F},
    {"clear", 27, cast::coach, kFace, C},
    {"clear", 28, cast::friendGiven, F, C}, // the friend faces the coach
    {"clear", 30, cast::coach, F, C},
};

// The name and the face index given here have to agree with kName and kFace in the table, since
// the beats compare against those two.
TEST(ClosingScenes, SpeakerAndPortraitsFollowTheScript) { expectBeats(kBeats, kName, 2); }

// Spells out ranges with both ends included: {{14, 14}, {18, 30}} gives 14, 18, 19 and so on to
// 30, fourteen steps in all. Give the ranges in rising order, because the caller plays one driver
// forward through the result. A range whose first step is above its last adds nothing.
std::vector<int> steps(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> all;
    for (auto [first, last] : ranges)
        for (int s = first; s <= last; ++s)
            all.push_back(s);
    return all;
}

TEST(ClosingScenes, BackgroundsChangeAtTheirStepsAndNeverComeBack)
{
    // The background in view is the topmost visible one, so one that came back would show here.
    const struct {
        const char* scene;
        // The steps to stop at. The list for clear has no 15 to 17, which its script skips.
        std::vector<int> steps;
        // Sorted by step, and the first entry must already hold at the first step visited, because
        // the search below starts from it and only moves forward.
        std::vector<std::pair<int, const char*>> from; // from this step on, this background is in view
    } cases[] = {
        {"talk4", steps({{1, 44}}), {{1, "Image9"}, {11, "Image13"}, {40, "Image12"}}},
        {"ending", steps({{0, 13}}), {{0, "Image9"}, {10, "Image12"}}},
        {"ending2", steps({{0, 21}}), {{0, "Image12"}, {2, "Image13"}, {17, "Image9"}}},
        {"clear", steps({{14, 14}, {18, 30}}), {{14, "Image12"}, {19, "Image13"}}},
    };
    for (const auto& c : cases) {
        test::Driver d{1, false};
        d.jumpTo(c.scene);
        // The entry of `from` now in force. It lives outside the step loop because one driver
        // plays the whole scene and the entry carries over from step to step.
        size_t at = 0;
        for (int step : c.steps) {
            SCOPED_TRACE(std::string(c.scene) + " step " + std::to_string(step));
            playTo(d, step);
            // Moves on by one entry at most for each step visited, so no two changes may fall
            // between neighbouring steps of the list. In talk4 the index stays 0 up to step 10,
            // becomes 1 at step 11 (Image13) and 2 at step 40 (Image12). The size check keeps the
            // last entry in force to the end.
            if (at + 1 < c.from.size() && step >= c.from[at + 1].first)
                ++at;
            EXPECT_EQ(backgroundInView(d), c.from[at].second);
        }
    }
}

TEST(ClosingScenes, TheBossWaitsHiddenInTheRightSlotUntilHeSpeaks)
{
    // The beats table shows a hidden slot as empty and so can't tell a waiting picture from none.
    // Here the slot's picture is read while it is hidden: step 40 puts it in place, and step 41
    // has only to reveal it.
    test::Driver d{1, false};
    d.jumpTo("talk4");
    playTo(d, 40);
    EXPECT_EQ(pictureIn(d, "Image2"), Boss);
    EXPECT_FALSE(d.visible("Image2"));
    playTo(d, 41);
    EXPECT_TRUE(d.visible("Image2"));
}

TEST(ClosingScenes, TheAssessmentPicksTheEndingByKillsMinusHits)
{
    // The limit lies between 27 and 28: 28 - 0 and 30 - 2 both make 28 and lead to clear, while 27
    // - 0 and 29 - 2 make 27 and lead to ending2. The pairs with hits show that the difference
    // decides and not the kills alone. Two counts of INT_MAX cancel to 0, the bad ending.
    const struct {
        int kills, hits;
        const char* next;
    } cases[] = {
        {28, 0, "clear"},       {27, 0, "ending2"},    {30, 2, "clear"},        {29, 2, "ending2"},
        {0, 0, "ending2"},      {0, 5, "ending2"},     {3, 40, "ending2"}, // negative scores
        {100000, 0, "clear"}, // a 16-bit score would wrap to a negative number here
        {40000, 5000, "clear"}, {INT_MAX, 0, "clear"}, {0, INT_MAX, "ending2"}, {INT_MAX, INT_MAX, "ending2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kills) + " - " + std::to_string(c.hits));
        test::Driver d{1, false};
        d.run().withDuel.kills = c.kills;
        d.run().withDuel.hits = c.hits;
        d.jumpTo<game::Assessment>();
        // Widened before the subtraction, so the expected score is worked out in 64 bits; 3 kills
        // and 40 hits expect -37.
        EXPECT_EQ(d.run().score(), qint64(c.kills) - c.hits);
        // The scene runs from step 0 to step 13, so the fourteenth click is the one that leaves
        // it.
        for (int click = 1; click <= 14; ++click)
            d.click("command1");
        // Comparing the whole list also proves that the assessment itself is no longer loaded
        // beside the ending.
        EXPECT_EQ(d.loadedNames(), QStringList{c.next});
    }
}

TEST(ClosingScenes, TheRecordReadsTheNameAndBothCountsAsPlainDecimals)
{
    // The shown texts are written out by hand, not made from the numbers, so a grouping mark such
    // as 123,456 or a cut digit would fail.
    const struct {
        int kills, hits;
        const char *killsShown, *hitsShown;
    } cases[] = {
        {30, 2, "30", "2"}, {0, 0, "0", "0"}, {123456, 7890, "123456", "7890"}, {INT_MAX, 9, "2147483647", "9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killsShown);
        test::Driver d{1, false};
        d.run().playerName = kName;
        d.run().withDuel.kills = c.kills;
        d.run().withDuel.hits = c.hits;
        d.jumpTo<game::Assessment>();
        // Steps 11, 12 and 13 put the name, the kills and the hits in turn into the same label,
        // and the second line changes with each. They are checked in that order on one driver.
        playTo(d, 11);
        EXPECT_EQ(d.caption("Label2"), kName);
        EXPECT_EQ(d.caption("Label3"), "はこれまでの訓練において敵を…");
        playTo(d, 12);
        EXPECT_EQ(d.caption("Label2"), c.killsShown);
        EXPECT_EQ(d.caption("Label3"), "倒し、");
        playTo(d, 13);
        EXPECT_EQ(d.caption("Label2"), c.hitsShown);
        EXPECT_EQ(d.caption("Label3"), "回ダメージを受けました");
    }
}

TEST(ClosingScenes, TheEscapeSetsTheCheckpointPastContinueAsItLoads)
{
    // Play reaches the escape with the gunfight's checkpoint; whatever it held, Continue is over.
    for (Checkpoint before : {Checkpoint::Gunfight, Checkpoint::Exam}) {
        test::Driver d{1, false};
        d.run().checkpoint = before;
        d.jumpTo("dasshutsu");
        EXPECT_EQ(d.run().checkpoint, Checkpoint::Endgame);
        // Twelve clicks, one short of the thirteen that leave the scene, so the checkpoint is read
        // again while the escape is still playing.
        for (int click = 1; click < 13; ++click)
            d.click("command1");
        EXPECT_EQ(d.run().checkpoint, Checkpoint::Endgame) << "the clicks leave it alone";
        d.click("command1");
        EXPECT_EQ(d.loadedNames(), QStringList{"boom"});
    }
}

TEST(ClosingScenes, FromTheEscapeTheBadEndingOffersOnlyQuittingAndTheGoodOneTheStaffRoll)
{
    // 20 - 3 makes 17, below the limit of 28; 35 - 7 makes exactly 28. The click counts differ
    // because ending2 plays steps 0 to 21, while clear starts at 14 and skips ahead.
    const struct {
        int kills, hits;
        const char* ending;
        int clicks;
        const char* last;
    } routes[] = {{20, 3, "ending2", 22, "Form2"}, {35, 7, "clear", 14, "endroll"}};
    for (const auto& r : routes) {
        SCOPED_TRACE(r.ending);
        test::Driver d{1, false};
        d.run().checkpoint = Checkpoint::Gunfight; // as the gunfight's load leaves it
        d.run().withDuel.kills = r.kills;
        d.run().withDuel.hits = r.hits;
        d.jumpTo("dasshutsu");
        for (int click = 1; click <= 13; ++click)
            d.click("command1");
        // These are ASSERTs because the clicks that follow only make sense in the scene named; a
        // wrong turn ends the test here.
        ASSERT_EQ(d.currentName(), "boom");
        // No click leads on from boom in this route: its timer brings up the ending.
        d.tick("Timer1", 1000);
        ASSERT_EQ(d.currentName(), "ending");
        for (int click = 1; click <= 14; ++click)
            d.click("command1");
        ASSERT_EQ(d.loadedNames(), QStringList{r.ending});
        for (int click = 1; click <= r.clicks; ++click)
            d.click("command1");
        ASSERT_EQ(d.loadedNames(), QStringList{r.last});
        // Made a QString first, since == between two char pointers would compare addresses and not
        // text. Only the bad ending's route gets here, and Form2 must still find the checkpoint
        // that the escape set, which is what leaves Continue out.
        if (QString(r.last) == "Form2") {
            EXPECT_EQ(d.run().checkpoint, Checkpoint::Endgame);
            d.tick("Timer1", 1000);
            EXPECT_TRUE(d.visible("Command1")) << "quit";
            EXPECT_FALSE(d.visible("Command2")) << "no Continue";
        }
    }
}

TEST(ClosingScenes, ThePlayersNameIsShownExactlyAsEnteredAndEmptyWhenThereIsNone)
{
    // Where the name stands alone: the label it fills, and the fixed second line beside it.
    const struct {
        const char* scene;
        int step;
        const char* label;
        const char* second; // nullptr: not fixed
    } places[] = {
        {"talk4", 3, "Label1", nullptr},
        {"talk4", 33, "Label2", "大丈夫か？"},
        {"dasshutsu", 7, "Label1", nullptr},
        {"ending", 11, "Label2", "はこれまでの訓練において敵を…"},
        {"ending2", 6, "Label2", "の部屋だろ！？"},
        {"ending2", 16, "Label2", "　・・・"},
        {"clear", 20, "Label1", nullptr},
    };
    // No name at all; markup and an entity, which a rich-text label would swallow or convert; and
    // an emoji, which takes two UTF-16 units, beside half-width kana that must not turn into
    // full-width.
    const QString names[] = {QString(), QStringLiteral("<b>太郎</b>&amp;"), QStringLiteral("😀 ｱｲｳ")};
    for (const auto& p : places) {
        for (const QString& name : names) {
            SCOPED_TRACE(std::string(p.scene) + " step " + std::to_string(p.step) + " " + name.toStdString());
            test::Driver d{1, false};
            d.run().playerName = name;
            d.jumpTo(p.scene);
            playTo(d, p.step);
            EXPECT_EQ(d.caption(p.label), name);
            // The widget is asked as well as the caption. With Qt's default of guessing the
            // format, the name in <b> tags would be drawn bold and lose its tags; PlainText keeps
            // them visible.
            auto* label = static_cast<QLabel*>(d.label(p.label)->widget());
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->text(), name);
            // Fixed only where the name stands in Label2. It has to stay the same for an empty
            // name too.
            if (p.second) {
                EXPECT_EQ(d.caption("Label3"), p.second);
            }
        }
    }
}

TEST(ClosingScenes, EverySpeakerAndLineShowsWholeOnOneLine)
{
    // The longest name the application takes, and role names wider than the speaker label's layout box.
    const QString longest = QStringLiteral("寿限無寿限無寿");
    // Ties the literal to the limit: if the limit changes, this stops the test until the name is
    // made as long again.
    ASSERT_EQ(longest.size(), game::EnlistmentApplication::kMaxName);
    for (const test::Edge* way : test::sceneWays()) {
        if (!closing(*way))
            continue;
        test::Driver d{1, false};
        d.run().playerName = longest;
        d.run().withDuel.kills = INT_MAX;
        d.run().withDuel.hits = INT_MAX;
        d.jumpTo(way->from);
        // Read once before the clicks, so the check against the speaker label below takes OK to
        // stay in place for the whole scene.
        const QRect ok = d.button(okOf(d))->widget()->geometry();
        // The first round looks at the opening without clicking, so a scene that 13 clicks would
        // leave gets 12, and its 13 displays are checked without leaving it.
        for (int click = 0; click < way->okClicks()->clicks; ++click) {
            if (click > 0)
                d.click(okOf(d));
            SCOPED_TRACE(way->from.toStdString() + " step " + std::to_string(sceneOf(d).step));
            for (const char* name : {"Label1", "Label2", "Label3"}) {
                auto* label = static_cast<QLabel*>(d.label(name)->widget());
                // The height needed at the label's real width equals the height at unlimited width
                // only if no line wraps. A line break in the text itself would count on both
                // sides.
                EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(QWIDGETSIZE_MAX))
                    << name << " wraps: " << label->text().toStdString();
                EXPECT_LE(label->geometry().right(), d.current().window()->width()) << name;
            }
            // right() is the last pixel column inside the label, so less than OK's left edge means
            // that they share no column.
            EXPECT_LT(d.label("Label1")->widget()->geometry().right(), ok.left()) << "the speaker runs under OK";
        }
    }
}

TEST(ClosingScenes, ThePlayersBrokenEnglishReadsExactly)
{
    // The line is in half-width kana, where the voicing mark is a character of its own, so the
    // comparison fails if the text is normalised on its way to the label. The second line must be
    // empty, with nothing left over from an earlier step.
    test::Driver d{1, false};
    d.jumpTo("talk4");
    playTo(d, 42);
    EXPECT_EQ(d.caption("Label2"), "ﾏｲ ﾈｲﾑ ｲｽﾞ･･･");
    EXPECT_EQ(d.caption("Label3"), "");
}

} // namespace
