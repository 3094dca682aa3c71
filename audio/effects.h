// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The effects' recipes (audio/effects.cpp) and how each is made ready to play. Only the build's synthesiser
// and the tests use these: the program carries the rendered samples (audio/effect_data.h).

#include "audio/dsp.h"
#include "audio/sound.h"

#include <cstdint>
#include <span>
#include <vector>

namespace audio {

struct Effect {
    Sound sound;
    const char* name; // file name of its rendering, and its name in the tests
    int rate;         // kOutputRate, or half of it for sounds with nothing above 10 kHz
    double levelDb;   // its loudness against kTargetLoudness
    bool loop;        // played over and over: no fades at its ends, which join without a seam
    dsp::Track (*recipe)();
};

// Every effect, in the order of Sound.
std::span<const Effect> effects();
const Effect& effect(Sound s);

// The effect's recipe rendered and made ready to play (audio/mastering.cpp): without DC, at its loudness,
// its peaks under the ceiling, faded in and out over a few milliseconds, in 16 bits.
std::vector<int16_t> master(const Effect& e);

} // namespace audio
