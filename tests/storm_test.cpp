// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded storm of random input over whole games: clicks anywhere, any key down and up, timer ticks,
// hostile names at the prompt and window closes. After every event the game must still be sound: one screen
// in play, come by a way of the screen graph, with the whole run as play can leave it there.
//
// GAME_STORM_GAMES and GAME_STORM_EVENTS (the most per game) make the run longer; GAME_STORM_SEED picks another
// storm (each game plays the seed after the one before). The storm's own window closes and clicks aimed at the
// quit buttons end most games after a few hundred events: with GAME_STORM_PLAY_ON=1 it makes neither, and a
// game goes on until play ends it (a stray click or key on a quit button, the end of the story) or its events
// run out. tests/storm_soak.sh runs it over many seeds.
#include "caption_fit.h"
#include "driver.h"
#include "graph.h"
#include "run_model.h"

#include "enlistment/enlistment_application.h"

#include "game/screen_table.h"
#include "runtime/language.h"
#include "runtime/twips.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace {

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

QStringList hostileNames()
{
    return {
        QString(),
        QString(10000, QChar(u'あ')),
        QStringLiteral("😀👍🏽👨‍👩‍👧‍👦"),
        QStringLiteral("e\u0301\u0301\u0301a\u0308\u0336"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 \u202etxet\u202c"),
        QStringLiteral("a\tb\nc\rd\u0007e\u0000f"),
        QStringLiteral("<b>太字</b>"),
        QStringLiteral("<img src=\"file:///etc/passwd\"><a href='x'>link</a>"),
        QStringLiteral("&amp;&lt;%1%s%n\\"),
        QString(QChar(0xD83D)),                                 // a lone surrogate
        QStringLiteral("\u200F山田\u200B\uFEFF\u00AD"),         // invisible format characters around the letters
        QStringLiteral("\u200B\u2060\uFEFF\u00AD\u200F\u061C"), // nothing else
        QStringLiteral("👨\u200D💻\u200D"),                       // an emoji sequence, and a joiner that joins nothing
        QStringLiteral("\u0639\u0644\u06CC\u200C\u0631\u0636\u0627"), // a Persian name with its non-joiner
        QStringLiteral("🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"), // a flag's tags
        QStringLiteral("山田太郎"),
    };
}

// The game's own keys among them: pause (Esc, P), the settings (F1), full screen (F11), a scene's skip
// (Ctrl), auto-advance (A) and backlog (Page Up).
const int kKeys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,      Qt::Key_Down,  Qt::Key_Space,
                     Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,     Qt::Key_A,     Qt::Key_Z,
                     Qt::Key_1,      Qt::Key_F1,     Qt::Key_Shift,   Qt::Key_Home,  Qt::Key_Backspace,
                     Qt::Key_P,      Qt::Key_F11,    Qt::Key_Control, Qt::Key_PageUp};

// The ways between screens, each leading to a screen (not to the end of the game).
std::vector<const test::Edge*> waysOn()
{
    std::vector<const test::Edge*> ways;
    for (const test::Edge& e : test::screenGraph())
        if (!e.to.isEmpty())
            ways.push_back(&e);
    return ways;
}

struct Totals {
    int games = 0, events = 0, ended = 0, longest = 0; // longest: the most events one game took
    QSet<QString> screens;
};

// GAME_STORM_PLAY_ON=1: the storm neither closes the window nor aims at a quit button.
bool playOn() { return qEnvironmentVariableIntValue("GAME_STORM_PLAY_ON") == 1; }

class Storm {
public:
    Storm(quint32 seed, int game, Totals& totals) : rng_(seed), d_(seed), game_(game), totals_(totals)
    {
        for (const QString& n : hostileNames())
            d_.platform().answers.push_back(n);
        // Draw the rest of the answers from the same list, over and over.
        for (int i = 0; i < 64; ++i)
            d_.platform().answers.push_back(hostileNames().at(rng_.bounded(hostileNames().size())));
    }

    void run(int events)
    {
        // Every other game starts from the prologue; the others start deeper in the game, at the end of each
        // way between screens in turn, so that every screen meets the storm and every way is taken.
        if (game_ % 2 == 1) {
            const std::vector<const test::Edge*> ways = waysOn();
            approach(*ways[std::size_t(game_ / 2) % ways.size()]);
        }
        check();
        if (HasFailure())
            return;
        for (int i = 0; i < events && !d_.ended(); ++i) {
            act();
            ++totals_.events;
            totals_.longest = std::max(totals_.longest, i + 1);
            check();
            if (HasFatalFailure() || HasFailure())
                return;
        }
        if (d_.ended())
            ++totals_.ended;
    }

private:
    static bool HasFatalFailure() { return ::testing::Test::HasFatalFailure(); }
    static bool HasFailure() { return ::testing::Test::HasFailure(); }

