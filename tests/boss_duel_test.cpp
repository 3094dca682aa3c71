// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boss duel: the beat of words and pauses, answers by real key presses, both HP bars, the end of the
// duel and the counts it leaves for the assessment.
#include "caption_runs.h"
#include "driver.h"

#include "enlistment/enlistment_application.h"
#include "stages/balloon_range.h"
#include "stages/gunfight.h"
#include "stages/boss_duel.h"

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using game::Checkpoint;

// The values matter: each is the word's number in a draw out of four and its index in kWords, so
// the two lists must keep the same order.
enum Word { Right = 0, Left = 1, Down = 2, Shoot = 3 };
const QString kWords[] = {"右だ！", "左だ！", "下だ！", "撃て！"};

// Shared fixture. The duel runs in beats of two ticks, one that shows a word and one that clears
// it, and word() and pause() stand for these two. They must alternate, with any keys sent in
// between.
struct Duel : ::testing::Test {
    test::Driver d{3, false};
    game::BossDuel& b = d.get<game::BossDuel>();

    // The gunfight's counts are set before the jump because the duel copies them into its own
    // counts as it loads.
    void arrive(int kills = 20, int hits = 5)
    {
        d.run().withGunfight.kills = kills;
        d.run().withGunfight.hits = hits;
        d.run().playerName = "山田";
        d.jumpTo<game::BossDuel>();
        ASSERT_EQ(d.currentName(), "lasbos");
    }
    void start(int kills = 20, int hits = 5)
    {
        arrive(kills, hits);
        d.click("Command1");
        ASSERT_TRUE(d.timer("Timer1")->enabled());
    }
    // The tick that shows the given word.
    void word(Word w)
    {
        // Guards the beat: if a word were still up, the next tick would clear it and not draw a
        // new one.
        ASSERT_FALSE(d.visible("Label1")) << "a word is up";
        // Queued before the tick that uses it. Down gives 2 / 4 + 0.01 = 0.51, which times 4 is
        // 2.04 and so picks 2; the 0.01 keeps the value off the border between two words.
        d.random().script({int(w) / 4.0 + 0.01});
        d.tick("Timer1");
        ASSERT_EQ(d.caption("Label1"), kWords[w]);
        ASSERT_TRUE(d.visible("Label1"));
    }
    // The tick that settles the beat: it charges a word nobody answered, puts the room back after
    // a dodge and ends the duel if a bar is empty.
    void pause()
    {
        ASSERT_TRUE(d.visible("Label1")) << "no word is up";
        d.tick("Timer1");
    }
    QString bar(const QString& name) { return d.image(name)->picture().name; }
    // The default index is for controls that stand alone; members of a control array, such as
    // boss, need their number.
    QPoint at(const QString& name, int index = -1)
    {
        rt::Control* c = d.control(name, index);
        return {c->left(), c->top()};
    }
};

// Frame number with two digits, so 3 gives duel/hp03.gif. The number equals the damage taken: 0 is
// the full bar and 11 the empty one.
QString hp(int k) { return QStringLiteral("duel/hp%1.gif").arg(k, 2, 10, QLatin1Char('0')); }

using test::runs;

TEST_F(Duel, LoadsWithFullBarsTheNameTheCarriedCountsAndTheHelp)
{
    // 40000 does not fit a signed 16-bit integer and 32767 is the largest value that does; both
    // must arrive unchanged.
    arrive(40000, 32767);
    EXPECT_EQ(d.run().withDuel.kills, 40000);
    EXPECT_EQ(d.run().withDuel.hits, 32767);
    EXPECT_EQ(bar("hp1"), hp(0));
    EXPECT_EQ(bar("hp2"), hp(0));
    EXPECT_EQ(d.caption("Label2"), "山田");
    for (int k = 0; k <= 11; ++k) {
        EXPECT_EQ(d.image("hp_m", k)->picture().name, hp(k));
        // The twelve frames stand in two columns of six. Frame 7 is the second of the right
        // column: left 6480, top 6480 + 360 = 6840.
        EXPECT_EQ(d.image("hp_m", k)->left(), k < 6 ? 0 : 6480);
        EXPECT_EQ(d.image("hp_m", k)->top(), 6480 + 360 * (k % 6));
    }
    EXPECT_EQ(runs(d.caption("Label5")),
              "(11)(sp)操作説明(sp)(sp)(sp)(10)ボスが行動を起こす前に右側に文字が表示されます。その表示にあわせて、"
              "それに相当するキーを押してください。入力ミスや押し忘れはダメージになります。(75)(sp)(4)(sp)(2)操作(14)"
              "左だ！(1)←キー(5)右だ！(1)→キー(4)下だ！(1)↓キー(5)撃て！(1)↑キー");
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form5");
    EXPECT_EQ(w->size(), QSize(594, 438));
    EXPECT_TRUE(d.visible("Label5"));
    EXPECT_FALSE(d.visible("Label1"));
}

