// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the scene tests share: OK clicks through a scene player, and the route of every scene from its
// first step to the screen it hands over to.

#include "driver.h"

#include "enlistment/enlistment_application.h"
#include "scenes/scene_player.h"
#include "stages/boss_duel.h"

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

struct Route {
    const char* scene;
    int mero3;        // the duel's kills, for the assessment
    int clicks;       // OK clicks until the next screen shows
    const char* next;
    std::vector<int> steps; // `step` after each of the first clicks

    std::string trace() const { return std::string(scene) + " to " + next; }
};

// The exam and mission scenes (talk2's step 2 adds one more).
inline const std::vector<Route> kBriefingRoutes = {
    {"talk", 0, 11, "game", {1, 2, 3}},
    {"talk2", 0, 26, "Form7", {1, 3, 4, 5}},
    {"gaov2", 0, 6, "Form2", {1, 2, 3}},
    {"talk3", 0, 18, "game2", {1, 2, 3}},
    {"Form8", 0, 18, "mission2", {1, 2, 3}},
    {"mission2", 0, 25, "game3", {1, 2, 3}},
};

// From the gunfight to the end: the infiltration, the escape, the assessment both ways and both endings.
inline const std::vector<Route> kClosingRoutes = {
    {"talk4", 0, 44, "lasbos", {2, 3, 4}},
    {"dasshutsu", 0, 13, "boom", {2, 3, 4}},
    {"ending", 28, 14, "clear", {1, 2, 3}},
    {"ending", 0, 14, "ending2", {1, 2, 3}},
    {"ending2", 0, 22, "Form2", {1, 2, 3}},
    {"clear", 0, 14, "endroll", {18, 19, 20}}, // step 15 skips to 18
};

inline std::vector<Route> allRoutes()
{
    std::vector<Route> all = kBriefingRoutes;
    all.insert(all.end(), kClosingRoutes.begin(), kClosingRoutes.end());
    return all;
}

// Shows the route's scene with the player named 太郎 and the duel's kills in place.
inline void arrive(test::Driver& d, const Route& r)
{
    d.run().playerName = QStringLiteral("太郎");
    d.run().withDuel.kills = r.mero3;
    d.jumpTo(r.scene);
}

} // namespace scenetest
