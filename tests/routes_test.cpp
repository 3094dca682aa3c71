// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games played through real clicks and keys in virtual time: both endings, the failed exam, losses
// continued and then won, the lost duel, and the close box on every screen. Each route follows the
// checkpoint and the running counts; the playthrough checks after every event that exactly one screen
// is loaded, and records the screens reached. The run's progress rules are also tried on their own.
#include "driver.h"
#include "graph.h"
#include "playthrough.h"

#include "enlistment/enlistment_application.h"
#include "game/cast.h"
#include "game/run.h"
#include "game/screen_table.h"
#include "runtime/language.h"
#include "stages/balloon_range.h"
#include "stages/field_battle.h"
#include "stages/gunfight.h"
#include "stages/boss_duel.h"

#include <QCoreApplication>
#include <array>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace {

using game::Checkpoint;

// Seven of the widest characters of either edition: every screen must show the name whole.
QString widestName(rt::Language edition)
{
    return edition == rt::Language::Japanese ? QStringLiteral("長谷川健太郎子") : QStringLiteral("WWWWWWW");
}

} // namespace

namespace rt {
// The edition by name in test names and failure messages.
inline void PrintTo(Language l, std::ostream* os) { *os << languageCode(l).toStdString(); }
} // namespace rt

namespace {

// The edition a route is played in, chosen before its first screen loads; the tests' own after it.
struct Edition {
    explicit Edition(rt::Language language) { rt::useLanguage(language); }
    ~Edition() { rt::useLanguage(rt::Language::Japanese); }
    Edition(const Edition&) = delete;
    Edition& operator=(const Edition&) = delete;
};

struct Counts {
    int kills, hits;
    bool operator==(const Counts&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Counts& c)
    {
        return os << c.kills << " kills, " << c.hits << " hits";
    }
};

// Each route is played in both editions: the caption-fit check after every event holds for both, and the
// English one shows no Japanese but the player's name.
struct Route : ::testing::TestWithParam<rt::Language> {
    Edition edition{GetParam()};
    const QString kWidestName = widestName(GetParam());
    test::Driver d;
    test::Playthrough p{d};

    Counts field() { return {d.run().fieldBattle.kills, d.run().fieldBattle.hits}; }
    Counts gunfight() { return {d.run().withGunfight.kills, d.run().withGunfight.hits}; }
    Counts duel() { return {d.run().withDuel.kills, d.run().withDuel.hits}; }