TEST_F(Duel, KeysBeforeTheStartAndWhileTheBubbleIsEmptyDoNothing)
{
    arrive();
    // Includes the arrows for all four words, so a key that counted too early would show up in the
    // damage checked further down.
    for (int key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down})
        d.key(key);
    ASSERT_EQ(d.currentName(), "lasbos");
    d.click("Command1");
    EXPECT_FALSE(d.visible("Command1"));
    EXPECT_FALSE(d.visible("Label5"));
    EXPECT_FALSE(d.visible("Label1"));

    word(Shoot);
    pause();
    EXPECT_EQ(d.caption("Label1"), "");
    EXPECT_FALSE(d.visible("Label1"));
    // Read after the pause, so it already holds the hit for the missed word and the keys below
    // must add nothing to it.
    const int hitsBefore = d.run().withDuel.hits;
    for (int key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
        d.key(key);
    EXPECT_EQ(b.state().bossDamage, 0);
    EXPECT_EQ(b.state().playerDamage, 1) << "only the missed word counted";
    EXPECT_EQ(d.run().withDuel.hits, hitsBefore);
    EXPECT_EQ(d.run().withDuel.kills, 20);
    EXPECT_EQ(at("BKI"), QPoint(-600, -600));
    EXPECT_EQ(at("boss", 0), QPoint(3960, 1320));
    // The damage is charged when a word goes, so showing the next one must leave it at 1.
    word(Left);
    EXPECT_EQ(b.state().playerDamage, 1) << "a showing tick charges nothing";
}

TEST_F(Duel, ElevenShotsWinOnThePauseAfterTheLastAndTheWinLeadsToTheEscape)
{
    start(20, 5);
    for (int k = 1; k <= 11; ++k) {
        word(Shoot);
        d.key(Qt::Key_Up);
        EXPECT_EQ(b.state().bossDamage, k);
        EXPECT_EQ(bar("hp1"), hp(k));
        // Checked before the pause, also for the eleventh shot: the key empties the bar, but the
        // win waits for the tick that follows.
        EXPECT_FALSE(d.visible("Command2"));
        pause();
    }
    EXPECT_TRUE(d.visible("Command2"));
    EXPECT_FALSE(d.timer("Timer1")->enabled());
    EXPECT_FALSE(d.visible("Label4"));
    // The 20 kills brought along plus one for each shot that landed.
    EXPECT_EQ(d.run().withDuel.kills, 31);
    EXPECT_EQ(d.run().withDuel.hits, 5);
    EXPECT_EQ(bar("hp2"), hp(0));
    d.click("Command2");
    EXPECT_EQ(d.loadedNames(), QStringList{"dasshutsu"});
}

TEST_F(Duel, ElevenMissedOrWrongAnswersLoseAndTheOkSetsTheCheckpointPastContinue)
{
    // Starts from another checkpoint, so the change to Endgame at the end can be seen.
    d.run().checkpoint = Checkpoint::Gunfight;
    start(20, 5);
    for (int k = 1; k <= 11; ++k) {
        // k % 4 goes through Left, Down, Shoot and Right in turn, so all four words are charged
        // when missed or answered wrongly.
        word(Word(k % 4));
        // Odd rounds show Left or Shoot. Left is answered with the right arrow, since the left one
        // would be correct there; Shoot gets the left arrow. Even rounds get no key and are
        // charged by the pause.
        if (k % 2) // a wrong arrow, else no key at all
            d.key(k % 4 == Left ? Qt::Key_Right : Qt::Key_Left);
        pause();
        // One point a round in both cases: a wrong answer, already charged at the key, is not
        // charged again by the pause.
        EXPECT_EQ(b.state().playerDamage, k);
        EXPECT_EQ(bar("hp2"), hp(k));
    }
    EXPECT_EQ(d.run().withDuel.hits, 5 + 11);
    EXPECT_TRUE(d.visible("Label4"));
    EXPECT_EQ(d.caption("Label4"), "力尽きた…");
    EXPECT_TRUE(d.visible("Command3"));
    EXPECT_FALSE(d.visible("Command2"));
    EXPECT_FALSE(d.timer("Timer1")->enabled());
    d.click("Command3");
    EXPECT_EQ(d.loadedNames(), QStringList{"Form2"});
    EXPECT_EQ(d.run().checkpoint, Checkpoint::Endgame);
}

