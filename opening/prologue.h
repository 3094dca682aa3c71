// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <array>

namespace game {

// The prologue: five lines on black, revealed one per OK click.
class Prologue : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(Prologue)

public:
    Prologue(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::Prologue) {}
    Form form() const override;

protected:
    rt::Layout layout() override;

private:
    void onOkClicked();

    rt::Button* okButton{};
    std::array<rt::Label*, 5> lines{}; // top to bottom; the first shows from the start

    int step = 0; // OK clicks so far
};

} // namespace game
