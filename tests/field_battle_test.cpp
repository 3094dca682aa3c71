// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The field battle through real clicks and arrow keys: the briefing, the gun and its shot, the enemy's
// bullets, the allies' support, surrender and fall, and what a Continue carries over.
#include "driver.h"

#include "enlistment/enlistment_application.h"
#include "scenes/first_briefing.h"
#include "stages/balloon_range.h"
#include "runtime/language.h"
#include "stages/field_battle.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using game::Checkpoint;

constexpr int kLaneLeft[] = {600, 1920, 3240, 4680, 6120, 7440};

double drawOf(int v, int n) { return (v + 0.5) / n; }

struct Field : ::testing::Test {
    test::Driver d{1, false};
    game::FieldBattle& g = d.get<game::FieldBattle>();

    // Arrives from the briefing scene with the first enemy lane and the surrender number fixed.
    void load(int lane = 1, int surrender = 20)
    {
        d.run().playerName = "山田";
        d.random().script({drawOf(lane, 6), drawOf(surrender - 3, 30)});
        d.jumpTo<game::FirstBriefing>();
        d.game().show(g);
    }
    void brief()
    {
        for (int n = 0; n < 5; ++n)
            d.click("Command1");
    }
    void start() { d.click("Label5"); }
    void ready(int lane = 1, int surrender = 20)
    {
        load(lane, surrender);
        brief();
        start();
    }
    int gun() { return d.image("i")->left(); }
    void gunTo(int left)
    {
        ASSERT_EQ((left - gun()) % 200, 0);
        while (gun() < left)
            d.key(Qt::Key_Right);
        while (gun() > left)
            d.key(Qt::Key_Left);
    }
    void fire() { d.key(Qt::Key_Up); }
    int life() { return d.caption("hp").toInt(); }
    // The next lane an enemy shows in after the current window closes.
    void nextLane(int lane) { d.random().script({drawOf(lane, 6)}); }
    rt::Image* shot() { return d.image("ballA"); }
    rt::Image* bullet(int lane) { return d.image("ballB", lane); }
    // Fires the support tick n times, each followed by a tick of the player's bullet (the surrender test).
    void support(int n)
    {
        for (int k = 0; k < n; ++k) {
            if (d.tick("Timer5") == 0)
                return;
            d.tick("Timer2");
        }
    }
    // An enemy shows in lane `lane` and his bullet falls the whole way, or until it hits.
    void enemyFires() { d.tick("Timer1"); }
    // With the gun under lane 1 and no enemy out: one shows there, the shot downs him (his bullet is left
    // where it was fired) and his window closes with the next one due in lane 1 again.
    void downOne()
    {
        enemyFires();
        fire();
        d.tick("Timer2", 10);
        nextLane(1);
        d.tick("Timer1");
    }
    // An enemy in the current lane shows, his bullet hits the gun standing under it, his window closes
    // and the next one comes in the same lane.
    void hitOnce()
    {
        enemyFires();
        d.tick("Timer3", 11);
        nextLane(g.state().lane);
        d.tick("Timer1");
    }
    bool allTimersOff()
    {
        for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"})
            if (d.timer(t)->enabled())
                return false;
        return true;
    }
};

TEST_F(Field, LoadSetsItsCheckpointAndOpensOnThePartnersBriefing)
{
    d.run().checkpoint = Checkpoint::Exam;
    load(4, 3);
    EXPECT_EQ(d.loadedNames(), QStringList{"game2"});
    EXPECT_EQ(d.run().checkpoint, Checkpoint::FieldBattle);
    EXPECT_EQ((std::pair{g.state().lane, g.state().surrender}), (std::pair{4, 3}));
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form5");
    EXPECT_EQ(w->size(), QSize(729, 470));
    EXPECT_EQ(d.caption("ato"), "300");
    EXPECT_EQ(d.caption("hp"), "3");
    EXPECT_EQ(d.caption("name1"), "山田");
    EXPECT_EQ(static_cast<QLabel*>(d.label("name1")->widget())->textFormat(), Qt::PlainText);
    EXPECT_EQ(shot()->picture(), d.image("ma_ball")->picture());
    EXPECT_EQ(shot()->picture().name, "field/disc.gif");
    struct T {
        const char* name;
        int interval;
        bool on;
    };
    for (T t : {T{"Timer1", 4000, false},
                {"Timer2", 100, true},
                {"Timer3", 100, true},
                {"Timer4", 500, true},
                {"Timer5", 1000, false}}) {
        EXPECT_EQ(d.timer(t.name)->interval(), t.interval) << t.name;
        EXPECT_EQ(d.timer(t.name)->enabled(), t.on) << t.name;
    }

    d.random().script({0.9999});
    d.jumpTo<game::FieldBattle>();
    EXPECT_EQ(g.state().surrender, 32) << "3 to 32";
}