    // Takes the way as a player does, from a run that play could have left on its screen (walked there along
    // the screen graph), so that the screen it leads to is checked from its arrival on.
    void approach(const test::Edge& way)
    {
        const std::optional<test::RunModel> walked = test::RunModel::walkTo(way, rng_, hostileNames());
        if (!walked) {
            ADD_FAILURE() << "no walk along the screen graph opens the way from " << way.from.toStdString() << " by "
                          << way.trigger.toStdString();
            return;
        }
        model_ = *walked;
        d_.run() = model_.run();
        test::Playthrough& p = p_;
        p.arriveAt(way.from);
        check();
        if (HasFailure())
            return;
        try {
            test::play(p, way);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "from " << way.from.toStdString() << " by " << way.trigger.toStdString() << ": "
                          << e.what();
        }
    }

    void act()
    {
        rt::Screen& s = d_.current();
        if (qEnvironmentVariableIsSet("GAME_STORM_TRACE"))
            std::cerr << "on " << s.name().toStdString() << " loaded " << d_.loadedNames().join(',').toStdString()
                      << std::endl;
        totals_.screens.insert(s.name());
        const int roll = rng_.bounded(1000);
        if (roll < 350) {
            clickSomething(s);
        } else if (roll < 600) {
            const rt::Screen::Form f = s.form();
            d_.clickAt(rng_.bounded(f.width), rng_.bounded(f.height));
        } else if (roll < 780) {
            const int key = kKeys[rng_.bounded(int(std::size(kKeys)))];
            const int how = rng_.bounded(4);
            if (how == 0)
                d_.keyDown(key);
            else if (how == 1)
                d_.keyUp(key);
            else if (how == 2)
                d_.keyDown(key, true);
            else
                d_.key(key);
        } else if (roll < 998) {
            // Time passes on the virtual clock: every running timer of the screen fires as it falls due, so
            // that the timers keep their order (a field battle's allies never outrun its surrender test).
            p_.wait(1 + int(rng_.bounded(4000)));
        } else if (!playOn()) {
            d_.closeWindow();
        }
    }

    void clickSomething(rt::Screen& s)
    {
        std::vector<rt::Control*> shown;
        for (const auto& c : s.controls())
            if (c->visible() && c->widget() && c->widget()->isVisible())
                shown.push_back(c.get());
        if (shown.empty())
            return;
        rt::Control* c = shown[rng_.bounded(int(shown.size()))];
        // Quitting ends the storm's game; aim for the quit buttons only now and then, to get further.
        if (auto* b = dynamic_cast<rt::Button*>(c);
            b && QStringList{"やめる", "終了", "終わり"}.contains(b->caption()) && (playOn() || rng_.bounded(20) != 0))
            return;
        const QPoint p = c->widget()->geometry().center();
        d_.clickAt(rt::toTwips(p.x()), rt::toTwips(p.y()));
    }

    void check()
    {
        const auto loaded = d_.game().loadedScreens();
        if (d_.ended()) {
            ASSERT_TRUE(loaded.empty()) << "screens left after the end";
            return;
        }
        ASSERT_EQ(loaded.size(), 1u) << "loaded: " << d_.loadedNames().join(' ').toStdString();
        // The screen came by a way of the screen graph, and the whole run is what play can leave on it.
        const QString outOfReach = model_.follow(loaded.front()->name(), d_.run());
        ASSERT_TRUE(outOfReach.isEmpty()) << outOfReach.toStdString();
        // Every label of the screen in play shows plain text, whatever the name holds.
        for (QLabel* l : loaded.front()->window()->findChildren<QLabel*>())
            ASSERT_EQ(l->textFormat(), Qt::PlainText);
        checkCaptionsFit(*loaded.front());
    }

    // Every visible caption fits its label, with any name that the application could have kept (a storm
    // that drops into a screen may leave one there that no player could type).
    void checkCaptionsFit(rt::Screen& s)
    {
        const QString& name = d_.run().playerName;
        if (game::EnlistmentApplication::plainName(name) != name)
            return;
        const QStringList cut = test::captionsCut(s);
        EXPECT_TRUE(cut.isEmpty()) << "on " << s.name().toStdString() << ": "
                                   << cut.join(QStringLiteral("; ")).toStdString();
    }

    QRandomGenerator rng_;
    test::Driver d_;
    test::Playthrough p_{d_}; // the virtual clock
    test::RunModel model_;
    int game_;
    Totals& totals_;
};

