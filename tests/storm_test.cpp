// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded storm of random input over whole games: clicks anywhere, any key down and up, timer ticks,
// hostile names at the prompt and window closes. After every event the game must still be sound.
//
// GAME_STORM_GAMES and GAME_STORM_EVENTS make the run longer; GAME_STORM_SEED picks another storm.
#include "caption_fit.h"
#include "driver.h"

#include "enlistment/enlistment_application.h"

#include "game/screen_table.h"
#include "runtime/twips.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>
#include <iostream>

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
        QString(QChar(0xD83D)), // a lone surrogate
        QStringLiteral("\u200F山田\u200B\uFEFF\u00AD"), // invisible format characters around the letters
        QStringLiteral("\u200B\u2060\uFEFF\u00AD\u200F\u061C"), // nothing else
        QStringLiteral("👨\u200D💻\u200D"), // an emoji sequence, and a joiner that joins nothing
        QStringLiteral("\u0639\u0644\u06CC\u200C\u0631\u0636\u0627"), // a Persian name with its non-joiner
        QStringLiteral("🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"), // a flag's tags
        QStringLiteral("山田太郎"),
    };
}

const int kKeys[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down, Qt::Key_Space,
                     Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,   Qt::Key_A,    Qt::Key_Z,
                     Qt::Key_1,     Qt::Key_F1,    Qt::Key_Shift,  Qt::Key_Home, Qt::Key_Backspace};

struct Totals {
    int games = 0, events = 0, ended = 0;
    QSet<QString> screens;
};

class Storm {
public:
    // Every other game starts from the prologue; the others drop into each screen in turn, the prologue
    // too, with the shared values a run could have left there, so that every screen meets the storm.
    Storm(quint32 seed, int index, Totals& totals) : rng_(seed), d_(seed), totals_(totals)
    {
        if (index % 2 == 1) {
            d_.run().playerName = hostileNames().at(rng_.bounded(hostileNames().size()));
            d_.run().face = rng_.bounded(3);
            d_.run().checkpoint = static_cast<game::Checkpoint>(rng_.bounded(3));
            d_.run().fieldBattle.kills = rng_.bounded(60);
            d_.run().fieldBattle.hits = rng_.bounded(30);
            d_.run().withGunfight.kills = rng_.bounded(60);
            d_.run().withGunfight.hits = rng_.bounded(30);
            d_.run().withDuel.kills = rng_.bounded(60);
            d_.run().withDuel.hits = rng_.bounded(30);
            d_.jumpTo(game::kScreens[std::size_t(index / 2) % game::kScreens.size()].name);
        }
        for (const QString& n : hostileNames())
            d_.platform().answers.push_back(n);
        // Draw the rest of the answers from the same list, over and over.
        for (int i = 0; i < 64; ++i)
            d_.platform().answers.push_back(hostileNames().at(rng_.bounded(hostileNames().size())));
    }

    void run(int events)
    {
        for (int i = 0; i < events && !d_.ended(); ++i) {
            act();
            ++totals_.events;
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

    void act()
    {
        rt::Screen& s = d_.current();
        if (qEnvironmentVariableIsSet("GAME_STORM_TRACE"))
            std::cerr << "on " << s.name().toStdString() << " loaded " << d_.loadedNames().join(',').toStdString() << std::endl;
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
            std::vector<QString> enabled;
            for (const auto& t : s.timers())
                if (t->enabled())
                    enabled.push_back(t->name());
            if (!enabled.empty())
                d_.tick(enabled[rng_.bounded(int(enabled.size()))], 1 + rng_.bounded(40));
        } else {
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
            b && QStringList{"やめる", "終了", "終わり"}.contains(b->caption()) && rng_.bounded(20) != 0)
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
        const int peo = d_.run().face;
        ASSERT_TRUE(peo >= 0 && peo <= 2) << peo;
        const int cont = int(d_.run().checkpoint);
        ASSERT_TRUE(cont >= 0 && cont <= 3) << cont;
        for (int v : {d_.run().fieldBattle.kills, d_.run().fieldBattle.hits, d_.run().withGunfight.kills,
                      d_.run().withGunfight.hits, d_.run().withDuel.kills, d_.run().withDuel.hits})
            ASSERT_TRUE(v >= 0 && v < 1000000) << v;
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
        EXPECT_TRUE(cut.isEmpty()) << "on " << s.name().toStdString() << ": " << cut.join(QStringLiteral("; ")).toStdString();
    }

    QRandomGenerator rng_;
    test::Driver d_;
    Totals& totals_;
};

TEST(Storm, RandomInputNeverBreaksTheGame)
{
    const int games = envInt("GAME_STORM_GAMES", 80);
    const int events = envInt("GAME_STORM_EVENTS", 600);
    const quint32 seed = quint32(envInt("GAME_STORM_SEED", 20261213));
    Totals totals;
    for (int g = 0; g < games; ++g) {
        SCOPED_TRACE("storm game " + std::to_string(g) + " seed " + std::to_string(seed + g));
        Storm(seed + g, g, totals).run(events);
        ++totals.games;
        if (HasFailure())
            break;
    }
    QStringList reached = totals.screens.values();
    reached.sort();
    std::cout << "storm: " << totals.games << " games, " << totals.events << " events, " << totals.ended
              << " games ended by the player; screens reached (" << reached.size()
              << "): " << reached.join(' ').toStdString() << std::endl;
    if (games >= 2 * int(game::kScreens.size())) {
        for (const game::ScreenEntry& e : game::kScreens)
            EXPECT_TRUE(totals.screens.contains(e.name)) << e.name << " never met the storm";
    }
}

} // namespace