// Contrast of two colours as the web's accessibility guidelines weigh it (1 to 21).
double contrast(const QColor& a, const QColor& b)
{
    // Turns each channel from its stored sRGB value into linear light, then adds them up with
    // green weighing most and blue least.
    auto luminance = [](const QColor& c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double x = luminance(a), y = luminance(b);
    // The lighter colour goes on top, so the order of the arguments makes no difference. Black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(Duel, TheLossNoticeReadsAgainstTheRoomBehindIt)
{
    start();
    for (int k = 1; k <= 11; ++k) {
        word(Word(k % 4));
        pause();
    }
    ASSERT_TRUE(d.visible("Label4"));
    QWidget* label = d.control("Label4")->widget();
    // Two pictures of the same moment, with and without the notice, show which pixels it changes.
    // Both are converted to one format so that their raw pixel values can be compared.
    const QImage shot = d.grab().convertToFormat(QImage::Format_RGB32);
    label->hide();
    const QImage room = d.grab().convertToFormat(QImage::Format_RGB32);
    label->show();
    const QRect notice = label->geometry();
    const QColor ink = label->palette().color(QPalette::WindowText);
    // The letters: pixels of the notice's own colour.
    auto isInk = [&](int x, int y) {
        // The scan below goes past the notice's edges and could leave the picture, where
        // pixelColor() has no valid colour to give.
        if (!shot.rect().contains(x, y))
            return false;
        const QColor c = shot.pixelColor(x, y);
        // A little slack in each channel lets nearly pure letter pixels count, while clearly
        // blended edge pixels stay out.
        return std::abs(c.red() - ink.red()) <= 6 && std::abs(c.green() - ink.green()) <= 6
            && std::abs(c.blue() - ink.blue()) <= 6;
    };
    // Chebyshev distance to the nearest letter pixel, up to `reach` (reach + 1 when none is that close).
    auto distance = [&](int x, int y, int reach) {
        // Searches the whole square around the point, 81 pixels at a reach of 4. A result of 0
        // means that the point itself is a letter pixel.
        int nearest = reach + 1;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (isInk(x + dx, y + dy))
                    nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
        return nearest;
    };
    // What the letters are read against: the pixels two away from the nearest letter pixel (one away is the
    // letters' smoothed edge). Four away, the outline has ended but for the smoothed edges of its corners:
    // the room, the boss's face too, shows as it is.
    int letters = 0, around = 0, beyond = 0, covered = 0;
    // Starts at the highest possible contrast, so the first sample can lower it.
    double worst = 21;
    // The margin of six takes in the surroundings of letters that touch the edge of the label.
    for (int y = notice.top() - 6; y <= notice.bottom() + 6; ++y)
        for (int x = notice.left() - 6; x <= notice.right() + 6; ++x) {
            const int nearest = distance(x, y, 4);
            if (nearest == 0) {
                ++letters;
            } else if (nearest == 2) {
                ++around;
                worst = std::min(worst, contrast(ink, shot.pixelColor(x, y)));
            } else if (nearest == 4) {
                ++beyond;
                // Adds one for each pixel that the notice has changed compared with the bare room.
                covered += shot.pixel(x, y) != room.pixel(x, y);
            }
        }
    // The minimum counts keep the test from passing on nothing: with no letters found, worst would
    // stay at 21 and covered at 0.
    EXPECT_GT(letters, 300) << "the notice keeps its colour";
    EXPECT_GT(around, 300);
    // 4.5 is the contrast the same guidelines ask for in normal text.
    EXPECT_GE(worst, 4.5);
    EXPECT_GT(beyond, 1000);
    // Fewer than a third of the pixels four away may differ, which a solid box behind the text
    // would exceed.
    EXPECT_LT(3 * covered, beyond) << "more than a narrow outline lies round the letters";
}

TEST_F(Duel, BothBarsEmptiedBeforeTheSameTickLose)
{
    start();
    for (int k = 1; k <= 11; ++k) {
        word(Shoot);
        // The first key does not close the word, so one beat can cost both sides a point. After
        // eleven beats both bars are empty, and the tick that finds them so must choose the loss.
        d.key(Qt::Key_Up); // right, then wrong: both count
        d.key(Qt::Key_Down);
        EXPECT_EQ(b.state().bossDamage, k);
        EXPECT_EQ(b.state().playerDamage, k);
        pause();
    }
    EXPECT_TRUE(d.visible("Command3"));
    EXPECT_TRUE(d.visible("Label4"));
    EXPECT_FALSE(d.visible("Command2"));
}

TEST_F(Duel, EveryKeyDuringOneWordCountsAndTheBarsStopAtTheEmptyFrame)
{
    start(20, 5);
    word(Shoot);
    for (int i = 0; i < 3; ++i)
        d.key(Qt::Key_Up);
    EXPECT_EQ(b.state().bossDamage, 3);
    EXPECT_EQ(d.run().withDuel.kills, 23);
    EXPECT_EQ(bar("hp1"), hp(3));
    pause();
    EXPECT_EQ(b.state().playerDamage, 0);

    word(Right);
    // Thirteen wrong keys for one word: the damage stops at 11, while the hit count kept for the
    // assessment takes all 13.
    for (int i = 0; i < 13; ++i)
        d.key(Qt::Key_Up);
    EXPECT_EQ(b.state().playerDamage, 11);
    EXPECT_EQ(bar("hp2"), hp(11));
    EXPECT_EQ(d.run().withDuel.hits, 5 + 13) << "the count goes on past the empty bar";
    EXPECT_TRUE(d.timer("Timer1")->enabled()) << "the duel ends on the next tick";
    pause();
    EXPECT_TRUE(d.visible("Command3"));
    // Label1 is down and the duel is over, so this key must not reach the counts.
    d.key(Qt::Key_Up);
    EXPECT_EQ(d.run().withDuel.hits, 5 + 13) << "keys after the end do nothing";
}

TEST_F(Duel, AnyOtherKeyAnswersTheWordAtNoCost)
{
    start(20, 5);
    for (int key : {Qt::Key_Space, Qt::Key_A, Qt::Key_Return}) {
        word(Left);
        // A key that is none of the arrows still ends the wait, so the pause finds the word
        // answered and charges nothing.
        d.key(key);
        EXPECT_FALSE(b.state().awaitingKey);
        pause();
    }
    EXPECT_EQ(b.state().playerDamage, 0);
    EXPECT_EQ(d.run().withDuel.hits, 5);
    EXPECT_EQ(bar("hp2"), hp(0));
}

TEST_F(Duel, ADodgeMovesTheRoomAndTheBossUntilTheNextTick)
{
    struct Case {
        Word w;
        int key, presses;
        QPoint room, boss;
    };
    // Each press moves the room and the boss together by 300 twips, against the dodge for left and
    // right. Two presses to the right add up: the room goes from -600 to -1200 and the boss from
    // 3960 to 3360.
    const std::vector<Case> cases = {
        {Right, Qt::Key_Right, 1, {-900, -600}, {3660, 1320}},
        {Right, Qt::Key_Right, 2, {-1200, -600}, {3360, 1320}},
        {Left, Qt::Key_Left, 1, {-300, -600}, {4260, 1320}},
        {Down, Qt::Key_Down, 1, {-600, -300}, {3960, 1620}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(kWords[c.w].toStdString() + " x" + std::to_string(c.presses));
        word(c.w);
        for (int i = 0; i < c.presses; ++i)
            d.key(c.key);
        EXPECT_EQ(at("BKI"), c.room);
        EXPECT_EQ(at("boss", 0), c.boss);
        EXPECT_EQ(b.state().playerDamage, 0);
        EXPECT_EQ(b.state().bossDamage, 0);
        pause();
        // Back at the starting position after each pause, so the cases can share one duel without
        // their shifts piling up.
        EXPECT_EQ(at("BKI"), QPoint(-600, -600));
        EXPECT_EQ(at("boss", 0), QPoint(3960, 1320));
    }
    EXPECT_EQ(b.state().playerDamage, 0) << "answered words charge nothing";
}

} // namespace
