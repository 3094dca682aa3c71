// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/run.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <optional>

namespace test {

struct Edge;
struct Stage;

// What a run of the game can hold, screen by screen, as play moves along the screen graph:
// - the checkpoint as each way sets it;
// - the profile as the enlistment application leaves it (a name through the name clean-up, a face 0-2),
//   fixed once the application is done;
// - the tallies, which grow only while their stage is in play, each attempt by no more than one attempt at
//   that stage can add, and which then stay as the stage left them.
class RunModel {
public:
    // A game on the prologue: nothing entered, nothing counted.
    RunModel();

    // Walks the graph from the prologue to the screen that `way` leaves, by ways that play can take, until the
    // run opens `way`; it draws at each fork, the player's name (from `names`, cleaned as the application
    // cleans it), the face and what each stage attempt adds. Empty when no walk got there.
    static std::optional<RunModel> walkTo(const Edge& way, QRandomGenerator& rng, const QStringList& names);

    const QString& screen() const { return screen_; }
    const game::Run& run() const { return run_; }

    // Follows the game to the screen in play, along the way of the graph that leads there when the screen has
    // changed, and checks the run against what play can leave on it. Returns what is out of reach, or an
    // empty text when nothing is.
    QString follow(const QString& screen, const game::Run& actual);

private:
    QString leave(const Edge& way, const game::Run& actual);
    void arrive(const Edge& way);
    void draw(const Edge& way, QRandomGenerator& rng, const QStringList& names);
    QString holds(const game::Run& actual) const;

    QString screen_;
    game::Run run_;                  // what play has fixed; for the stage in play, its tallies as it loaded them
    const Stage* playing_ = nullptr; // the stage in play, if any
};

} // namespace test
