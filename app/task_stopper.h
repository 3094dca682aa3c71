// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/run.h"
#include "runtime/game.h"

namespace game {

// The whole game: every screen of the story, added to the screen runtime, and the run they share.
class TaskStopper {
public:
    explicit TaskStopper(rt::Game::Options options);

    // Shows the first screen, the prologue.
    void start();

    rt::Game& runtime() { return runtime_; }
    Run& run() { return run_; }

private:
    Run run_; // before the runtime: the screens it owns keep a reference to the run
    rt::Game runtime_;
};

} // namespace game
