// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <vector>

namespace game {

// The boss duel: on a 500 ms beat a word appears in the bubble, and the arrow key it names dodges or shoots
// before the next beat; a wrong arrow or no key costs the player.
class BossDuel : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(BossDuel)

public:
    BossDuel(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::BossDuel) {}
    Form form() const override;

    // The words the boss's moves are announced by, and the key that answers each.
    enum class Word { Right, Left, Down, Shoot };

    // What the duel holds beyond its pictures, for tests and tools.
    struct State {
        int bossDamage;   // the boss's damage steps, 0 to 11
        int playerDamage; // the player's, 0 to 11
        bool awaitingKey; // the word shown has had no key yet
    };
    State state() const { return {bossDamage, playerDamage, awaitingKey}; }

protected:
    rt::Layout layout() override;
    bool pausable() const override { return true; }
    void onLoad() override;
    void onKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) override;

private:
    void onStartClicked();
    void onBeatTick();
    void dodge(int dx, int dy);
    void hurtBoss();
    void hurtPlayer();

    rt::Button *startButton{}, *winButton{}, *lostButton{};
    rt::Label *help{}, *fallenNotice{};
    // The bars: the boss's on the left, the player's on the right under the name.
    rt::Label *bossCaption{}, *nameField{};
    rt::Image *bossHp{}, *playerHp{};
    std::vector<rt::Image*> hpBarPictures; // picture stores by damage step, below the client area
    // The room and the boss jump together on a dodge; the word shows in the bubble.
    rt::Image *room{}, *bubble{}, *boss{};
    rt::Label* wordShown{};
    rt::Timer* beatTimer{};

    Word word = Word::Right;
    bool wordUp = false; // from the beat that shows a word to the beat that hides it
    int bossDamage = 0;
    int playerDamage = 0;
    bool awaitingKey = false;
};

} // namespace game
