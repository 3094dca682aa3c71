// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

namespace game {

// Game over: a red sheet slides down, then "GAME OVER" and, after a lost mission stage, Continue.
class GameOver : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(GameOver)

public:
    GameOver(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::GameOver) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
    // The briefing Continue leads to, if it is offered.
    rt::Screen* comesNext() const override;

private:
    void onFallTick();
    void onContinueClicked();

    rt::Button *quitButton{}, *continueButton{}, *quitBesideContinue{};
    rt::Timer* fallTimer{};
    rt::Label* gameOverText{};
    rt::Image* sheet{};
};

} // namespace game
