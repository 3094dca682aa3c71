// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The effects' samples as the build rendered them (tools/synth_effects.cpp), read in place from the
// program's image: 16-bit mono, at the effect's own rate.

#include "audio/sound.h"

#include <cstdint>
#include <span>

namespace audio {

struct EffectPcm {
    std::span<const int16_t> samples;
    int rate; // kOutputRate, or half of it
    bool loop;
};

EffectPcm effectPcm(Sound s);

} // namespace audio
