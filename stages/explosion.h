// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

namespace game {

// The explosion: the town view pans up, zooms out, turns into the blast and pans sideways, then the
// story goes on to the assessment. No input.
class Explosion : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(Explosion)

public:
    Explosion(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::Explosion) {}
    Form form() const override;

    // The pictures' move and shrink per tick, and whether the zoom-out has begun, for tests and tools.
    struct State {
        int dx, dy, dw, dh;
        bool zooming;
    };
    State state() const { return {dx, dy, dw, dh, zooming}; }

protected:
    rt::Layout layout() override;
    bool pausable() const override { return true; }
    void onLoad() override;

private:
    void onPanTick();
    void setPace(int moveX, int moveY, int shrinkX, int shrinkY);
    // Ticks until the blast shows, played forward from where the town's picture stands; 0 once it has.
    int ticksToBlast() const;
    // The countdown to the blast, in whole seconds, told on the town's picture for a screen reader.
    void tellCountdown();

    rt::Timer* panTimer{};
    rt::Image *town{}, *blast{}; // one control array, Image1(0) and Image1(1)

    int dx = 0, dy = 0;   // move per tick, both pictures
    int dw = 0, dh = 0;   // shrink per tick, both pictures
    bool zooming = false; // the screen is shown once a run, so the load keeps it
};

} // namespace game
