// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a private server's monitor heard of effects played at known times. A test notes when each thing that
// should sound happened (a play() call, or a screen's event: a click on a balloon, a hit), and checks each
// effect's arrival against it: whether it came, how long after, and at what level.

#include "private_pulse.h"

#include "audio/levels.h"
#include "audio/sound.h"

#include <vector>

namespace soundtest {

struct Played {
    audio::Sound sound;
    double at;         // now() when it was played
    double gain = 1.0; // the master gain it was played at (the volume squared), above 0
};

struct Heard {
    bool found = false;
    double delay = 0;            // s from being played to the monitor's fragment that first held it
    audio::Levels levels;        // of what arrived, over the effect's length (up to the next effect)
    double expectedLoudness = 0; // the effect's own loudness, at the gain it was played at
};

// The first sound above -50 dBFS after each effect was played (and before the next one was), in order.
// Effects must start after at least 50 ms of silence.
std::vector<Heard> heard(const MonitorRecorder& monitor, const std::vector<Played>& played);

} // namespace soundtest