TEST_F(Field, TheBriefingHoldsTheKeysUntilItsButtonGoesThenTheStartOpensTheBattle)
{
    load();
    EXPECT_TRUE(d.button("Command1")->hasFocus());
    QStringList lines{d.caption("Label9")};
    for (int click = 1; click <= 4; ++click) {
        d.key(Qt::Key_Left);
        d.key(Qt::Key_Up);
        EXPECT_EQ(gun(), 1920) << "keys do not reach the field during the briefing";
        EXPECT_FALSE(g.state().shotFlying);
        d.click("Command1");
        lines << d.caption("Label9");
    }
    EXPECT_EQ(lines.removeDuplicates(), 0) << lines.join('|').toStdString();
    for (const char* c : {"Image1", "Image2", "Label9", "Command1"})
        EXPECT_TRUE(d.visible(c)) << c;
    for (const char* c : {"Label5", "Label8", "Label15"})
        EXPECT_FALSE(d.visible(c)) << c;

    d.click("Command1");
    for (const char* c : {"Image1", "Image2", "Label9", "Command1"})
        EXPECT_FALSE(d.visible(c)) << c;
    EXPECT_TRUE(d.visible("Label5"));
    EXPECT_TRUE(d.visible("Label8"));
    d.key(Qt::Key_Left);
    EXPECT_EQ(gun(), 1720) << "the gun moves already before the start";
    EXPECT_FALSE(d.timer("Timer1")->enabled());

    start();
    EXPECT_FALSE(d.visible("Label5"));
    EXPECT_FALSE(d.visible("Label8"));
    EXPECT_TRUE(d.visible("Label15"));
    EXPECT_TRUE(d.timer("Timer1")->enabled());
    EXPECT_TRUE(d.timer("Timer5")->enabled());
}

// In the substituted gothic: every caption and briefing line stays on one line of its label.
TEST_F(Field, CaptionsAndBriefingLinesFitOnOneLine)
{
    load();
    auto fits = [&](const char* n, const QString& text) {
        QWidget* w = d.label(n)->widget();
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), w->width()) << n << ' ' << text.toStdString();
    };
    for (const char* n : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label8", "Label11", "Label13",
                          "Label14", "name1", "ato", "hp"})
        fits(n, d.caption(n));
    for (int line = 0; line < 5; ++line) {
        fits("Label9", d.caption("Label9"));
        d.click("Command1");
    }
}

// The side panel's notices, in either edition: whole on their one line inside the padding, at no smaller a
// size than 13 px, set no tighter than a tenth of an em and no narrower than 88 %.
TEST(FieldNotices, ReadAtAComfortableSizeWithinTheirLabels)
{
    const std::pair<const char*, const char*> notices[] = {
        {"Label15", "仲間も応戦"}, {"Label10", "国衛軍の攻撃が始まった"}, {"Label12", "空からの攻撃が始まった"}};
    for (const rt::Language edition : {rt::Language::Japanese, rt::Language::English}) {
        rt::useLanguage(edition);
        test::Driver d{1, false};
        d.jumpTo("game2");
        for (const auto& [name, text] : notices) {
            rt::Label* label = d.label(name);
            label->setCaption(QCoreApplication::translate("FieldBattle", text));
            SCOPED_TRACE(label->caption().toStdString());
            const rt::CaptionLayout drawn = label->drawn();
            const QWidget* w = label->widget();
            EXPECT_EQ(drawn.lines, QStringList{label->caption()});
            EXPECT_LE(drawn.widest, w->width() - 2 * label->padding());
            EXPECT_GE(drawn.font.pixelSize(), 13);
            EXPECT_GE(drawn.font.letterSpacing(), -drawn.font.pixelSize() / 10.0);
            EXPECT_GE(drawn.font.stretch() == QFont::AnyStretch ? 100 : drawn.font.stretch(), 88);
            EXPECT_LE(drawn.font.pixelSize(), w->height());
            EXPECT_GT(label->padding(), 0) << "kept off the side panel's frame";
        }
    }
    rt::useLanguage(rt::Language::Japanese);
}

