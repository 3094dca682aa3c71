// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <vector>

namespace game {

// The balloon range: the practical shooting exam. Twenty balloons rise one at a time; 15 pops with at
// most 30 shots pass.
class BalloonRange : public GameScreen {
public:
    BalloonRange(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::BalloonRange) {}
    Form form() const override;

    int lane = 0;      // lane of the current balloon, 0-5
    int colour = 0;    // colour of the current balloon, 0-4
    int respawn = 0;   // 1: the next tick replaces the popped balloon
    int remaining = 0; // balloons neither popped nor escaped
    int popped = 0;
    int phase = 0;     // 0 test not over, 1 failed, 2 passed
    int shots = 0;     // shots left; misses after the end keep counting down

protected:
    rt::Layout layout() override;
    void onLoad() override;

private:
    void Command1_Click();
    void Image1_Click();
    void com1_Click(int index);
    void Timer1_Timer();
    void endTest(int outcome, const QString& caption);
    void drawBalloon();
    void lowerLane();

    rt::Button* Command1{};
    rt::Label *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{}, *Label8{}, *Label9{};
    rt::Image *Image1{}, *Image2{}, *Image3{}, *Image4{};
    std::vector<rt::Image*> com1, com2, Image5, target1;
    rt::Timer* Timer1{};
};

} // namespace game
