// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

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

// What lives across screens for one run of the game. Screens read and write it; everything else a
// screen holds is its own.
struct Run {
    QString playerName; // as the enlistment application keeps it; empty until one is entered
    int face = 0;       // the face picked on the application: 0, 1 or 2 (the first until one is picked)
    Checkpoint checkpoint = Checkpoint::Exam;
    Tally fieldBattle;  // the field battle's, all attempts together
    Tally withGunfight; // fieldBattle plus the gunfight's, its last attempt only
    Tally withDuel;     // withGunfight plus the boss duel's: kills minus hits picks the ending
};

} // namespace game