TEST_F(Field, TheGunMovesByTwoHundredWithoutBoundsAndFiresFromWhereItStands)
{
    ready();
    d.key(Qt::Key_Right);
    EXPECT_EQ(gun(), 2120);
    for (int k = 0; k < 30; ++k)
        d.key(Qt::Key_Left);
    EXPECT_EQ(gun(), 2120 - 6000);
    for (int key : {Qt::Key_Down, Qt::Key_A, Qt::Key_Space, Qt::Key_Return})
        d.key(key);
    EXPECT_EQ(gun(), -3880);
    EXPECT_FALSE(g.state().shotFlying);
    fire();
    EXPECT_EQ((std::pair{shot()->left(), shot()->top()}), (std::pair{-3520, 6480}));
    EXPECT_TRUE(g.state().shotFlying);
    d.tick("Timer2");
    EXPECT_TRUE(shot()->visible());
    EXPECT_EQ(shot()->top(), 5980);
}

// The enemy's bullet in lane 1 (left 1920, 135 wide) against the gun (660 wide): only a gun whose span
// holds the whole bullet, both sides strictly, is hit.
struct GunCase {
    int gun;
    bool hit;
    friend void PrintTo(const GunCase& c, std::ostream* os) { *os << "gun " << c.gun; }
};
class FieldBullet : public Field, public ::testing::WithParamInterface<GunCase> {};

TEST_P(FieldBullet, HitsOnlyAGunThatHoldsItStrictly)
{
    const GunCase c = GetParam();
    ready(1);
    gunTo(c.gun);
    enemyFires();
    EXPECT_EQ((std::pair{bullet(1)->left(), bullet(1)->top()}), (std::pair{1920, 960}));
    d.tick("Timer3", 10);
    EXPECT_EQ(bullet(1)->top(), 5960);
    EXPECT_EQ(life(), 3) << "not yet down at the gun's row";
    d.tick("Timer3");
    if (c.hit) {
        EXPECT_EQ(life(), 2);
        EXPECT_EQ(d.caption("hp"), "2");
        EXPECT_EQ(d.run().fieldBattle.hits, 1);
        EXPECT_FALSE(bullet(1)->visible());
        EXPECT_EQ(bullet(1)->top(), 2000);
        EXPECT_FALSE(g.state().bulletFalling);
        d.tick("Timer3", 5);
        EXPECT_EQ(life(), 2) << "a parked bullet never hits";
    } else {
        EXPECT_EQ(bullet(1)->top(), 6460);
        d.tick("Timer3");
        EXPECT_EQ(bullet(1)->top(), 6960);
        d.tick("Timer3");
        EXPECT_EQ(bullet(1)->top(), 2000) << "left the field on its 13th tick";
        EXPECT_FALSE(bullet(1)->visible());
        EXPECT_EQ(life(), 3);
        EXPECT_EQ(d.run().fieldBattle.hits, 0);
    }
}

