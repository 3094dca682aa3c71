// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playthrough.h"

#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace test {

// A way out of a screen that the player takes with OK clicks (the prologue and every scene).
struct OkClicks {
    int clicks;                  // until the next screen shows
    std::vector<int> steps = {}; // a scene's `step` after each of the first clicks
};

// One way from a screen to the next, as the game's screen graph gives it, with how a player takes it.
// This table is the one place that says where each screen leads and how many clicks it takes.
struct Edge {
    QString from;
    QString trigger;                      // the control or event, as the graph names it
    std::function<void(Driver&)> arrange; // what the game holds on arrival at `from` (may be empty)
    std::variant<OkClicks, std::function<void(Playthrough&)>> way; // the player's part, starting on `from`
    QString to;                                                    // empty: the game ends
    std::optional<game::Checkpoint> checkpoint = std::nullopt;     // once `to` has loaded, where the edge sets it
    std::function<bool(const game::Run&)> when = {}; // the way is open only while the run holds this (empty: always)

    const OkClicks* okClicks() const { return std::get_if<OkClicks>(&way); }
};

// Every way between screens, in the order of play.
const std::vector<Edge>& screenGraph();

// The ways out of the scene player's screens, in the order of play (the assessment has two).
std::vector<const Edge*> sceneWays();

// Arranges the game, arrives at the edge's screen as if the game had just got there, and takes the edge.
// The arranged run must open the way.
void take(Playthrough& p, const Edge& e);

// The player's part of the edge, on its screen as the game stands.
void play(Playthrough& p, const Edge& e);

} // namespace test
