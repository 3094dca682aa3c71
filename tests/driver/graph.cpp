// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graph.h"

#include "scenes/scene_player.h"

#include <gtest/gtest.h>

namespace test {

namespace {

using game::Checkpoint;

using Take = std::function<void(Playthrough&)>;

// The returned step keeps only the pointer, not the text, so `control` must outlive it. String
// literals, as in the table below, do.
Take press(const char* control)
{
    return [control](Playthrough& p) { p.click(control); };
}

// Writes the checkpoint straight into the run. Some rows arrange a value that differs from the one
// they expect afterwards: `talk` starts from Endgame and should end at Exam, so a way that left
// the checkpoint untouched can be told from one that set it.
std::function<void(Driver&)> checkpointAt(game::Checkpoint value)
{
    return [value](Driver& d) { d.run().checkpoint = value; };
}

// Sets the two numbers the verdict is drawn from. With 30 kills, 2 hits give 28 and the good
// ending, while 3 hits give 27, which is not above the limit, and the other one.
std::function<void(Driver&)> record(int kills, int hits)
{
    return [kills, hits](Driver& d) {
        d.run().withDuel.kills = kills;
        d.run().withDuel.hits = hits;
    };
}

bool checkpointIs(const game::Run& r, Checkpoint c) { return r.checkpoint == c; }

// The game over offers Continue (and its own 終了) only after a lost field battle or gunfight.
bool continueOffered(const game::Run& r)
{
    return checkpointIs(r, Checkpoint::FieldBattle) || checkpointIs(r, Checkpoint::Gunfight);
}

// The assessment's verdict: kills minus hits above 27 is the good ending.
bool goodRecord(const game::Run& r) { return qint64(r.withDuel.kills) - r.withDuel.hits > 27; }

} // namespace

// Built on the first call and kept until the program ends, so references and pointers to its rows
// stay valid. An `OkClicks` or a callable in the fourth place picks the matching alternative of
// the variant.
const std::vector<Edge>& screenGraph()
{
    // clang-format off
    static const std::vector<Edge> edges = {
        {"Form1", "Command1 (OK), click 5", {}, OkClicks{5}, "start"},
        {"start", "Command1 (開始)", {}, press("Command1"), "Form3"},
        {"start", "Command2 (やめる)", {}, press("Command2"), ""},
        {"Form3", "Command4 (完了)", {}, press("Command4"), "talk"},
        {"talk", "Command1 (OK), click 11", checkpointAt(Checkpoint::Endgame), OkClicks{11, {1, 2, 3}}, "game", Checkpoint::Exam},
        {"game", "Command1 after the exam, failed", {}, [](Playthrough& p) { p.failExam(); }, "gaov2"},
        {"game", "Command1 after the exam, passed", {}, [](Playthrough& p) { p.passExam(); }, "talk2"},
        {"gaov2", "command1 (OK), click 6", {}, OkClicks{6, {1, 2, 3}}, "Form2"},
        {"talk2", "command1 (OK), click 26", {}, OkClicks{26, {1, 3, 4, 5}}, "Form7"}, // step 2 skips one
        {"Form7", "Command3 (完了)", {}, press("Command3"), "talk3"},
        {"talk3", "Command1 (OK), click 18", checkpointAt(Checkpoint::Exam), OkClicks{18, {1, 2, 3}}, "game2", Checkpoint::FieldBattle},
        {"game2", "Label3 (任務終了), the mission won", {}, [](Playthrough& p) { p.winFieldBattle({}); }, "Form8"},
        {"game2", "Label14 (力尽きた・・・), the player's HP gone", {}, [](Playthrough& p) { p.loseFieldBattle(); },
         "Form2"},
        {"Form8", "command1 (OK), click 18", {}, OkClicks{18, {1, 2, 3}}, "mission2"},
        {"mission2", "command1 (OK), click 25", checkpointAt(Checkpoint::FieldBattle), OkClicks{25, {1, 2, 3}}, "game3", Checkpoint::Gunfight},
        {"game3", "Command2 (OK), click 17, the stage won", {}, [](Playthrough& p) { p.winGunfight(); }, "talk4"},
        {"game3", "Command3 (OK), the player's HP gone", {}, [](Playthrough& p) { p.loseGunfight(); }, "Form2"},
        {"talk4", "Command1 (OK), click 44", {}, OkClicks{44, {2, 3, 4}}, "lasbos"},
        {"lasbos", "Command2 (Win)", checkpointAt(Checkpoint::Gunfight), [](Playthrough& p) { p.winDuel(); }, "dasshutsu", Checkpoint::Endgame},
        {"lasbos", "Command3 (OK), the duel lost", checkpointAt(Checkpoint::Gunfight), [](Playthrough& p) { p.loseDuel(); }, "Form2", Checkpoint::Endgame},
        {"dasshutsu", "command1 (OK), click 13", {}, OkClicks{13, {2, 3, 4}}, "boom"},
        {"boom", "Timer1, the end of the explosion", {}, [](Playthrough& p) { p.watchExplosion(); }, "ending"},
        {"ending", "command1 (OK), click 14, kills - hits above 27", record(30, 2), OkClicks{14, {1, 2, 3}}, "clear", {},
         goodRecord},
        {"ending", "command1 (OK), click 14, kills - hits at 27", record(30, 3), OkClicks{14, {1, 2, 3}}, "ending2", {},
         [](const game::Run& r) { return !goodRecord(r); }},
        {"ending2", "command1 (OK), click 22", {}, OkClicks{22, {1, 2, 3}}, "Form2"},
        {"clear", "command1 (OK), click 14", {}, OkClicks{14, {18, 19, 20}}, "endroll"}, // step 15 skips to 18
        {"endroll", "Command1 (終わり)", {},
         [](Playthrough& p) {
             // The button is offered only when the roll is over, so the wait has to come before
             // the click.
             p.watchStaffRoll();
             p.click("Command1");
         },
         ""},
        {"Form2", "Command2 (Continue), checkpoint 1", checkpointAt(Checkpoint::FieldBattle), [](Playthrough& p) { p.continueGame(); },
         "talk3", Checkpoint::Exam, [](const game::Run& r) { return checkpointIs(r, Checkpoint::FieldBattle); }},
        {"Form2", "Command2 (Continue), checkpoint 2", checkpointAt(Checkpoint::Gunfight), [](Playthrough& p) { p.continueGame(); },
         "mission2", Checkpoint::FieldBattle, [](const game::Run& r) { return checkpointIs(r, Checkpoint::Gunfight); }},
        {"Form2", "Command1 (終了), checkpoint 0", checkpointAt(Checkpoint::Exam), [](Playthrough& p) { p.quitGame(); }, "",
         {}, [](const game::Run& r) { return !continueOffered(r); }},
        {"Form2", "Command3 (終了), checkpoint 2", checkpointAt(Checkpoint::Gunfight),
         [](Playthrough& p) {
             // Names Command3 outright instead of calling `quitGame`, which would take Command1 if
             // that were showing. This way the row holds the game to the button it lists.
             p.waitForGameOver();
             p.click("Command3");
         },
         "", {}, continueOffered},
    };
    // clang-format on
    return edges;
}

// Picks the rows by the type of the screen they start from, so a new scene's rows are found
// without a second list. `ending` has two rows and is returned twice.
std::vector<const Edge*> sceneWays()
{
    // Needed only to look up screen objects by name, hence no start of the game. The pointers
    // returned lead into the static table, so they outlive this driver.
    Driver d{1, false};
    std::vector<const Edge*> ways;
    for (const Edge& e : screenGraph())
        if (dynamic_cast<scene::Scene*>(d.game().screen(e.from)))
            ways.push_back(&e);
    return ways;
}

// The order matters: the run is arranged first, then held against the row's condition, and only
// then is the screen loaded, so it finds the arranged run on arrival.
void take(Playthrough& p, const Edge& e)
{
    // Calling an empty `std::function` throws, so rows without an arrangement are passed over
    // here, and likewise rows without a condition below.
    if (e.arrange)
        e.arrange(p.d);
    if (e.when) {
        // This records a failure but does not stop the step, so the way is still tried after it.
        EXPECT_TRUE(e.when(p.d.run())) << "the arranged run does not open the way";
    }
    p.arriveAt(e.from);
    play(p, e);
}

// Neither arranges nor arrives, so a route that has reached the screen by playing can go on from
// there with the run it has.
void play(Playthrough& p, const Edge& e)
{
    // Only the number of clicks is compared here; `steps` is left to callers that look at the
    // scene's step themselves.
    if (const OkClicks* ok = e.okClicks())
        EXPECT_EQ(p.clickThroughScene(), ok->clicks) << "OK clicks";
    else
        std::get<Take>(e.way)(p);
}

} // namespace test