// The moments: the enemy shows in his firing pose with the flash at his muzzle, where his bullet starts,
// and stands again two bullet ticks later; a hit lights the gun up for two bullet ticks. Neither moves
// anything nor changes a timing.
TEST_F(Field, TheEnemyFiresInHisFiringPoseAndAHitGunFlashes)
{
    ready(1);
    gunTo(1520);
    auto pictureOf = [&](rt::Image* i) { return i->picture().name; };
    enemyFires();
    EXPECT_EQ(pictureOf(d.image("enemy", 1)), "field/enemy_firing.gif");
    const rt::Image* enemy = d.image("enemy", 1);
    EXPECT_EQ((std::pair{enemy->left(), enemy->top()}), (std::pair{1920, 720}));
    // His muzzle, at (6, 43) of the 36 x 110 picture drawn 28 x 54 pixels, lies on the bullet's first spot.
    const int muzzleX = enemy->left() + 6 * enemy->width() / 36, muzzleY = enemy->top() + 43 * enemy->height() / 110;
    EXPECT_LE(bullet(1)->left(), muzzleX);
    EXPECT_GE(bullet(1)->left() + bullet(1)->width(), muzzleX);
    EXPECT_LE(bullet(1)->top(), muzzleY);
    EXPECT_GE(bullet(1)->top() + bullet(1)->height(), muzzleY);
    d.tick("Timer3");
    EXPECT_EQ(pictureOf(d.image("enemy", 1)), "field/enemy_firing.gif");
    d.tick("Timer3");
    EXPECT_EQ(pictureOf(d.image("enemy", 1)), "field/enemy.gif");
    EXPECT_EQ(pictureOf(d.image("i")), "field/rifle.gif");
    d.tick("Timer3", 9); // the bullet reaches the gun's row on its 11th tick
    EXPECT_EQ(life(), 2);
    EXPECT_EQ(pictureOf(d.image("i")), "field/rifle_hit.gif");
    EXPECT_EQ((std::pair{gun(), d.image("i")->top()}), (std::pair{1520, 6480}));
    EXPECT_EQ(d.image("i")->width(), 660) << "the flash is the gun's own size";
    d.tick("Timer3");
    EXPECT_EQ(pictureOf(d.image("i")), "field/rifle_hit.gif");
    d.tick("Timer3");
    EXPECT_EQ(pictureOf(d.image("i")), "field/rifle.gif");
    // The next enemy fires in his pose as well.
    nextLane(4);
    d.tick("Timer1", 2);
    EXPECT_EQ(pictureOf(d.image("enemy", 4)), "field/enemy_firing.gif");
}

INSTANTIATE_TEST_SUITE_P(Field, FieldBullet,
                         ::testing::Values(GunCase{1320, false}, GunCase{1520, true}, GunCase{1720, true},
                                           GunCase{1920, false}, GunCase{2120, false}),
                         [](const auto& testInfo) { return "Gun" + std::to_string(testInfo.param.gun); });

// The player's shot (135 wide, left = gun + 360) against the enemy: the whole shot strictly within his
// width, anywhere above his bottom edge (1485 in lane 0, 1530 in the others). Lane 3 is the one lane where a
// gun step (200 from 1920) lays the shot's left edge right on his: an edge they share is not within. No gun
// step meets a right edge or a bottom edge exactly.
struct ShotCase {
    int lane, gun;
    bool hit;
    friend void PrintTo(const ShotCase& c, std::ostream* os) { *os << "lane " << c.lane << " gun " << c.gun; }
};
class FieldShot : public Field, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(FieldShot, DownsAnEnemyOnlyWhenItLiesStrictlyWithinHim)
{
    const ShotCase c = GetParam();
    ready(c.lane, 3);
    gunTo(c.gun);
    enemyFires();
    fire();
    d.tick("Timer2", 9);
    EXPECT_EQ(shot()->top(), 1980);
    EXPECT_TRUE(d.visible("enemy", c.lane)) << "not yet up to his bottom edge";
    d.tick("Timer2");
    if (c.hit) {
        EXPECT_FALSE(d.visible("enemy", c.lane));
        EXPECT_TRUE(d.visible("yarare", c.lane));
        EXPECT_FALSE(shot()->visible());
        EXPECT_EQ(shot()->top(), 2000);
        EXPECT_FALSE(g.state().shotFlying);
        EXPECT_EQ(d.caption("ato"), "299");
        EXPECT_EQ(d.run().fieldBattle.kills, 1);
    } else {
        d.tick("Timer2", 2);
        EXPECT_TRUE(d.visible("enemy", c.lane));
        d.tick("Timer2");
        EXPECT_EQ(shot()->top(), 2000) << "left the field on its 13th tick";
        EXPECT_EQ(d.run().fieldBattle.kills, 0);
        EXPECT_EQ(d.caption("ato"), "300");
    }
}

INSTANTIATE_TEST_SUITE_P(Field, FieldShot,
                         ::testing::Values(ShotCase{1, 1520, false}, ShotCase{1, 1720, true}, ShotCase{1, 1920, false},
                                           ShotCase{0, 320, true}, ShotCase{0, 520, true}, ShotCase{0, 720, false},
                                           ShotCase{0, 120, false}, ShotCase{3, 4320, false}, ShotCase{3, 4520, true},
                                           ShotCase{4, 5920, true}, ShotCase{5, 7320, true}, ShotCase{5, 7520, false}),
                         [](const auto& testInfo) {
                             return "Lane" + std::to_string(testInfo.param.lane) + "Gun"
                                 + std::to_string(testInfo.param.gun);
                         });

