// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "driver.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <functional>
#include <map>

namespace test {

// Plays whole games as a player would, one readable step at a time, over a Driver: real clicks and keys
// through the window, and a virtual clock that fires every running timer of the screen in play when it
// falls due. After every event it checks that exactly one screen is loaded (none once the game has
// ended) and that every visible label's caption fits it (on a screen built in the English edition also
// that none shows Japanese but the player's name), and records each screen reached, in order, in
// trail().
//
// A step that cannot reach what it promises (a stage not won in its time, a screen that never comes)
// records a test failure and throws, so the route stops where it went wrong.
class Playthrough {
public:
    explicit Playthrough(Driver& d);

    Driver& d;
    // Called with each screen as it is reached, once it has loaded.
    std::function<void(const QString& screen)> onArrival;

    // Shows the screen as if the game had just arrived there (Driver::jumpTo), to play on from it.
    void arriveAt(const QString& screen);

    // --- Time and input, each followed by the one-screen check.
    // Lets `ms` of virtual time pass: each enabled timer of the screen in play ticks when it falls due
    // (a timer enabled during the wait starts a full interval then).
    void wait(int ms);
    // Waits in slices of `sliceMs` until `done` holds; fails after `limitMs`.
    void waitUntil(const std::function<bool()>& done, int limitMs, int sliceMs, const char* what);
    void click(const QString& control, int index = -1);
    // Clicks the middle of what can be seen of the control (a point where nothing lies over it); false
    // when nothing of it can be seen.
    bool clickVisiblePart(const QString& control, int index = -1);
    void key(int qtKey);
    void keyDown(int qtKey);
    void keyUp(int qtKey);
    void closeWindow();

    // --- The road, step by step. Each step starts on the screen it names.
    // Clicks the scene's OK until another screen shows; returns the clicks it took.
    int clickThroughScene();
    void startGame();                           // title: "開始"
    void enlist(const QString& name, int face); // application: name, face 0-2, "完了"
    void passExam();                            // range: pops 15 balloons, then "終了"
    void failExam();                            // range: lets every balloon escape, then "終了"
    void requestEquipment();                    // equipment request: both lists, then "完了"

    // The field battle: each enemy that shows is handled by the next entry of the plan, then left alone.
    struct FieldPlan {
        int kills = 0; // first this many enemies are shot, each after his bullet has passed the gun
        int hits = 0;  // then the gun stands under this many enemies' bullets
    };
    void winFieldBattle(FieldPlan plan); // plays to the surrender, then clicks "任務終了"
    void loseFieldBattle(int kills = 0); // shoots `kills`, takes three hits, then clicks "力尽きた・・・"

    // The gunfight: stands under `hits` bullets first, then ducks every bullet and shoots each enemy at
    // first sight.
    void winGunfight(int hits = 0);   // then the coach's OK leads on
    void loseGunfight(int kills = 0); // shoots `kills`, then stands under bullets until HP is gone
    // The gunfight draws its hidden target of kills when it loads: this steers the next draw to it.
    void steerGunfightTarget(int kills);

    // The duel: answers every word, the first `wrong` of them with a wrong arrow.
    void winDuel(int wrong = 0);
    void loseDuel(); // lets every word pass unanswered, then clicks OK

    void watchExplosion();  // until the assessment shows
    void watchStaffRoll();  // until "終わり" is offered
    void waitForGameOver(); // until the sheet has fallen and the buttons show
    void continueGame();    // game over: "Continue"
    void quitGame();        // game over: the "終了" shown

    // --- What the game holds.
    QString screen(); // the one screen in play
    game::Checkpoint checkpoint();
    QStringList trail() const { return trail_; }
    qint64 elapsedMs() const { return now_; }

private:
    [[noreturn]] void fail(const QString& why);
    void afterEvent();
    void syncTimers();
    void expectOn(const QString& screen, const char* step);
    bool shown(const QString& control, int index = -1);
    void gunTo(int left);
    int shootingSpot(int lane);
    int safeSpot(int lane);
    void playField(int kills, int hits);
    // Shoots until `shootFirst` kills (or, with shootFirst < 0, after `standFor` hits), standing meanwhile.
    void playGunfight(int shootFirst, int standFor);
    void playDuel(bool answer, int wrong);

    qint64 now_ = 0;
    QString dueScreen_;
    struct Due {
        qint64 at;
        int interval;
        qint64 leftWhenPaused = -1; // while its screen is paused: what was left of the interval
    };
    std::map<QString, Due> due_; // running timers of the screen in play, by name
    QStringList trail_;
    // The window of the screen in play and the edition it was built in: a language chosen in the settings
    // speaks from the next screen on (and in the texts the screen in play sets after the choice).
    QPointer<QWidget> window_;
    bool builtInEnglish_ = false;
    bool fatal_ = false;
};

} // namespace test
