// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks over every scene's script as data: where it leads, which steps can play, what it names, and
// whether its texts fit their labels.
#include "driver.h"
#include "graph.h"

#include "enlistment/enlistment_application.h"
#include "game/screen_table.h"
#include "runtime/language.h"
#include "scenes/scene_player.h"

#include <QFile>
#include <QFontMetricsF>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

namespace {

// How each scene numbers its steps: where its load step leaves `step` (nothing: as it was), and the step
// that shows the next screen. Where that leads, and in how many clicks, is the screen graph's.
struct Node {
    const char* scene;
    std::optional<int> start;
    int last;
};

const Node kNumbering[] = {
    {"talk", std::nullopt, 11},
    {"talk2", std::nullopt, 27},
    {"gaov2", std::nullopt, 6},
    {"talk3", 0, 18},
    {"Form8", 0, 18},
    {"mission2", 0, 25},
    {"talk4", 1, 45},
    {"dasshutsu", 1, 14},
    {"ending", std::nullopt, 14},
    {"ending2", std::nullopt, 22},
    {"clear", 14, 31},
};

// The graph's ways out of a scene.
std::vector<const test::Edge*> waysFrom(const QString& scene)
{
    std::vector<const test::Edge*> out;
    for (const test::Edge* way : test::sceneWays())
        if (way->from == scene)
            out.push_back(way);
    return out;
}

QSet<QString> manifest()
{
    QFile f(QStringLiteral(":/assets/manifest.tsv")); // embedded with the pictures
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QSet<QString> names;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            names.insert(QString::fromUtf8(line.split('\t').first()));
    return names;
}

// Each scene of the graph that is built on the scene player, loaded, with the test body run on it.
template <class F> int forEachScene(F&& check)
{
    int scenes = 0;
    for (const Node& n : kNumbering) {
        test::Driver d{1, false};
        auto* s = dynamic_cast<scene::Scene*>(d.game().screen(n.scene));
        if (!s)
            continue; // still a placeholder screen
        ++scenes;
        SCOPED_TRACE(n.scene);
        d.jumpTo(n.scene);
        check(d, n, *s);
    }
    return scenes;
}

TEST(SceneData, EachLastStepLeadsWhereTheScreenGraphSays)
{
    const int scenes = forEachScene([](test::Driver& d, const Node& n, scene::Scene& s) {
        const scene::Script& script = s.script();
        EXPECT_EQ(script.start, n.start);
        EXPECT_EQ(script.last, n.last);
        QStringList next;
        for (const test::Edge* way : waysFrom(n.scene))
            next << way->to;
        const QString shown = game::screenEntry(script.exit.next(d.run())).name;
        EXPECT_TRUE(next.contains(shown)) << shown.toStdString();
        EXPECT_EQ(script.find(n.last), nullptr) << "the last step only shows the next screen";
    });
    EXPECT_EQ(scenes, int(std::size(kNumbering)));
    QSet<QString> numbered;
    for (const Node& n : kNumbering)
        numbered << n.scene;
    for (const test::Edge* way : test::sceneWays())
        EXPECT_TRUE(numbered.contains(way->from)) << way->from.toStdString();
}

TEST(SceneData, EveryStepOfAScriptCanPlay)
{
    // Walks the clicks as the player does: a step inside a skipped range, or past the last, never plays.
    forEachScene([](test::Driver&, const Node& n, scene::Scene& s) {
        const scene::Script& script = s.script();
        QSet<int> played;
        int step = script.start.value_or(0);
        int clicks = 0;
        while (++clicks, ++step < script.last) {
            const scene::Step* st = script.find(step);
            if (!st)
                continue;
            played.insert(step);
            for (const scene::Action& a : st->actions)
                if (a.kind == scene::Action::Kind::Skip)
                    step += a.amount;
        }
        EXPECT_EQ(step, script.last) << "a skip must not jump over the last step";
        for (const test::Edge* way : waysFrom(n.scene))
            EXPECT_EQ(clicks, way->okClicks()->clicks) << "the clicks the graph gives to " << way->to.toStdString();
        int previous = 0;
        for (const scene::Step& st : script.steps) {
            EXPECT_TRUE(played.contains(st.number)) << "step " << st.number << " never plays";
            EXPECT_GT(st.number, previous) << "steps in order, each once";
            previous = st.number;
        }
    });
}

TEST(SceneData, EveryPictureIsInTheManifestAndEveryNamedImageIsOnTheScreen)
{
    const QSet<QString> pictures = manifest();
    forEachScene([&](test::Driver& d, const Node&, scene::Scene& s) {
        for (const auto& c : s.controls()) {
            if (auto* im = dynamic_cast<rt::Image*>(c.get()); im && !im->picture().name.isEmpty()) {
                EXPECT_TRUE(pictures.contains(im->picture().name)) << im->picture().name.toStdString();
            }
        }
        for (const char* face : {"Image6", "Image7", "Image8"})
            EXPECT_TRUE(d.image(face)->picture().name.startsWith("faces/")) << face;
        std::vector<scene::Action> actions = s.script().opening;
        for (const scene::Step& st : s.script().steps)
            actions.insert(actions.end(), st.actions.begin(), st.actions.end());
        for (const scene::Action& a : actions) {
            for (const scene::Backdrop* b : {a.backdrop, a.next}) {
                if (b) {
                    EXPECT_NE(b->placed(), nullptr) << "a background the stage does not place";
                }
            }
            if (a.portrait) {
                ASSERT_NE(a.portrait->placed(), nullptr) << "a portrait the stage does not place";
                EXPECT_FALSE(a.portrait->placed()->picture().isNull())
                    << a.portrait->placed()->name().toStdString() << " holds no picture";
            }
        }
    });
}

// In either edition, at the label's own size: the scene player shrinks a line only as a last resort.
TEST(SceneData, EveryTextFitsItsLabelOnOneLineInEitherEdition)
{
    for (const rt::Language edition : {rt::Language::Japanese, rt::Language::English}) {
        SCOPED_TRACE(rt::languageCode(edition).toStdString());
        rt::useLanguage(edition);
        forEachScene([](test::Driver& d, const Node&, scene::Scene& s) {
            auto fits = [&](const char* label, const QString& text) {
                QWidget* w = d.label(label)->widget();
                EXPECT_LE(QFontMetricsF(w->font()).horizontalAdvance(text), w->width())
                    << label << ' ' << text.toStdString();
            };
            for (const char* label : {"Label1", "Label2", "Label3"})
                fits(label, d.caption(label));
            fits("Label1", QString(game::EnlistmentApplication::kMaxName, QChar(u'鬱'))); // the longest player's name
            std::vector<scene::Action> actions = s.script().opening;
            for (const scene::Step& st : s.script().steps)
                actions.insert(actions.end(), st.actions.begin(), st.actions.end());
            for (const scene::Action& a : actions) {
                if (a.kind != scene::Action::Kind::Say)
                    continue;
                if (auto t = a.speaker.literal())
                    fits("Label1", *t);
                if (auto t = a.first.literal())
                    fits("Label2", *t);
                if (auto t = a.second.literal())
                    fits("Label3", *t);
            }
        });
    }
    rt::useLanguage(rt::Language::Japanese);
}

TEST(SceneData, TextsReadFromTheRunAreTheNameAsTypedAndPlainDecimals)
{
    game::Run run;
    run.playerName = "<i>名</i>";
    EXPECT_EQ(scene::Text(scene::player).resolve(run), "<i>名</i>");
    int value = 0;
    const scene::Text counted = scene::count([&](const game::Run&) { return value; });
    for (int v : {0, 7, 30, 32767, 40000, -5}) {
        value = v;
        EXPECT_EQ(counted.resolve(run), QString::number(v));
    }
    EXPECT_FALSE(counted.literal());
    EXPECT_EQ(scene::Text("固定").literal(), QString("固定"));
}

} // namespace
