// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "language.h"

#include <optional>

namespace rt {

// How the player likes to play, kept between runs with QSettings in the platform's usual place (the sound's
// volume and mute are kept beside them, by the sound). Nothing here changes what play does: a player who
// touches none of it plays as if it were not there.
struct Settings {
    enum class Pace { Slow, Normal, Fast }; // how long a scene's line stays under auto-advance

    bool fullScreen = false;
    int scale = 1;                  // the window at 1, 2 or 3 times its size when not full screen
    bool pauseWhenInactive = false; // a stage pauses when its window loses the focus
    Pace autoAdvance = Pace::Normal;
    std::optional<Language> language; // the edition the player chose; none: the one the locale asks for

    static constexpr int kLargestScale = 3;

    // The player's settings; the defaults where there are none, and where the file cannot be read or makes
    // no sense (with one warning), so that they are never the reason the game does not start.
    static Settings load();
    void save() const;
};

} // namespace rt
