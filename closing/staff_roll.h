// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <QtGlobal>
#include <array>

namespace game {

// The staff roll: four credit slides five seconds apart, then the certificate with the button that ends
// the game.
class StaffRoll : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(StaffRoll)

public:
    StaffRoll(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::StaffRoll) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;

private:
    void onSlideTick();

    rt::Button* endButton{};
    rt::Timer* slideTimer{};
    std::array<rt::Image*, 5> slides{}; // in the order shown; the last is the certificate

    // Ticks so far. It stops at its largest value instead of wrapping, so the certificate stays however
    // long it is left on screen.
    qint16 slide = 0;
};

} // namespace game
