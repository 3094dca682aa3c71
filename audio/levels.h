// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Levels of a sound as the player hears it, at the output rate: peak, loudness, DC, the edges. The build
// normalises every effect by these measures and the tests check them, on the effects and on what reaches
// a sound server.

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace audio {

constexpr int kOutputRate = 48000;
// The loudness every effect is brought to, and the ceiling no sample may pass.
constexpr double kTargetLoudness = -20.0; // see loudness()
constexpr double kCeilingDb = -1.5;       // dBFS; leaves room for rounding under the -1 dBFS bound

struct Levels {
    double seconds = 0;
    double peakDb = -200;   // dBFS of the largest sample
    double loudness = -200; // see loudness()
    double dc = 0;          // the mean, as a fraction of full scale
    double firstDb = -200;  // dBFS of the first and last sample: a sound that starts or stops
    double lastDb = -200;   // away from zero clicks
};

// Loudness over the active part of a sound, in LUFS-like units: K-weighted (ITU-R BS.1770) power in 50 ms
// blocks every 12.5 ms, averaged over the blocks within 10 dB of the mean (short effects have no long
// stretch to average over). Samples at kOutputRate, full scale 1.
double loudness(std::span<const float> samples);
Levels measure(std::span<const float> samples);

// 16-bit samples at `rate` (kOutputRate or half of it), as floats at kOutputRate: half-rate sounds are
// interpolated as the mixer does.
std::vector<float> asOutput(std::span<const int16_t> samples, int rate);

inline double toDb(double x) { return x > 0 ? 20.0 * std::log10(x) : -200.0; }

} // namespace audio
