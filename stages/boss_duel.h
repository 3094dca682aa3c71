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

    int word = 0;         // the word shown: 0 right, 1 left, 2 down, 3 shoot
    int showing = 0;      // 1 from the tick that shows a word to the tick that hides it
    int bossDamage = 0;   // the boss's damage steps, 0 to 11
    int playerDamage = 0; // the player's damage steps, 0 to 11
    int waiting = 0;      // 1 while the word shown has had no key

protected:
    rt::Layout layout() override;
    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;

private:
    void onStartClicked();
    void onBeatTick();
    void dodge(int dx, int dy);

    rt::Button *startButton{}, *winButton{}, *lostButton{};
    rt::Label *help{}, *fallenNotice{};
    // The bars: the boss's on the left, the player's on the right under the name.
    rt::Label *bossCaption{}, *nameField{};
    rt::Image *bossHp{}, *playerHp{};
    std::vector<rt::Image*> hpBarPictures; // picture stores by damage step, below the client area
    // The room and the boss jump together on a dodge; the word shows in the bubble.
    rt::Image *room{}, *bubble{};
    std::vector<rt::Image*> boss; // a control array of one
    rt::Label* wordShown{};
    rt::Timer* beatTimer{};
};

} // namespace game