TEST_F(Field, ASecondShotRestartsTheBulletFromTheGun)
{
    ready(1, 3);
    fire();
    d.tick("Timer2", 5);
    EXPECT_EQ((std::pair{shot()->left(), shot()->top()}), (std::pair{2280, 3980}));
    d.key(Qt::Key_Left);
    fire();
    EXPECT_EQ((std::pair{shot()->left(), shot()->top()}), (std::pair{2080, 6480}));
    d.tick("Timer2");
    EXPECT_EQ(shot()->top(), 5980) << "the first shot is gone";
}

TEST_F(Field, AShotParkedAboveTheFieldCannotDownAnEnemyThatShowsLater)
{
    ready(1, 3);
    gunTo(1720); // right under lane 1
    fire();
    d.tick("Timer2", 13);
    EXPECT_EQ(shot()->top(), 2000);
    EXPECT_FALSE(shot()->visible());
    enemyFires();
    d.tick("Timer2", 40);
    EXPECT_TRUE(d.visible("enemy", 1));
    EXPECT_EQ(d.run().fieldBattle.kills, 0);
}

TEST_F(Field, AnEnemyDownedWhileHisBulletFallsStillHitsTheGun)
{
    ready(1, 3);
    gunTo(1720);
    enemyFires();
    fire();
    for (int t = 0; t < 10; ++t) {
        d.tick("Timer2");
        d.tick("Timer3");
    }
    EXPECT_EQ(d.run().fieldBattle.kills, 1);
    d.tick("Timer3");
    EXPECT_EQ(life(), 2);
    EXPECT_EQ(d.run().fieldBattle.hits, 1);
}

TEST_F(Field, EachAppearanceLastsOneEnemyTickAndFiresOnce)
{
    ready(2, 3);
    enemyFires();
    EXPECT_TRUE(d.visible("enemy", 2));
    EXPECT_TRUE(g.state().enemyOut);
    d.tick("Timer3", 20);
    EXPECT_EQ(bullet(2)->top(), 2000);
    nextLane(5);
    d.tick("Timer1");
    EXPECT_FALSE(d.visible("enemy", 2));
    EXPECT_EQ(g.state().lane, 5);
    d.tick("Timer3", 5);
    EXPECT_FALSE(bullet(5)->visible()) << "no bullet while no enemy is out";
    d.tick("Timer1");
    EXPECT_TRUE(d.visible("enemy", 5));
    EXPECT_EQ((std::pair{bullet(5)->left(), bullet(5)->top()}), (std::pair{7440, 960}));
}

TEST_F(Field, DownedFiguresBlinkOnOnlyForTheFirstKillAndHideByTheCurrentLane)
{
    ready(1, 3);
    gunTo(1720);
    enemyFires();
    fire();
    d.tick("Timer2", 10);
    ASSERT_TRUE(d.visible("yarare", 1));
    d.tick("Timer4");
    EXPECT_TRUE(d.visible("yarare", 1)) << "the first kill stays one more period";
    d.tick("Timer4");
    EXPECT_FALSE(d.visible("yarare", 1));
    EXPECT_FALSE(g.state().downedShowing);

    // A later kill goes at the next tick; if the lane changed first, the new lane's figure is hidden
    // instead and the old one stays on the field.
    nextLane(1);
    d.tick("Timer1");
    d.tick("Timer1");
    fire();
    d.tick("Timer2", 10);
    ASSERT_EQ(d.run().fieldBattle.kills, 2);
    d.tick("Timer4");
    EXPECT_FALSE(d.visible("yarare", 1));

    nextLane(3);
    d.tick("Timer1");
    d.tick("Timer1");
    gunTo(4520); // under lane 3
    fire();
    d.tick("Timer2", 10);
    ASSERT_EQ(d.run().fieldBattle.kills, 3);
    nextLane(0);
    d.tick("Timer1");
    d.tick("Timer4");
    EXPECT_TRUE(d.visible("yarare", 3));
    EXPECT_FALSE(g.state().downedShowing);
}

