// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <vector>

namespace game {

// The balloon range: the practical shooting exam. Twenty balloons rise one at a time; 15 pops with at
// most 30 shots pass.
class BalloonRange : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(BalloonRange)

public:
    BalloonRange(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::BalloonRange) {}
    Form form() const override;

    enum class Outcome { Undecided, Failed, Passed };
    // What the range holds beyond its captions, for tests and tools.
    struct State {
        int lane;   // of the balloon up or coming, 0-5
        int colour; // of that balloon, 0-4
        Outcome outcome;
    };
    State state() const { return {lane, colour, outcome}; }

protected:
    rt::Layout layout() override;
    bool pausable() const override { return true; }
    void onLoad() override;

private:
    void onStartClicked();
    void onMiss();
    void onBalloonClicked(int index);
    void onRiseTick();
    void endTest(Outcome result, const QString& caption);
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

    int lane = 0;
    int colour = 0;
    bool replacePopped = false; // the next tick brings a fresh balloon up in place of the popped one
    int remaining = 0;          // balloons neither popped nor escaped
    int popped = 0;
    Outcome outcome = Outcome::Undecided;
    int shots = 0; // shots left; misses after the end keep counting down
};

} // namespace game
