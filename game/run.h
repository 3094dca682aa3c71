// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/screen_table.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace game {

// How far the story has come, as the game over reads it to offer Continue.
enum class Checkpoint {
    Exam = 0,        // from the balloon range on; also while a briefing plays again after a Continue
    FieldBattle = 1, // the field battle has loaded: losing it continues from the first briefing
    Gunfight = 2,    // the gunfight has loaded: losing it continues from the second briefing
    Endgame = 3,     // the boss duel lost, or the escape reached: no Continue any more
};

// Enemies shot and hits taken.
struct Tally {
    int kills = 0;
    int hits = 0;
};

// What lives across screens for one run of the game, and the rules of its progress. Screens read and
// write it; everything else a screen holds is its own.
struct Run {
    QString playerName; // as the enlistment application keeps it; empty until one is entered
    int face = 0;       // the face picked on the application: 0, 1 or 2 (the first until one is picked)
    Checkpoint checkpoint = Checkpoint::Exam;
    Tally fieldBattle;  // the field battle's, all attempts together
    Tally withGunfight; // fieldBattle plus the gunfight's, its last attempt only
    Tally withDuel;     // withGunfight plus the boss duel's: kills minus hits picks the ending

    // A score above this earns the good ending.
    static constexpr int kPassMark = 27;

    // What a screen's arrival does to the run, called first thing in its load: the balloon range starts
    // the checkpoints, the field battle and the gunfight raise them, the escape closes them; the gunfight
    // starts its tally from the field battle's (so a retry forgets the lost attempt) and the boss duel
    // from the gunfight's. Arriving anywhere else changes nothing.
    void arriveAt(ScreenId screen);
    // The boss duel lost: the game over that follows offers no Continue.
    void duelLost() { checkpoint = Checkpoint::Endgame; }
    // Whether the game over offers Continue: after a lost field battle or gunfight.
    bool continueOffered() const;
    // Where Continue leads: the briefing before the lost stage; nothing when Continue is not offered.
    std::optional<ScreenId> continuesAt() const;
    // Continue: to that briefing, with the checkpoint set one back, so that the stage's arrival raises it to
    // the same value again.
    std::optional<ScreenId> continueFrom();
    // Kills minus hits over the whole run, wide enough that no record wraps around.
    qint64 score() const { return qint64(withDuel.kills) - withDuel.hits; }
    // The ending the record earns.
    ScreenId ending() const { return score() > kPassMark ? ScreenId::GoodEnding : ScreenId::BadEnding; }
};

} // namespace game
