// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

namespace game {

// The prologue: five lines on black, revealed one per OK click.
class Prologue : public GameScreen {
public:
    Prologue(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::Prologue) {}
    Form form() const override;

    int step = 0; // OK clicks so far

protected:
    rt::Layout layout() override;

private:
    void Command1_Click();

    rt::Button* Command1{};
    rt::Label *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{};
};

} // namespace game
