// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game asks of the sound as it is played through real clicks, keys and ticks, read from the tap of
// an Audio with no device: each event of every stage plays its effect and nothing else, the explosion's
// rumble builds and goes with its screen, the scenes' sound lines play theirs as they show, and a whole
// route plays through with a sound device that cannot open.
#include "driver.h"
#include "graph.h"
#include "playthrough.h"
#include "scene_play.h"

#include "audio/audio.h"
#include "audio/effects.h"
#include "audio/levels.h"
#include "closing/game_over.h"
#include "scenes/escape.h"
#include "scenes/exam_briefing.h"
#include "scenes/first_briefing.h"
#include "stages/balloon_range.h"
#include "stages/boss_duel.h"
#include "stages/explosion.h"
#include "stages/field_battle.h"
#include "stages/gunfight.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using audio::Command;
using audio::Sound;

// An effect asked for, and how long after the asking it is to start.
struct Cue {
    Sound sound;
    int afterMs = 0;
    bool operator==(const Cue&) const = default;
};

void PrintTo(const Cue& c, std::ostream* os)
{
    *os << audio::effect(c.sound).name;
    if (c.afterMs)
        *os << " after " << c.afterMs << " ms";
}

// The game's sound for the test's length: no device, every command it is given kept.
struct Asked {
    std::vector<Command> commands;
    audio::Audio sound{{.remember = false, .open = {}, .tap = [this](const Command& c) { commands.push_back(c); }}};

    Asked() { audio::setCurrent(&sound); }
    ~Asked() { audio::setCurrent(nullptr); }
    Asked(const Asked&) = delete;
    Asked& operator=(const Asked&) = delete;

    std::vector<Cue> plays() const
    {
        std::vector<Cue> out;
        for (const Command& c : commands)
            if (c.kind == Command::Play && !c.loop)
                out.push_back({c.sound, int(c.after * 1000LL / audio::kOutputRate)});
        return out;
    }
};

double drawOf(int v, int n) { return (v + 0.5) / n; }

// A game with its sound tapped, and the moves that bring each stage to the moment of an event.
struct Game {
    Asked asked; // before the game: the screens' last commands as the game goes are still heard
    test::Driver d{1, false};
    test::Playthrough p{d};

    // --- The balloon range
    void range()
    {
        d.run().playerName = "山田";
        d.jumpTo<game::BalloonRange>();
    }
    void rangeStarted()
    {
        range();
        d.click("Command1");
    }
    void miss(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            d.clickAt(300, 3000); // the wall left of the first lane
    }
    void pop()
    {
        const int lane = d.get<game::BalloonRange>().state().lane;
        ASSERT_TRUE(p.clickVisiblePart("com1", lane)) << "no balloon to click";
    }
    void raiseAndPop(int n)
    {
        for (int i = 0; i < n; ++i) {
            d.tick("Timer1");
            pop();
        }
    }

    // --- The field battle: enemies in the second lane; from 1720 the gun both downs them and takes their
    // bullets.
    void field(int surrender = 20)
    {
        d.run().playerName = "山田";
        d.random().script({drawOf(1, 6), drawOf(surrender - 3, 30)});
        d.jumpTo<game::FirstBriefing>();
        d.game().show(d.get<game::FieldBattle>());
        for (int n = 0; n < 5; ++n)
            d.click("Command1");
        d.click("Label5"); // スタート
        d.key(Qt::Key_Left);
        ASSERT_EQ(d.image("i")->left(), 1720);
    }
    int remaining() { return d.caption("ato").toInt(); }
    // An enemy shows (and fires), the shot downs him, his window closes with the next one due in the same lane.
    void downOne()
    {
        d.tick("Timer1");
        d.key(Qt::Key_Up);
        d.tick("Timer2", 10);
        d.random().script({drawOf(1, 6)});
        d.tick("Timer1");
    }
    void hitOnce()
    {
        d.tick("Timer1");
        d.tick("Timer3", 11);
        d.random().script({drawOf(1, 6)});
        d.tick("Timer1");
    }
    // The allies' support until fewer than `below` are left (no shot tick, so no surrender test).
    void supportUntil(int below)
    {
        while (remaining() >= below)
            ASSERT_EQ(d.tick("Timer5"), 1);
    }

