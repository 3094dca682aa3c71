// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playthrough.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace test {

// One way from a screen to the next, as the game's screen graph gives it, with how a player takes it.
struct Edge {
    QString from;
    QString trigger;                        // the control or event, as the graph names it
    std::function<void(Driver&)> arrange;   // what the game holds on arrival at `from` (may be empty)
    std::function<void(Playthrough&)> take; // the player's part, starting on `from`
    QString to;                             // empty: the game ends
    std::optional<game::Checkpoint> checkpoint; // once `to` has loaded, where the edge sets it
};

// Every way between screens, in the order of play.
const std::vector<Edge>& screenGraph();

// Arranges the game, arrives at the edge's screen as if the game had just got there, and takes the edge.
void take(Playthrough& p, const Edge& e);

} // namespace test