    // The prologue, the title and the application, on to the exam briefing.
    void enlist()
    {
        EXPECT_EQ(p.clickThroughScene(), 5); // Form1
        p.startGame();
        p.enlist(kWidestName, 2);
        EXPECT_EQ(d.run().playerName, kWidestName);
        EXPECT_EQ(d.run().face, 2);
        ASSERT_EQ(p.screen(), "talk");
    }
    // On to the first mission briefing: the exam passed and the equipment requested.
    void passTheExam()
    {
        enlist();
        EXPECT_EQ(p.clickThroughScene(), 11); // talk
        EXPECT_EQ(p.checkpoint(), Checkpoint::Exam);
        p.passExam();
        EXPECT_EQ(p.clickThroughScene(), 26); // talk2
        p.requestEquipment();
        ASSERT_EQ(p.screen(), "talk3");
    }
    // A mission briefing's clicks; its last loads the stage.
    void briefing(int clicks, Checkpoint checkpoint)
    {
        EXPECT_EQ(p.clickThroughScene(), clicks);
        EXPECT_EQ(p.checkpoint(), checkpoint) << "on arrival at " << p.screen().toStdString();
    }
    // From the field battle's return to the boss duel, with the gunfight's hidden target steered.
    void toTheDuel(int target)
    {
        EXPECT_EQ(p.clickThroughScene(), 18); // Form8
        p.steerGunfightTarget(target);
        briefing(25, Checkpoint::Gunfight); // mission2
        EXPECT_EQ(gunfight(), field()) << "the gunfight starts from the field battle's totals";
        p.winGunfight();
        EXPECT_EQ(p.clickThroughScene(), 44); // talk4
        EXPECT_EQ(duel(), gunfight());
    }
    // From the won duel to the assessment's choice.
    void escapeAndReport()
    {
        EXPECT_EQ(p.clickThroughScene(), 13); // dasshutsu
        EXPECT_EQ(p.checkpoint(), Checkpoint::Endgame);
        p.watchExplosion();
        EXPECT_EQ(p.clickThroughScene(), 14); // ending
    }
    // The game over: which buttons it offers at which checkpoint.
    void expectGameOver(Checkpoint checkpoint, bool offersContinue)
    {
        ASSERT_EQ(p.screen(), "Form2");
        EXPECT_EQ(p.checkpoint(), checkpoint);
        p.waitForGameOver();
        EXPECT_EQ(d.visible("Command2"), offersContinue);
        EXPECT_EQ(d.visible("Command3"), offersContinue);
        EXPECT_EQ(d.visible("Command1"), !offersContinue) << "the middle 終了 stands alone";
    }
};

const QStringList kToTheFirstMission = {"Form1", "start", "Form3", "talk", "game", "talk2", "Form7", "talk3", "game2"};
const QStringList kToTheAssessment = {"Form8", "mission2", "game3", "talk4", "lasbos", "dasshutsu", "boom", "ending"};

TEST_P(Route, TheGoodEndingRunsFromThePrologueToTheStaffRollWhoseEndButtonEndsTheGame)
{
    // The profile written on the application is read on every later screen: the face in every scene's
    // left slot, the name in every stage's name label.
    const std::map<QString, QString> nameLabels = {
        {"game", "Label2"}, {"game2", "name1"}, {"game3", "Label5"}, {"lasbos", "Label2"}};
    QStringList checked;
    p.onArrival = [&](const QString& screen) {
        if (d.run().playerName.isEmpty())
            return; // not enlisted yet
        if (nameLabels.contains(screen)) {
            EXPECT_EQ(d.caption(nameLabels.at(screen)), kWidestName) << screen.toStdString();
            checked << screen;
        } else if (d.current().control("Image6")) { // a scene: the three faces in store
            EXPECT_EQ(d.image("Image1")->picture().name, "faces/face3.gif") << screen.toStdString();
            checked << screen;
        }
    };
    passTheExam();
    briefing(18, Checkpoint::FieldBattle); // talk3
    p.winFieldBattle({.kills = 3, .hits = 1});
    EXPECT_EQ(field(), (Counts{3, 1}));
    toTheDuel(15);
    EXPECT_EQ(gunfight(), (Counts{18, 1}));
    p.winDuel();
    EXPECT_EQ(duel(), (Counts{29, 1})) << "28 is above the line";
    escapeAndReport();
    EXPECT_EQ(p.clickThroughScene(), 14); // clear
    p.watchStaffRoll();
    EXPECT_EQ(d.caption("Command1"), QCoreApplication::translate("StaffRoll", "終わり"));
    p.click("Command1");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(p.trail(), (kToTheFirstMission + kToTheAssessment + QStringList{"clear", "endroll"}));
    EXPECT_EQ(checked,
              (QStringList{"talk", "game", "talk2", "talk3", "game2", "Form8", "mission2", "game3", "talk4", "lasbos",
                           "dasshutsu", "ending", "clear"}));
}

TEST_P(Route, TheBadEndingOneWrongAnswerShortLeadsToAGameOverWithOnlyQuit)
{
    passTheExam();
    briefing(18, Checkpoint::FieldBattle);
    p.winFieldBattle({.kills = 3, .hits = 1});
    toTheDuel(15);
    p.winDuel(1);
    EXPECT_EQ(duel(), (Counts{29, 2})) << "27 is not above the line";
    escapeAndReport();
    EXPECT_EQ(p.clickThroughScene(), 22); // ending2
    expectGameOver(Checkpoint::Endgame, false);
    p.quitGame();
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(p.trail(), (kToTheFirstMission + kToTheAssessment + QStringList{"ending2", "Form2"}));
}

TEST_P(Route, AFailedExamEndsInAGameOverWithOnlyQuit)
{
    enlist();
    EXPECT_EQ(p.clickThroughScene(), 11); // talk
    p.failExam();
    EXPECT_EQ(p.clickThroughScene(), 6); // gaov2
    expectGameOver(Checkpoint::Exam, false);
    p.quitGame();
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(p.trail(), (QStringList{"Form1", "start", "Form3", "talk", "game", "gaov2", "Form2"}));
}

TEST_P(Route, LostFieldBattlesContinueFromTheBriefingAndTheirCountsWeighInTheAssessment)
{
    passTheExam();
    briefing(18, Checkpoint::FieldBattle);
    p.loseFieldBattle(1);
    EXPECT_EQ(field(), (Counts{1, 3}));
    expectGameOver(Checkpoint::FieldBattle, true);
    p.continueGame();
    ASSERT_EQ(p.screen(), "talk3");
    EXPECT_EQ(p.checkpoint(), Checkpoint::Exam);
    briefing(18, Checkpoint::FieldBattle);
    p.loseFieldBattle();
    EXPECT_EQ(field(), (Counts{1, 6}));
    expectGameOver(Checkpoint::FieldBattle, true);
    p.continueGame();
    EXPECT_EQ(p.checkpoint(), Checkpoint::Exam);
    briefing(18, Checkpoint::FieldBattle);
    p.winFieldBattle({.kills = 4});
    EXPECT_EQ(field(), (Counts{5, 6}));
    toTheDuel(15);
    p.winDuel();
    // The winning visit alone would make 4 + 15 + 11 = 30; the lost ones bring it down to 25.
    EXPECT_EQ(duel(), (Counts{31, 6}));
    escapeAndReport();
    EXPECT_EQ(p.clickThroughScene(), 22); // ending2
    expectGameOver(Checkpoint::Endgame, false);
    EXPECT_EQ(p.trail(),
              (kToTheFirstMission + QStringList{"Form2", "talk3", "game2", "Form2", "talk3", "game2"} + kToTheAssessment
               + QStringList{"ending2", "Form2"}));
}

TEST_P(Route, ALostGunfightContinuesFromTheSecondBriefingAndStartsAgainFromTheFieldTotals)
{
    passTheExam();
    briefing(18, Checkpoint::FieldBattle);
    p.winFieldBattle({.kills = 4});
    EXPECT_EQ(field(), (Counts{4, 0}));
    EXPECT_EQ(p.clickThroughScene(), 18); // Form8
    p.steerGunfightTarget(24);
    briefing(25, Checkpoint::Gunfight); // mission2
    p.loseGunfight(3);
    EXPECT_EQ(gunfight(), (Counts{7, 10}));
    expectGameOver(Checkpoint::Gunfight, true);
    p.continueGame();
    ASSERT_EQ(p.screen(), "mission2");
    EXPECT_EQ(p.checkpoint(), Checkpoint::FieldBattle);
    p.steerGunfightTarget(15);
    briefing(25, Checkpoint::Gunfight);
    EXPECT_EQ(gunfight(), (Counts{4, 0})) << "the lost attempt does not count";
    p.winGunfight(2);
    EXPECT_EQ(gunfight(), (Counts{19, 2}));
    EXPECT_EQ(p.clickThroughScene(), 44); // talk4
    p.winDuel();
    EXPECT_EQ(duel(), (Counts{30, 2}));
    escapeAndReport();
    EXPECT_EQ(p.clickThroughScene(), 14); // clear
    p.watchStaffRoll();
    p.click("Command1");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(p.trail(),
              (kToTheFirstMission + QStringList{"Form8", "mission2", "game3", "Form2", "mission2", "game3"}
               + kToTheAssessment.mid(3) + QStringList{"clear", "endroll"}));
}

// Both continued stages lost once, then played to the end. The lost field battle stays in the record and the
// lost gunfight leaves it: 28 is above the line, where the lost field battle left out (+2) would make 26 and
// the lost gunfight kept in (3 kills, 10 hits) 21, both bad endings. The gunfight played again starts afresh.
TEST_P(Route, FieldBattleLostThenGunfightLostEachContinuedToTheGoodEnding)
{
    passTheExam();
    briefing(18, Checkpoint::FieldBattle);
    p.loseFieldBattle(5);
    EXPECT_EQ(field(), (Counts{5, 3}));
    expectGameOver(Checkpoint::FieldBattle, true);
    p.continueGame();
    ASSERT_EQ(p.screen(), "talk3");
    EXPECT_EQ(p.checkpoint(), Checkpoint::Exam);
    EXPECT_EQ(field(), (Counts{5, 3})) << "the lost battle's counts stay";
    EXPECT_EQ(gunfight(), (Counts{0, 0}));
    EXPECT_EQ(duel(), (Counts{0, 0}));
    briefing(18, Checkpoint::FieldBattle);
    p.winFieldBattle({.kills = 1, .hits = 1});
    EXPECT_EQ(field(), (Counts{6, 4}));

    EXPECT_EQ(p.clickThroughScene(), 18); // Form8
    p.steerGunfightTarget(24);
    briefing(25, Checkpoint::Gunfight); // mission2
    EXPECT_EQ(gunfight(), (Counts{6, 4}));
    p.loseGunfight(3);
    EXPECT_EQ(gunfight(), (Counts{9, 14}));
    const game::Gunfight::State lost = d.get<game::Gunfight>().state();
    EXPECT_EQ((std::tuple{lost.target, lost.leg, lost.talkStep}), (std::tuple{24, 10, 16}));
    expectGameOver(Checkpoint::Gunfight, true);
    p.continueGame();
    ASSERT_EQ(p.screen(), "mission2");
    EXPECT_EQ(p.checkpoint(), Checkpoint::FieldBattle);
    EXPECT_EQ(field(), (Counts{6, 4}));
    EXPECT_EQ(duel(), (Counts{0, 0}));

    p.steerGunfightTarget(15);
    briefing(25, Checkpoint::Gunfight);
    ASSERT_EQ(p.screen(), "game3");
    EXPECT_EQ(gunfight(), (Counts{6, 4})) << "from the field battle's totals again";
    // What the player sees: the coach's first line, full HP, nothing shot, the enemy not yet up.
    EXPECT_EQ(d.caption("Label3"), "10");
    EXPECT_EQ(d.caption("Label7"), "0");
    EXPECT_EQ(d.caption("Label5"), kWidestName);
    EXPECT_EQ(d.caption("Label11"), QString(cast::coach));
    EXPECT_EQ(d.caption("Label8"), QCoreApplication::translate("Gunfight", "よし、着いたぞ。"));
    for (const char* shown : {"Label8", "Label11", "Image10", "Command2", "Image2", "Image3", "Image4"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    for (const char* hidden : {"Command1", "Command3", "Image7", "Image8", "Image11", "Image12"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    const rt::Image* enemy = d.image("Image7");
    EXPECT_EQ((std::array{enemy->left(), enemy->top(), enemy->width(), enemy->height()}),
              (std::array{3240, 3240, 540, 1650}));
    EXPECT_EQ(enemy->picture().name, "gunfight/enemy.gif");
    EXPECT_EQ(d.image("Image9")->top(), 5040) << "the rock lowered";
    const game::Gunfight::State fresh = d.get<game::Gunfight>().state();
    EXPECT_EQ((std::tuple{fresh.target, fresh.leg, fresh.talkStep, fresh.bulletFalling, fresh.enemyDown}),
              (std::tuple{15, 0, 0, false, false}));
    EXPECT_FALSE(d.timer("Timer1")->enabled());

    p.winGunfight();
    EXPECT_EQ(gunfight(), (Counts{21, 4}));
    EXPECT_EQ(p.clickThroughScene(), 44); // talk4
    EXPECT_EQ(duel(), gunfight());
    p.winDuel();
    EXPECT_EQ(duel(), (Counts{32, 4}));
    EXPECT_EQ(d.run().score(), 28);
    escapeAndReport();
    EXPECT_EQ(p.clickThroughScene(), 14); // clear
    p.watchStaffRoll();
    p.click("Command1");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(p.trail(),
              (kToTheFirstMission
               + QStringList{"Form2", "talk3", "game2", "Form8", "mission2", "game3", "Form2", "mission2", "game3"}
               + kToTheAssessment.mid(3) + QStringList{"clear", "endroll"}));
}

TEST_P(Route, ALostDuelEndsInAGameOverWithoutContinue)
{
    passTheExam();
    briefing(18, Checkpoint::FieldBattle);
    p.winFieldBattle({.kills = 1});
    toTheDuel(20);
    EXPECT_EQ(duel(), (Counts{21, 0}));
    p.loseDuel();
    EXPECT_EQ(duel(), (Counts{21, 11}));
    expectGameOver(Checkpoint::Endgame, false);
    p.quitGame();
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(p.trail(), (kToTheFirstMission + QStringList{"Form8", "mission2", "game3", "talk4", "lasbos", "Form2"}));
}

// The run's rules alone, from every checkpoint: Continue only after a lost field battle or gunfight, back to
// the briefing before it with the checkpoint one back, which the stage's arrival raises again; the tallies
// untouched.
INSTANTIATE_TEST_SUITE_P(Editions, Route, ::testing::Values(rt::Language::Japanese, rt::Language::English),
                         [](const ::testing::TestParamInfo<rt::Language>& edition) {
                             return edition.param == rt::Language::Japanese ? "Japanese" : "English";
                         });

TEST(RunRules, ContinueStepsBackToTheBriefingBeforeTheLostStage)
{
    using game::ScreenId;
    struct Row {
        Checkpoint at;
        std::optional<ScreenId> briefing, stage;
        Checkpoint after;
    };
    // clang-format off
    const Row rows[] = {
        {Checkpoint::Exam,        std::nullopt,              std::nullopt,          Checkpoint::Exam},
        {Checkpoint::FieldBattle, ScreenId::FirstBriefing,  ScreenId::FieldBattle, Checkpoint::Exam},
        {Checkpoint::Gunfight,    ScreenId::SecondBriefing, ScreenId::Gunfight,    Checkpoint::FieldBattle},
        {Checkpoint::Endgame,     std::nullopt,              std::nullopt,          Checkpoint::Endgame},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::PrintToString(r.at));
        game::Run run;
        run.checkpoint = r.at;
        run.fieldBattle = {1, 2};
        run.withGunfight = {3, 4};
        run.withDuel = {5, 6};
        EXPECT_EQ(run.continueOffered(), r.briefing.has_value());
        EXPECT_EQ(run.continueFrom(), r.briefing);
        EXPECT_EQ(run.checkpoint, r.after);
        EXPECT_EQ((std::array{run.fieldBattle.kills, run.fieldBattle.hits, run.withGunfight.kills,
                              run.withGunfight.hits, run.withDuel.kills, run.withDuel.hits}),
                  (std::array{1, 2, 3, 4, 5, 6}));
        if (!r.briefing)
            continue;
        run.arriveAt(*r.briefing);
        EXPECT_EQ(run.checkpoint, r.after) << "the briefing leaves it";
        run.arriveAt(*r.stage);
        EXPECT_EQ(run.checkpoint, r.at) << "the stage raises it to where it was";
    }
}

// What arriving at each screen does to the run, from every checkpoint: five screens change something, the
// other seventeen nothing.
TEST(RunRules, ArrivalsSetTheCheckpointAndCarryTheTallies)
{
    using game::ScreenId;
    using Pair = std::pair<int, int>;
    struct Row {
        std::optional<Checkpoint> checkpoint; // empty: as it was
        Pair gunfight, duel;                  // withGunfight and withDuel after; fieldBattle never changes
    };
    const Pair field{1, 2}, gunfight{3, 4}, duel{5, 6};
    // clang-format off
    const std::map<ScreenId, Row> changes = {
        {ScreenId::BalloonRange, {Checkpoint::Exam,        gunfight, duel}},
        {ScreenId::FieldBattle,  {Checkpoint::FieldBattle, gunfight, duel}},
        {ScreenId::Gunfight,     {Checkpoint::Gunfight,    field,    duel}},
        {ScreenId::BossDuel,     {std::nullopt,            gunfight, gunfight}},
        {ScreenId::Escape,       {Checkpoint::Endgame,     gunfight, duel}},
    };
    // clang-format on
    for (const game::ScreenEntry& screen : game::kScreens)
        for (Checkpoint from : {Checkpoint::Exam, Checkpoint::FieldBattle, Checkpoint::Gunfight, Checkpoint::Endgame}) {
            SCOPED_TRACE(std::string(screen.name) + " from " + testing::PrintToString(from));
            const auto it = changes.find(screen.id);
            const Row want = it != changes.end() ? it->second : Row{std::nullopt, gunfight, duel};
            game::Run run;
            run.checkpoint = from;
            run.fieldBattle = {field.first, field.second};
            run.withGunfight = {gunfight.first, gunfight.second};
            run.withDuel = {duel.first, duel.second};
            run.arriveAt(screen.id);
            EXPECT_EQ(run.checkpoint, want.checkpoint.value_or(from));
            EXPECT_EQ((Pair{run.fieldBattle.kills, run.fieldBattle.hits}), field);
            EXPECT_EQ((Pair{run.withGunfight.kills, run.withGunfight.hits}), want.gunfight);
            EXPECT_EQ((Pair{run.withDuel.kills, run.withDuel.hits}), want.duel);
        }
}

// What a player may be in the middle of when closing the window: the stages and sequences with their
// timers running.
const std::map<QString, std::function<void(test::Playthrough&)>> kInPlay = {
    {"game",
     [](test::Playthrough& p) {
         p.click("Command1");
         p.wait(1000);
     }},
    {"game2",
     [](test::Playthrough& p) {
         for (int i = 0; i < 5; ++i)
             p.click("Command1");
         p.click("Label5");
         p.wait(5000);
     }},
    {"game3",
     [](test::Playthrough& p) {
         for (int i = 0; i < 16; ++i)
             p.click("Command2");
         p.click("Command1");
         p.wait(1000);
     }},
    {"lasbos",
     [](test::Playthrough& p) {
         p.click("Command1");
         p.wait(500);
     }},
    {"boom", [](test::Playthrough& p) { p.wait(9000); }},
    {"endroll", [](test::Playthrough& p) { p.wait(12000); }},
    {"Form2", [](test::Playthrough& p) { p.wait(700); }},
};

// Each screen reached by the first way that leads to it in the screen graph, then closed on arrival and,
// where the screen has a clock, once more in the middle of play. Nothing runs after the close.
TEST(CloseBox, EndsTheGameOnEveryScreen)
{
    test::Driver all{1, false};
    for (const auto& [name, play] : kInPlay)
        EXPECT_NE(all.game().screen(name), nullptr) << name.toStdString();
    for (rt::Screen* s : all.game().screens()) {
        const QString name = s->name();
        if (name == "Form4") // empty, and nothing shows it
            continue;
        for (bool inPlay : {false, true}) {
            if (inPlay && !kInPlay.contains(name))
                continue;
            SCOPED_TRACE(name.toStdString() + (inPlay ? " in play" : " on arrival"));
            test::Driver d;
            test::Playthrough p{d};
            try {
                if (name != "Form1") {
                    const auto& graph = test::screenGraph();
                    const auto way =
                        std::find_if(graph.begin(), graph.end(), [&](const test::Edge& e) { return e.to == name; });
                    ASSERT_NE(way, graph.end());
                    test::take(p, *way);
                }
                ASSERT_EQ(p.screen(), name);
                if (inPlay)
                    kInPlay.at(name)(p);
                ASSERT_EQ(p.screen(), name);
                p.closeWindow();
                EXPECT_TRUE(d.ended());
                EXPECT_EQ(d.loadedNames(), QStringList{});
                p.wait(60000);
                EXPECT_EQ(d.loadedNames(), QStringList{}) << "nothing comes back after the end";
            } catch (const std::exception& ex) {
                ADD_FAILURE() << ex.what();
            }
        }
    }
}

} // namespace
