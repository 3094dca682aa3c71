// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <vector>

namespace game {

// The explosion: the town view pans up, zooms out, turns into the blast and pans sideways, then the
// story goes on to the assessment. No input.
class Explosion : public GameScreen {
public:
    Explosion(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::Explosion) {}
    Form form() const override;

    int dx = 0, dy = 0; // move per tick, both pictures
    int dw = 0, dh = 0; // shrink per tick, both pictures
    int zooming = 0;    // 1 once the zoom-out has begun; the screen is shown once a run, so the load keeps it

protected:
    rt::Layout layout() override;
    void onLoad() override;

private:
    void onPanTick();

    rt::Timer* panTimer{};
    std::vector<rt::Image*> views; // 0: the town, 1: the blast (a control array)
};

} // namespace game