TEST(Storm, RandomInputNeverBreaksTheGame)
{
    const int games = envInt("GAME_STORM_GAMES", 80);
    const int events = envInt("GAME_STORM_EVENTS", 600);
    const quint32 seed = quint32(envInt("GAME_STORM_SEED", 20261213));
    Totals totals;
    for (int g = 0; g < games; ++g) {
        // Every other game is played in the English edition, whose captions must fit as well.
        const rt::Language edition = g % 2 ? rt::Language::English : rt::Language::Japanese;
        SCOPED_TRACE("storm game " + std::to_string(g) + " seed " + std::to_string(seed + g) + " in "
                     + rt::languageCode(edition).toStdString());
        rt::useLanguage(edition);
        Storm(seed + g, g, totals).run(events);
        rt::useLanguage(rt::Language::Japanese);
        ++totals.games;
        if (HasFailure())
            break;
    }
    QStringList reached = totals.screens.values();
    reached.sort();
    std::cout << "storm: " << totals.games << " games, " << totals.events << " events, " << totals.ended
              << " games ended by the player, longest game " << totals.longest << " events; screens reached ("
              << reached.size() << "): " << reached.join(' ').toStdString() << std::endl;
    // Once every way has started a game, every screen has met the storm.
    if (games >= 2 * int(waysOn().size())) {
        for (const game::ScreenEntry& e : game::kScreens)
            EXPECT_TRUE(totals.screens.contains(e.name)) << e.name << " never met the storm";
    }
}

const test::Edge& wayBetween(const QString& from, const QString& to)
{
    for (const test::Edge& e : test::screenGraph())
        if (e.from == from && e.to == to)
            return e;
    throw std::invalid_argument("no way from " + from.toStdString() + " to " + to.toStdString());
}

// The storm's check after every event: a run walked along the screen graph holds, and each kind of value that
// play cannot leave is reported, the starts that once failed the storm among them.
TEST(StormCheck, ReportsWhatPlayCannotLeaveAndNothingElse)
{
    using game::Checkpoint;
    using game::Run;
    // clang-format off
    const struct {
        const char* on;   // where the walk ends
        const char* next; // ...with the way to this screen open
        const char* shows; // the screen in play at the check (empty: still `on`)
        std::function<void(Run&)> change;
        const char* report; // what the report names; empty: nothing is out of reach
    } cases[] = {
        {"talk3", "game2", "", [](Run&) {}, ""},
        {"talk3", "game2", "game2", [](Run& r) { r.checkpoint = Checkpoint::FieldBattle; }, ""}, // as the load sets it
        {"talk3", "game2", "game2", [](Run&) {}, "checkpoint Exam where play leaves FieldBattle"},
        // A briefing before the field battle with the gunfight's checkpoint: from there the next loads once
        // counted it past the last checkpoint.
        {"talk3", "game2", "", [](Run& r) { r.checkpoint = Checkpoint::Gunfight; }, "checkpoint Gunfight"},
        {"Form7", "talk3", "", [](Run& r) { r.checkpoint = Checkpoint::Gunfight; }, "checkpoint Gunfight"},
        {"game2", "Form8", "", [](Run& r) { r.fieldBattle.hits += 4; }, "play adds"},
        {"game2", "Form8", "Form8", [](Run& r) { r.fieldBattle.hits += 3; }, "play adds"}, // won with no life left
        {"Form8", "mission2", "", [](Run& r) { r.fieldBattle.kills += 1; }, "away from its stage"},
        {"game3", "talk4", "", [](Run& r) { r.withGunfight.kills = r.fieldBattle.kills + 25; }, "play adds"},
        {"game3", "talk4", "talk4", [](Run& r) { r.withGunfight.kills = r.fieldBattle.kills + 14; }, "play adds"},
        {"lasbos", "dasshutsu", "dasshutsu", [](Run& r) {
             r.withDuel.kills = r.withGunfight.kills + 11;
             r.withDuel.hits = r.withGunfight.hits + 11;
             r.checkpoint = Checkpoint::Endgame;
         }, "play adds"}, // a loss goes first
        {"talk", "game", "", [](Run& r) { r.face = 2 - r.face; r.playerName += QChar(u'x'); }, "profile changed"},
        {"Form3", "talk", "", [](Run& r) { r.playerName = QStringLiteral("\u200B"); }, "clean-up"},
        {"Form3", "talk", "", [](Run& r) { r.face = 3; }, "none of the three"},
        {"talk3", "game2", "lasbos", [](Run&) {}, "no way"},
        {"ending", "clear", "ending2", [](Run&) {}, "does not open"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.on) + " -> " + c.shows + ": " + c.report);
        QRandomGenerator rng(20261214);
        std::optional<test::RunModel> model =
            test::RunModel::walkTo(wayBetween(c.on, c.next), rng, {QStringLiteral("山田"), QStringLiteral("ケン")});
        ASSERT_TRUE(model);
        Run run = model->run();
        c.change(run);
        const QString report = model->follow(*c.shows ? c.shows : c.on, run);
        if (*c.report)
            EXPECT_TRUE(report.contains(QLatin1String(c.report))) << report.toStdString();
        else
            EXPECT_TRUE(report.isEmpty()) << report.toStdString();
    }
}

} // namespace
