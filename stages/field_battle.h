// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <vector>

namespace game {

// The field battle: hold the bottom of the field with a rifle while enemies show up along the top, until
// the enemy force gives up or the player falls.
class FieldBattle : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(FieldBattle)

public:
    FieldBattle(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::FieldBattle) {}
    Form form() const override;

    // What the battle holds beyond its captions and pictures, for tests and tools.
    struct State {
        int lane;           // of the current enemy, 0-5
        int surrender;      // the enemy gives up when as few are left, 3-32
        int rate;           // enemies the allies remove per support tick
        bool enemyOut;      // the current enemy's window is open
        bool bulletFalling; // his bullet falls
        bool shotFlying;    // the player's bullet flies
        bool downedShowing; // a downed figure waits to be hidden
        bool armyDue;       // the army's attack is announced (or kept going) at the next support tick
        bool airDue;        // the air attack likewise
    };
    State state() const
    {
        return {lane, surrender, rate, enemyOut, bulletFalling, shotFlying, downedShowing, armyDue, airDue};
    }

protected:
    rt::Layout layout() override;
    bool pausable() const override { return true; }
    void onLoad() override;
    void onKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) override;

private:
    void onBriefingClicked();
    void onStartClicked();
    void onEnemyTick();
    void onShotTick();
    void onBulletTick();
    void onDownedTick();
    void onAlliesTick();
    void surrendered();
    void fallen();
    void stopTimers();
    void showMoments();

    // The partner's briefing, then the start.
    rt::Button* briefingButton{};
    rt::Image *partnerPortrait{}, *portraitCard{};
    rt::Label *briefingLine{}, *startLabel{}, *clickPrompt{};
    // The side panel.
    rt::Label *playerCaption{}, *nameField{}, *hpCaption{}, *hitPoints{}, *infoCaption{};
    rt::Label *alliesNotice{}, *armyNotice{}, *airNotice{};
    rt::Label *enemiesCaption{}, *enemiesLeft{}, *enemiesUnit{}, *help{};
    // The end: the enemy gives up (a click leads on), or the player falls (likewise).
    rt::Label *surrenderNotice{}, *missionOver{}, *fallenNotice{};
    // The field.
    rt::Image *field{}, *gun{}, *shot{};
    rt::Image* bulletPicture{}; // picture store for the enemies' bullets, outside the field
    rt::Image *standingPicture{}, *firingPicture{}, *gunPicture{}, *gunHitPicture{}; // stores for the moments
    std::vector<rt::Image*> enemies, enemyBullets, downedFigures;                    // by lane
    rt::Timer *enemyTimer{}, *shotTimer{}, *bulletTimer{}, *downedTimer{}, *alliesTimer{};

    int briefingStep = 0; // clicks on the briefing button
    int lane = 0;
    int surrender = 0;
    int remain = 0; // enemies left
    int life = 0;   // the player's hit points
    int rate = 0;
    int firingLeft = 0; // bullet ticks left of the enemy's firing pose
    int flashLeft = 0;  // of the gun's flash
    // What the load leaves alone: a visit after a Continue starts with the values of the last one.
    bool enemyOut = false;
    bool bulletFalling = false;
    bool shotFlying = false;
    bool downedShowing = false;
    bool blinked = false; // the first downed figure has blinked on; never set back
    bool armyDue = false;
    bool airDue = false;
};

} // namespace game