TEST_F(Field, TheAlliesRemoveOneASecondThenTwoAndTheEnemySurrendersBelowTheDrawnNumber)
{
    ready(1, 4);
    support(21);
    EXPECT_EQ(d.caption("ato"), "279");
    EXPECT_FALSE(d.visible("Label10"));
    EXPECT_TRUE(g.state().armyDue);
    support(1);
    EXPECT_TRUE(d.visible("Label10"));
    EXPECT_EQ(d.caption("Label10"), "国衛軍の攻撃が始まった");
    EXPECT_EQ(d.caption("ato"), "277");
    EXPECT_FALSE(d.visible("Label12"));
    support(136);
    EXPECT_EQ(d.caption("ato"), "5");
    EXPECT_FALSE(d.visible("Label13"));
    support(1);
    EXPECT_EQ(d.caption("ato"), "3") << "shown below the number drawn";
    for (const char* c : {"Label13", "Label3", "Label8", "Label10"})
        EXPECT_TRUE(d.visible(c)) << c;
    EXPECT_EQ(d.caption("Label13"), "敵が降伏しました");
    EXPECT_TRUE(allTimersOff());
    fire();
    EXPECT_EQ(shot()->top(), 6480) << "placed, but it never flies";
    d.key(Qt::Key_Right);
    EXPECT_EQ(gun(), 2120);
    d.click("Label3");
    EXPECT_EQ(d.currentName(), "Form8");
}

TEST_F(Field, AKillBelowTwoHundredBringsTheAirAttackAndThreeASecond)
{
    ready(1, 3);
    support(61);
    ASSERT_EQ(d.caption("ato"), "199");
    gunTo(1720);
    enemyFires();
    fire();
    d.tick("Timer2", 10);
    ASSERT_EQ(d.caption("ato"), "198");
    support(1);
    EXPECT_TRUE(d.visible("Label12"));
    EXPECT_EQ(d.caption("Label12"), "空からの攻撃が始まった");
    EXPECT_EQ(d.caption("ato"), "195");
    support(3);
    EXPECT_EQ(d.caption("ato"), "186") << "the air attack keeps going";
    EXPECT_EQ(g.state().rate, 3);
}

// The enemy gives up once no more than the number drawn are left, whether the allies' count or a kill
// brings it there. The allies take two a second from 279 down, so they step over every other number; a kill
// takes one.
struct SurrenderCase {
    int surrender, supportTicks, kills;
    int left;
    bool gives;
    friend void PrintTo(const SurrenderCase& c, std::ostream* os) { *os << c.left << " left of " << c.surrender; }
};
class FieldSurrender : public Field, public ::testing::WithParamInterface<SurrenderCase> {};

TEST_P(FieldSurrender, ComesAtTheNumberDrawnAndNotOneAbove)
{
    const SurrenderCase c = GetParam();
    ready(1, c.surrender);
    gunTo(1720);
    support(c.supportTicks);
    for (int k = 0; k < c.kills; ++k)
        downOne();
    EXPECT_EQ(d.caption("ato"), QString::number(c.left));
    EXPECT_EQ(d.run().fieldBattle.kills, c.kills);
    EXPECT_EQ(d.visible("Label13"), c.gives);
    EXPECT_EQ(d.visible("Label3"), c.gives);
    EXPECT_EQ(allTimersOff(), c.gives);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Field, FieldSurrender, ::testing::Values(
    SurrenderCase{32, 144, 0, 33, false},
    SurrenderCase{32, 144, 1, 32, true},  // a kill lands on it
    SurrenderCase{31, 144, 1, 32, false},
    SurrenderCase{31, 145, 0, 31, true},  // the allies land on it
    SurrenderCase{3, 158, 1, 4, false},
    SurrenderCase{3, 158, 2, 3, true}),
    [](const auto& testInfo) {
        return "Left" + std::to_string(testInfo.param.left) + "Of" + std::to_string(testInfo.param.surrender);
    });
// clang-format on

