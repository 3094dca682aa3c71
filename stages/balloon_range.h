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
    int phase = 0; // 0 test not over, 1 failed, 2 passed
    int shots = 0; // shots left; misses after the end keep counting down

protected:
    rt::Layout layout() override;
    void onLoad() override;

private:
    void onStartClicked();
    void onMiss();
    void onBalloonClicked(int index);
    void onRiseTick();
    void endTest(int outcome, const QString& caption);
    void drawBalloon();
    void lowerLane();

    rt::Button* startButton{}; // スタート, and after the test the button that leads on
    rt::Label *nameCaption{}, *nameField{}, *balloonsCaption{}, *balloonsLeft{}, *poppedCaption{}, *poppedCount{};
    rt::Label *shotsCaption{}, *shotsLeft{}, *help{};
    rt::Image* backdrop{}; // the range; a click on it is a miss
    rt::Image *skyStrip{}, *beamStrip{}, *floorStrip{};
    std::vector<rt::Image*> balloons, bursts;               // by lane
    std::vector<rt::Image*> balloonPictures, burstPictures; // picture stores, by colour
    rt::Timer* riseTimer{};
};

} // namespace game
