// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the scene tests share: OK clicks through a scene player, the scene ways of the screen graph, and
// the check of who stands on the stage after a step.

#include "driver.h"
#include "graph.h"

#include "game/screen_table.h"
#include "scenes/scene_player.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scenetest {

inline scene::Scene& sceneOf(test::Driver& d) { return dynamic_cast<scene::Scene&>(d.current()); }

inline QString okOf(test::Driver& d) { return d.current().control("Command1") ? "Command1" : "command1"; }

// Clicks OK until the scene has played `step`; fails if the scene leaves first.
inline void playTo(test::Driver& d, int step)
{
    const QString name = d.currentName();
    for (int guard = 0; guard < 60 && sceneOf(d).step < step; ++guard) {
        d.click(okOf(d));
        ASSERT_EQ(d.currentName(), name) << "left before step " << step;
    }
    ASSERT_EQ(sceneOf(d).step, step);
}

inline QString pictureIn(test::Driver& d, const QString& image) { return d.image(image)->picture().name; }

inline std::string trace(const test::Edge& way) { return (way.from + " to " + way.to).toStdString(); }

// The scenes from the infiltration on: after the gunfight in the order of play.
inline bool closing(const test::Edge& way)
{
    for (const game::ScreenEntry& e : game::kScreens)
        if (way.from == e.name)
            return e.id > game::ScreenId::Gunfight;
    return false;
}

// Shows the way's scene, with the player named 太郎 and what the graph arranges for it (the record that
// picks the ending).
inline void arrive(test::Driver& d, const test::Edge& way)
{
    d.run().playerName = QStringLiteral("太郎");
    if (way.arrange)
        way.arrange(d);
    d.jumpTo(way.from);
}

// Who is on the stage after a step: the speaker label, and each slot's picture or "" while hidden.
struct Beat {
    const char* scene;
    int step;
    QString speaker;
    QString left, right;
};

// Plays each beat's scene to its step, with the player named `name` and the face picked, and checks the
// speaker and both slots.
inline void expectBeats(const std::vector<Beat>& beats, const QString& name, int face)
{
    for (const Beat& b : beats) {
        SCOPED_TRACE(std::string(b.scene) + " step " + std::to_string(b.step));
        test::Driver d{1, false};
        d.run().playerName = name;
        d.run().face = face;
        d.jumpTo(b.scene);
        playTo(d, b.step);
        EXPECT_EQ(d.caption("Label1"), b.speaker);
        EXPECT_EQ(d.visible("Image1") ? pictureIn(d, "Image1") : QString(), b.left);
        EXPECT_EQ(d.visible("Image2") ? pictureIn(d, "Image2") : QString(), b.right);
    }
}

} // namespace scenetest