// When the army and the air attack are called, and what the next support tick then takes: the allies' count
// calls the army below 280, a kill calls it below 270 and the air attack below 200; the allies' count never
// calls the air attack.
struct SupportCase {
    const char* name;
    int supportTicks, kills;
    int left;
    bool army, air;
    int rate; // taken at the next support tick
    friend void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.name; }
};
class FieldSupport : public Field, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(FieldSupport, JoinsBelowItsCountAndNotAtIt)
{
    const SupportCase c = GetParam();
    ready(1, 3);
    gunTo(1720);
    support(c.supportTicks);
    for (int k = 0; k < c.kills; ++k)
        downOne();
    ASSERT_EQ(d.caption("ato"), QString::number(c.left));
    EXPECT_EQ(g.state().armyDue, c.army);
    EXPECT_EQ(g.state().airDue, c.air);
    support(1);
    EXPECT_EQ(g.state().rate, c.rate);
    EXPECT_EQ(d.caption("ato"), QString::number(c.left - c.rate));
    EXPECT_EQ(d.visible("Label10"), c.rate >= 2);
    EXPECT_EQ(d.visible("Label12"), c.rate == 3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Field, FieldSupport, ::testing::Values(
    SupportCase{"AlliesTo280", 20, 0, 280, false, false, 1},
    SupportCase{"AlliesTo279", 21, 0, 279, true, false, 2},
    SupportCase{"KillsTo270", 20, 10, 270, false, false, 1},
    SupportCase{"KillsTo269", 20, 11, 269, true, false, 2},
    SupportCase{"AKillTo200", 60, 1, 200, true, false, 2},
    SupportCase{"AKillTo199", 60, 2, 199, true, true, 3},
    SupportCase{"AlliesTo197", 62, 0, 197, true, false, 2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });
// clang-format on

// A loss, the game over's Continue, and the battle again: what the first visit leaves behind.
TEST_F(Field, TwoLossesInARowCarryTheCountsAndTheRaisedFlags)
{
    d.run().fieldBattle.kills = 32766; // counts go on past the range of a 16-bit integer
    d.run().checkpoint = Checkpoint::Exam;
    ready(1, 3);
    support(25); // below 280: the army's flag stays raised
    gunTo(1720);
    enemyFires();
    fire();
    d.tick("Timer2", 10);
    nextLane(1);
    d.tick("Timer1");
    hitOnce();
    hitOnce();
    ASSERT_EQ(life(), 1);
    enemyFires();
    d.tick("Timer3", 10);
    fire(); // in flight when the last hit comes
    d.tick("Timer3");
    EXPECT_EQ(life(), 0);
    EXPECT_TRUE(d.visible("Label14"));
    EXPECT_TRUE(d.visible("Label8"));
    EXPECT_EQ(d.caption("Label14"), "力尽きた・・・");
    EXPECT_TRUE(allTimersOff());
    EXPECT_EQ((std::tuple{d.run().fieldBattle.kills, d.run().fieldBattle.hits, g.state().armyDue, g.state().enemyOut,
                          g.state().shotFlying}),
              (std::tuple{32767, 3, true, true, true}));

    for (int loss = 1; loss <= 2; ++loss) {
        SCOPED_TRACE(loss);
        d.click("Label14");
        ASSERT_EQ(d.currentName(), "Form2");
        EXPECT_EQ(d.run().checkpoint, Checkpoint::FieldBattle);
        d.tick("Timer1", 25);
        d.click("Command2");
        ASSERT_EQ(d.currentName(), "talk3");
        EXPECT_EQ(d.run().checkpoint, Checkpoint::Exam);
        if (loss == 2)
            break;

        load(2, 3);
        EXPECT_EQ(d.run().checkpoint, Checkpoint::FieldBattle);
        EXPECT_EQ((std::pair{d.caption("ato"), d.caption("hp")}), (std::pair{QString("300"), QString("3")}));
        // The shot left in flight flies up from its start place during the briefing.
        d.tick("Timer2");
        EXPECT_TRUE(shot()->visible());
        EXPECT_EQ((std::pair{shot()->left(), shot()->top()}), (std::pair{2280, 5860}));
        brief();
        start();
        support(1);
        EXPECT_TRUE(d.visible("Label10")) << "the army's notice at the first support tick";
        EXPECT_EQ(d.caption("ato"), "298");
        nextLane(2);
        d.tick("Timer1");
        EXPECT_FALSE(d.visible("enemy", 2)) << "the first enemy tick withdraws";
        gunTo(2920); // under lane 2
        enemyFires();
        EXPECT_TRUE(d.visible("enemy", 2));
        fire();
        d.tick("Timer2", 10);
        EXPECT_EQ(d.run().fieldBattle.kills, 32768);
        nextLane(2);
        d.tick("Timer1");
        for (int hit = 0; hit < 3; ++hit)
            hitOnce();
        EXPECT_EQ(d.run().fieldBattle.hits, 6);
        EXPECT_TRUE(d.visible("Label14"));
    }
}

} // namespace
