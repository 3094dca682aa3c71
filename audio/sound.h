// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's sound effects, each made from its recipe in audio/effects.cpp when the program is built.

namespace audio {

enum class Sound {
    Click, // a button, the scenes' OK: soft and short, well below the rest
    // The balloon range.
    RangeShot,
    BalloonPop,
    OutOfAmmo, // 弾切れ: the hammer falls on nothing
    RangeOver, // the test is over
    // The field battle.
    RifleShot,
    EnemyShot, // also the gunfight's enemy
    EnemyDown, // also the gunfight's
    PlayerHit, // also the gunfight's
    AirAttack,
    Surrender,
    Victory, // also the boss duel's
    Defeat,  // also the boss duel's
    // The gunfight.
    PistolShot,
    RockRaised, // the player ducks behind the rock
    // The boss duel.
    Prompt,
    RightAnswer,
    WrongAnswer, // also a prompt missed
    // The explosion.
    Blast,
    Rumble, // a seamless loop, to be faded in over the stage
    // Game over.
    SheetFall,
    // The scenes' sound lines.
    Knock,        // （コンコン）
    DoorKicked,   // ドガッ！
    GunfireBurst, // ダダダダダダダッ！！
    Gunshot,      // バキューン！
    RadioCut,     // ブツッ
    Count
};

constexpr int kSoundCount = int(Sound::Count);

} // namespace audio
