// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <vector>

namespace game {

// The field battle: hold the bottom of the field with a rifle while enemies show up along the top, until
// the enemy force gives up or the player falls.
class FieldBattle : public GameScreen {
public:
    FieldBattle(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::FieldBattle) {}
    Form form() const override;

    int step = 0;      // clicks on the briefing button
    int lane = 0;      // lane of the current enemy, 0-5
    int surrender = 0; // the enemy gives up when remain is at or below it, 3-32
    int remain = 0;    // enemies left
    int life = 0;      // the player's hit points
    int rate = 0;      // enemies the allies remove per support tick
    // Flags the load leaves alone: a visit after a Continue starts with the values of the last one.
    int showing = 0; // the current enemy's window is open
    int falling = 0; // the enemy's bullet falls
    int flying = 0;  // the player's bullet flies
    int downed = 0;  // a downed figure waits to be hidden
    int blink = 0;   // display phase of downed figures; never set back
    int army = 0;    // the army's attack is announced (or kept going) at the next support tick
    int air = 0;     // the air attack likewise

protected:
    rt::Layout layout() override;
    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;

private:
    void Command1_Click();
    void Label5_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void surrendered();
    void fallen();
    void stopTimers();

    rt::Button* Command1{};
    rt::Label *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{}, *Label8{}, *Label9{},
        *Label10{}, *Label11{}, *Label12{}, *Label13{}, *Label14{}, *Label15{}, *name1{}, *ato{}, *hp{};
    rt::Image *Image1{}, *Image2{}, *ma_ball{}, *ballA{}, *i{}, *back{};
    std::vector<rt::Image*> yarare, ballB, enemy;
    rt::Timer *Timer1{}, *Timer2{}, *Timer3{}, *Timer4{}, *Timer5{};
};

} // namespace game