    // --- The gunfight, with 15 kills to win
    game::Gunfight::State gunfight() { return d.get<game::Gunfight>().state(); }
    void fight()
    {
        d.run().playerName = "山田";
        p.steerGunfightTarget(15);
        d.jumpTo<game::Gunfight>();
        for (int i = 0; i < 16; ++i)
            d.click("Command2");
        d.click("Command1"); // スタート
    }
    void untilFired()
    {
        for (int i = 0; i < 200 && !gunfight().bulletFalling; ++i)
            d.tick("Timer1");
        ASSERT_TRUE(gunfight().bulletFalling);
    }
    void untilBulletGone()
    {
        for (int i = 0; i < 50 && gunfight().bulletFalling; ++i)
            d.tick("Timer2");
        ASSERT_FALSE(gunfight().bulletFalling);
    }
    void shootEnemy() { ASSERT_TRUE(p.clickVisiblePart("Image7")) << "nothing of him shows"; }
    void kill(int n)
    {
        for (int i = 0; i < n; ++i) {
            d.tick("Timer1");
            shootEnemy();
        }
    }

    // --- The boss duel
    void duel()
    {
        d.run().playerName = "山田";
        d.jumpTo<game::BossDuel>();
        d.click("Command1"); // スタート
    }
    enum Word { Right = 0, Left = 1, Down = 2, Shoot = 3 };
    void word(Word w)
    {
        d.random().script({int(w) / 4.0 + 0.01});
        d.tick("Timer1");
        ASSERT_TRUE(d.visible("Label1"));
    }
    void shootTheBoss(int n)
    {
        for (int i = 0; i < n; ++i) {
            word(Shoot);
            d.key(Qt::Key_Up);
            d.tick("Timer1");
        }
    }
};

