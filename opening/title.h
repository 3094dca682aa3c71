// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

namespace game {

// The title screen: start a new game or quit.
class Title : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(Title)

public:
    Title(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::Title) {}
    Form form() const override;

protected:
    rt::Layout layout() override;

private:
    rt::Button *startButton{}, *quitButton{};
    rt::Line* strikeLine{};
    rt::Label *titleTask{}, *titleStruck{}, *titleStopper{};
    rt::Image* commandRoom{};
};

} // namespace game
