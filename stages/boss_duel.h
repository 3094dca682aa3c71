// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <vector>

namespace game {

// The boss duel: on a 500 ms beat a word appears in the bubble, and the arrow key it names dodges or shoots
// before the next beat; a wrong arrow or no key costs the player.
class BossDuel : public GameScreen {
public:
    BossDuel(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::BossDuel) {}
    Form form() const override;

    int prompt = 0;  // the word shown: 0 right, 1 left, 2 down, 3 shoot
    int showing = 0; // 1 from the tick that shows a word to the tick that hides it
    int bossdmg = 0; // the boss's damage steps, 0 to 11
    int mydmg = 0;   // the player's damage steps, 0 to 11
    int waiting = 0; // 1 while the word shown has had no key

protected:
    rt::Layout layout() override;
    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;

private:
    void Command1_Click();
    void Timer1_Timer();
    void dodge(int dx, int dy);

    rt::Button *Command1{}, *Command2{}, *Command3{};
    rt::Timer* Timer1{};
    rt::Label *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{};
    std::vector<rt::Image*> hp_m, boss;
    rt::Image *hp1{}, *hp2{}, *Image1{}, *BKI{};
};

} // namespace game