struct Case {
    const char* name;
    std::function<void(Game&)> before; // what it asks for on the way is not counted
    std::function<void(Game&)> event;
    std::vector<Cue> plays;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

const Sound kClick = Sound::Click;

// clang-format off
const Case kCases[] = {
    // Buttons
    {"ASceneOkClicks", [](Game& g) { g.d.jumpTo<game::ExamBriefing>(); }, [](Game& g) { g.d.click("Command1"); }, {{kClick}}},
    {"TheRangesStartIsAButtonToo", [](Game& g) { g.range(); }, [](Game& g) { g.d.click("Command1"); }, {{kClick}}},
    // The balloon range
    {"RangeMiss", [](Game& g) { g.rangeStarted(); }, [](Game& g) { g.miss(); }, {{Sound::RangeShot}}},
    {"RangeMissBeforeTheStart", [](Game& g) { g.range(); }, [](Game& g) { g.miss(); }, {{Sound::RangeShot}}},
    {"RangePop", [](Game& g) { g.rangeStarted(); g.d.tick("Timer1"); }, [](Game& g) { g.pop(); }, {{Sound::RangeShot}, {Sound::BalloonPop}}},
    {"RangeFifteenthPopEndsIt", [](Game& g) { g.rangeStarted(); g.raiseAndPop(14); g.d.tick("Timer1"); }, [](Game& g) { g.pop(); }, {{Sound::RangeShot}, {Sound::BalloonPop}, {Sound::RangeOver}}},
    {"RangeFifteenthPopWithTheLastShotEndsItOnce", [](Game& g) { g.rangeStarted(); g.miss(15); g.raiseAndPop(14); g.d.tick("Timer1"); }, [](Game& g) { g.pop(); }, {{Sound::RangeShot}, {Sound::BalloonPop}, {Sound::RangeOver}}},
    {"RangeThirtiethShotAMissRunsOut", [](Game& g) { g.range(); g.miss(29); }, [](Game& g) { g.miss(); }, {{Sound::RangeShot}, {Sound::OutOfAmmo}}},
    {"RangeMissesPastTheEndOnlyShoot", [](Game& g) { g.range(); g.miss(30); }, [](Game& g) { g.miss(3); }, {{Sound::RangeShot}, {Sound::RangeShot}, {Sound::RangeShot}}},
    {"RangeMissesAfterAPassRunTheShotsOut", [](Game& g) { g.rangeStarted(); g.raiseAndPop(15); g.miss(14); }, [](Game& g) { g.miss(); }, {{Sound::RangeShot}, {Sound::OutOfAmmo}}},
    {"RangeTheLastBalloonEscaping", [](Game& g) { g.rangeStarted(); g.d.tick("Timer1", 19 * 17); }, [](Game& g) { g.d.tick("Timer1", 17); }, {{Sound::RangeOver}}},
    {"RangeRisingBalloonsAreSilent", [](Game& g) { g.rangeStarted(); }, [](Game& g) { g.d.tick("Timer1", 40); }, {}},
    // The field battle
    {"FieldShot", [](Game& g) { g.field(); }, [](Game& g) { g.d.key(Qt::Key_Up); }, {{Sound::RifleShot}}},
    {"FieldHeldKeyRepeatsBeforeTheShotLeaves", [](Game& g) { g.field(); g.d.keyDown(Qt::Key_Up); }, [](Game& g) { for (int i = 0; i < 3; ++i) g.d.keyDown(Qt::Key_Up, true); }, {}},
    {"FieldShotAgainOnceTheFirstHasLeft", [](Game& g) { g.field(); g.d.key(Qt::Key_Up); g.d.tick("Timer2"); }, [](Game& g) { g.d.key(Qt::Key_Up); }, {{Sound::RifleShot}}},
    {"FieldEnemyShowsAndFires", [](Game& g) { g.field(); }, [](Game& g) { g.d.tick("Timer1"); }, {{Sound::EnemyShot}}},
    {"FieldEnemyWithdrawsSilently", [](Game& g) { g.field(); g.d.tick("Timer1"); }, [](Game& g) { g.d.tick("Timer1"); }, {}},
    {"FieldKill", [](Game& g) { g.field(); g.d.tick("Timer1"); g.d.key(Qt::Key_Up); }, [](Game& g) { g.d.tick("Timer2", 10); }, {{Sound::EnemyDown}}},
    {"FieldHit", [](Game& g) { g.field(); g.d.tick("Timer1"); }, [](Game& g) { g.d.tick("Timer3", 11); }, {{Sound::PlayerHit}}},
    {"FieldThirdHitFalls", [](Game& g) { g.field(); g.hitOnce(); g.hitOnce(); g.d.tick("Timer1"); }, [](Game& g) { g.d.tick("Timer3", 11); }, {{Sound::PlayerHit}, {Sound::Defeat}}},
    {"FieldNoShotOnceFallen", [](Game& g) { g.field(); g.hitOnce(); g.hitOnce(); g.hitOnce(); }, [](Game& g) { g.d.key(Qt::Key_Up); }, {}},
    {"FieldAirAttackAsItsNoticeShows", [](Game& g) { g.field(3); g.supportUntil(200); g.downOne(); }, [](Game& g) { g.d.tick("Timer5"); }, {{Sound::AirAttack}}},
    {"FieldAirAttackOnceOnly", [](Game& g) { g.field(3); g.supportUntil(200); g.downOne(); g.d.tick("Timer5"); g.downOne(); }, [](Game& g) { g.d.tick("Timer5", 5); }, {}},
    {"FieldSurrenderThenTheFanfare", [](Game& g) { g.field(20); g.supportUntil(21); }, [](Game& g) { g.d.tick("Timer2"); }, {{Sound::Surrender}, {Sound::Victory, 1300}}},
    {"FieldNoShotAfterTheSurrender", [](Game& g) { g.field(20); g.supportUntil(21); g.d.tick("Timer2"); }, [](Game& g) { g.d.key(Qt::Key_Up); }, {}},
    // The gunfight
    {"GunfightEnemyFires", [](Game& g) { g.fight(); }, [](Game& g) { g.untilFired(); }, {{Sound::EnemyShot}}},
    {"GunfightNoSecondShotWhileHisBulletFalls", [](Game& g) { g.fight(); g.untilFired(); }, [](Game& g) { g.d.tick("Timer1", 12); }, {}},
    {"GunfightHit", [](Game& g) { g.fight(); g.untilFired(); }, [](Game& g) { g.untilBulletGone(); }, {{Sound::PlayerHit}}},
    {"GunfightDuckedTheBulletPassesSilently", [](Game& g) { g.fight(); g.untilFired(); g.d.keyDown(Qt::Key_Down); }, [](Game& g) { g.untilBulletGone(); }, {}},
    {"GunfightDuck", [](Game& g) { g.fight(); }, [](Game& g) { g.d.keyDown(Qt::Key_Down); }, {{Sound::RockRaised}}},
    {"GunfightHeldDuckRepeatsSilently", [](Game& g) { g.fight(); g.d.keyDown(Qt::Key_Down); }, [](Game& g) { for (int i = 0; i < 3; ++i) g.d.keyDown(Qt::Key_Down, true); }, {}},
    {"GunfightDuckAgainAfterStandingUp", [](Game& g) { g.fight(); g.d.keyDown(Qt::Key_Down); g.d.keyUp(Qt::Key_Down); }, [](Game& g) { g.d.keyDown(Qt::Key_Down); }, {{Sound::RockRaised}}},
    {"GunfightKill", [](Game& g) { g.fight(); g.d.tick("Timer1"); }, [](Game& g) { g.shootEnemy(); }, {{Sound::PistolShot}, {Sound::EnemyDown}}},
    {"GunfightTheDownedCountsNothingAndIsSilent", [](Game& g) { g.fight(); g.kill(1); }, [](Game& g) { g.shootEnemy(); }, {}},
    {"GunfightTheWinningKill", [](Game& g) { g.fight(); g.kill(14); g.d.tick("Timer1"); }, [](Game& g) { g.shootEnemy(); }, {{Sound::PistolShot}, {Sound::EnemyDown}, {Sound::Victory}}},
    {"GunfightTheLastLife", [](Game& g) { g.fight(); for (int i = 0; i < 9; ++i) { g.untilFired(); g.untilBulletGone(); } g.untilFired(); }, [](Game& g) { g.untilBulletGone(); }, {{Sound::PlayerHit}, {Sound::Defeat}}},
    // The boss duel
    {"DuelWordShown", [](Game& g) { g.duel(); }, [](Game& g) { g.word(Game::Right); }, {{Sound::Prompt}}},
    {"DuelWordHidden", [](Game& g) { g.duel(); g.word(Game::Right); g.d.key(Qt::Key_Right); }, [](Game& g) { g.d.tick("Timer1"); }, {}},
    {"DuelRightDodge", [](Game& g) { g.duel(); g.word(Game::Right); }, [](Game& g) { g.d.key(Qt::Key_Right); }, {{Sound::RightAnswer}}},
    {"DuelShot", [](Game& g) { g.duel(); g.word(Game::Shoot); }, [](Game& g) { g.d.key(Qt::Key_Up); }, {{Sound::RightAnswer}}},
    {"DuelWrongArrow", [](Game& g) { g.duel(); g.word(Game::Down); }, [](Game& g) { g.d.key(Qt::Key_Left); }, {{Sound::WrongAnswer}}},
    {"DuelAnotherKeyIsSilent", [](Game& g) { g.duel(); g.word(Game::Down); }, [](Game& g) { g.d.key(Qt::Key_A); }, {}},
    {"DuelMissedWord", [](Game& g) { g.duel(); g.word(Game::Left); }, [](Game& g) { g.d.tick("Timer1"); }, {{Sound::WrongAnswer}}},
    {"DuelKeysBetweenWordsAreSilent", [](Game& g) { g.duel(); g.word(Game::Left); g.d.key(Qt::Key_Left); g.d.tick("Timer1"); }, [](Game& g) { g.d.key(Qt::Key_Up); g.d.key(Qt::Key_Left); }, {}},
    {"DuelWon", [](Game& g) { g.duel(); g.shootTheBoss(10); g.word(Game::Shoot); g.d.key(Qt::Key_Up); }, [](Game& g) { g.d.tick("Timer1"); }, {{Sound::Victory}}},
    {"DuelLost", [](Game& g) { g.duel(); for (int i = 0; i < 10; ++i) { g.word(Game::Left); g.d.tick("Timer1"); } g.word(Game::Left); }, [](Game& g) { g.d.tick("Timer1"); }, {{Sound::WrongAnswer}, {Sound::Defeat}}},
    // Game over
    {"GameOverTheSheetFalls", [](Game&) {}, [](Game& g) { g.d.jumpTo<game::GameOver>(); }, {{Sound::SheetFall}}},
    {"GameOverItsFallIsOneSound", [](Game& g) { g.d.jumpTo<game::GameOver>(); }, [](Game& g) { g.d.tick("Timer1", 30); }, {}},
};
// clang-format on

class EachEvent : public testing::TestWithParam<Case> {};

TEST_P(EachEvent, PlaysItsEffectAndNothingElse)
{
    const Case& c = GetParam();
    Game g;
    c.before(g);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    g.asked.commands.clear();
    c.event(g);
    EXPECT_EQ(g.asked.plays(), c.plays);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EachEvent, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// The rumble comes in low with the explosion, builds over the whole stage, and goes with the screen; one
// blast, as the blast's picture replaces the town.
TEST(Explosion, TheRumbleBuildsAndGoesWithTheScreenAndTheBlastComesWithItsPicture)
{
    Game g;
    g.d.jumpTo<game::Escape>();
    g.asked.commands.clear();
    g.d.game().show(g.d.get<game::Explosion>());
    test::Driver::flush();
    const std::vector<Command> load = g.asked.commands;
    ASSERT_EQ(load.size(), 2u);
    EXPECT_EQ(load[0].kind, Command::Play);
    EXPECT_EQ(load[0].sound, Sound::Rumble);
    EXPECT_TRUE(load[0].loop);
    EXPECT_NEAR(load[0].gain, 0.15f, 0.05f);
    const audio::Voice rumble = load[0].voice;
    EXPECT_EQ(load[1].kind, Command::Fade);
    EXPECT_EQ(load[1].voice, rumble);
    EXPECT_EQ(load[1].gain, 1.0f);
    EXPECT_EQ(load[1].frames, 18 * audio::kOutputRate);

    g.asked.commands.clear();
    for (int tick = 1; tick <= 184; ++tick) {
        ASSERT_EQ(g.d.tick("Timer1"), 1);
        const std::vector<Cue> plays = g.asked.plays();
        g.asked.commands.clear();
        if (tick == 138) // the tick that shows the blast
            EXPECT_EQ(plays, (std::vector<Cue>{{Sound::Blast}}));
        else
            EXPECT_EQ(plays, std::vector<Cue>{}) << "tick " << tick;
    }
    EXPECT_EQ(g.d.tick("Timer1"), 1); // on to the assessment
    ASSERT_EQ(g.d.currentName(), "ending");
    ASSERT_EQ(g.asked.commands.size(), 1u);
    EXPECT_EQ(g.asked.commands[0].kind, Command::Stop);
    EXPECT_EQ(g.asked.commands[0].voice, rumble);
    EXPECT_GE(g.asked.commands[0].frames, audio::kOutputRate / 20) << "let go, not cut";
    EXPECT_LE(g.asked.commands[0].frames, audio::kOutputRate / 2);
}

TEST(Explosion, ClosingTheWindowStopsTheRumbleToo)
{
    Game g;
    g.d.jumpTo<game::Escape>();
    g.d.game().show(g.d.get<game::Explosion>());
    test::Driver::flush();
    const audio::Voice rumble = g.asked.commands.at(0).voice;
    g.d.tick("Timer1", 100);
    g.asked.commands.clear();
    g.d.closeWindow();
    ASSERT_TRUE(g.d.ended());
    ASSERT_EQ(g.asked.commands.size(), 1u);
    EXPECT_EQ(g.asked.commands[0].kind, Command::Stop);
    EXPECT_EQ(g.asked.commands[0].voice, rumble);
}

// Every scene played through: the steps whose line is a sound play it as the line shows, the line as it
// was; every other step plays no more than its OK's click.
TEST(Scenes, TheSoundLinesPlayTheirSoundAsTheyShow)
{
    struct Line {
        QString scene;
        int step;
        Sound sound;
        QString line; // what one of the two lines holds
    };
    // clang-format off
    const std::vector<Line> lines = {
        {"talk4",   24, Sound::RadioCut,     "ブツッ（無線の切れる音）"},
        {"talk4",   27, Sound::DoorKicked,   "ドガッ！（ドアを蹴破る音）"},
        {"talk4",   28, Sound::GunfireBurst, "　ダダダダダダダッ！！"},
        {"talk4",   32, Sound::Gunshot,      "パーン！"},
        {"talk4",   43, Sound::Gunshot,      "バキューン！"},
        {"clear",   22, Sound::Knock,        "（コンコン）"},
        {"ending2", 5,  Sound::Knock,        "（コンコン）"},
    };
    // clang-format on
    std::map<std::pair<QString, int>, Sound> heard;
    std::set<QString> played;
    for (const test::Edge* way : test::sceneWays()) {
        SCOPED_TRACE(scenetest::trace(*way));
        Game g;
        scenetest::arrive(g.d, *way);
        played.insert(way->from);
        for (int guard = 0; guard < 80; ++guard) {
            g.asked.commands.clear();
            g.d.click(scenetest::okOf(g.d));
            if (g.d.currentName() != way->from)
                break;
            std::vector<Cue> plays = g.asked.plays();
            ASSERT_FALSE(plays.empty());
            EXPECT_EQ(plays.front(), Cue{kClick}) << "the OK";
            plays.erase(plays.begin());
            const int step = scenetest::sceneOf(g.d).step;
            ASSERT_LE(plays.size(), 1u) << "step " << step;
            if (plays.empty())
                continue;
            heard[{way->from, step}] = plays.front().sound;
            const auto it = std::find_if(lines.begin(), lines.end(),
                                         [&](const Line& l) { return l.scene == way->from && l.step == step; });
            ASSERT_NE(it, lines.end()) << way->from.toStdString() << " step " << step << " plays "
                                       << audio::effect(plays.front().sound).name;
            EXPECT_TRUE(g.d.caption("Label2") == it->line || g.d.caption("Label3") == it->line)
                << "the line stays as it is";
        }
    }
    for (const Line& l : lines) {
        ASSERT_TRUE(played.contains(l.scene)) << l.scene.toStdString();
        const auto it = heard.find({l.scene, l.step});
        ASSERT_NE(it, heard.end()) << l.scene.toStdString() << " step " << l.step << " plays nothing";
        EXPECT_EQ(it->second, l.sound) << l.scene.toStdString() << " step " << l.step;
    }
}

// The winning route, start to end, with the game's own device kept to a sound server that is not there:
// the device never opens, nothing waits for it, and every hook along the way still asks for its sound.
TEST(NoSoundServer, TheWinningRoutePlaysThroughAskingForEverySoundOnTheWay)
{
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    std::set<Sound> asked;
    {
        audio::Audio sound({.remember = false, .tap = [&asked](const Command& c) {
                                if (c.kind == Command::Play)
                                    asked.insert(c.sound);
                            }});
        audio::setCurrent(&sound);
        test::Driver d;
        test::Playthrough p{d};
        EXPECT_EQ(p.clickThroughScene(), 5);
        p.startGame();
        p.enlist("山田", 0);
        EXPECT_EQ(p.clickThroughScene(), 11);
        p.passExam();
        EXPECT_EQ(p.clickThroughScene(), 26);
        p.requestEquipment();
        EXPECT_EQ(p.clickThroughScene(), 18);
        p.winFieldBattle({.kills = 3, .hits = 1});
        EXPECT_EQ(p.clickThroughScene(), 18);
        p.steerGunfightTarget(15);
        EXPECT_EQ(p.clickThroughScene(), 25);
        p.winGunfight();
        EXPECT_EQ(p.clickThroughScene(), 44);
        p.winDuel();
        EXPECT_EQ(p.clickThroughScene(), 13);
        p.watchExplosion();
        EXPECT_EQ(p.clickThroughScene(), 14);
        EXPECT_EQ(p.clickThroughScene(), 14);
        p.watchStaffRoll();
        p.click("Command1");
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(p.trail().size(), 19);
        EXPECT_FALSE(sound.live());
        audio::setCurrent(nullptr);
    }
    if (previous.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previous);
    // All but the range's out-of-ammo, the losses, wrong answers, the game over's sheet, and the air attack
    // and the rock, which this way of winning does not come to.
    for (const Sound s : {Sound::Click,      Sound::RangeShot,  Sound::BalloonPop,   Sound::RangeOver, Sound::RifleShot,
                          Sound::EnemyShot,  Sound::EnemyDown,  Sound::PlayerHit,    Sound::Surrender, Sound::Victory,
                          Sound::PistolShot, Sound::Prompt,     Sound::RightAnswer,  Sound::Blast,     Sound::Rumble,
                          Sound::Knock,      Sound::DoorKicked, Sound::GunfireBurst, Sound::Gunshot,   Sound::RadioCut})
        EXPECT_TRUE(asked.contains(s)) << audio::effect(s).name;
}

} // namespace
