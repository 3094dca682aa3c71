// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <vector>

namespace game {

// The gunfight in the forest: a short talk, then one enemy at a time weaves down the path between the
// covers and fires; the mouse shoots him, the down arrow ducks behind the rock.
class Gunfight : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(Gunfight)

public:
    Gunfight(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::Gunfight) {}
    Form form() const override;

    // What the gunfight holds beyond its captions and pictures, for tests and tools.
    struct State {
        int target;         // kills needed to win, 15 to 24; never shown
        int leg;            // leg of the route the current enemy is on, 0 to 10
        int talkStep;       // step of the talk before (and after) the fight
        bool bulletFalling; // the enemy's bullet falls toward the player
        bool enemyDown;     // the current enemy is shot: the next route tick brings a fresh one
    };
    State state() const { return {target, leg, talkStep, bulletFalling, enemyDown}; }

protected:
    rt::Layout layout() override;
    bool pausable() const override { return true; }
    void onLoad() override;
    void onKeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers) override;
    void onKeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers) override;

private:
    void onTalkClicked();
    void onStartClicked();
    void onLostClicked();
    void onRouteTick();
    void onBulletTick();
    void onEnemyClicked();

    void tellLine();
    void setSpeaker(const QString& name, rt::Image* portrait);
    void routeStart();
    void routeLeg(int n);
    void routeEnd();
    void moveEnemy(int dx, int dy);
    void fire();
    void endShot();
    void win();
    void lose();

    // The talk before and after the fight.
    rt::Button *talkButton{}, *lostButton{}, *startButton{};
    rt::Label *speakerName{}, *talkLine{};
    rt::Image *coachPortrait{}, *soldierPortrait{}, *majorPortrait{};
    // The side panel.
    rt::Label *playerCaption{}, *nameField{}, *hpCaption{}, *hitPoints{}, *killsCaption{}, *killCount{}, *help{};
    // The forest path: the covers the enemy weaves between, the enemy and his bullet, the player's rock.
    rt::Image *forest{}, *leftCover{}, *rightCover{}, *middleCover{}, *enemy{}, *bullet{}, *rock{};
    rt::Image *enemyPicture{}, *hitEnemyPicture{}; // picture stores, below the client area
    rt::Timer *routeTimer{}, *bulletTimer{};

    int target = 0;
    int leg = 0;
    bool enemyDown = false;
    int reload = 0; // rhythm of the enemy's fire in the last leg, 0 to 3
    bool ducked = false;
    int talkStep = 0;
    bool bulletFalling = false;
    int life = 0;  // the player's hit points
    int kills = 0; // enemies shot in this visit
};

} // namespace game
