// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a rendered recipe ready to play: every effect at its loudness, under the ceiling, without DC and
// without a click at either end.

#include "audio/effects.h"
#include "audio/levels.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace audio {

namespace {

// A first-order high-pass at 15 Hz: takes out DC and what no speaker plays.
void removeDc(dsp::Track& t)
{
    const double a = std::exp(-dsp::kTau * 15.0 / t.rate);
    double x1 = 0, y1 = 0;
    for (float& x : t.s) {
        const double y = a * (y1 + x - x1);
        x1 = x, y1 = y;
        x = float(y);
    }
}

// A look-ahead peak limiter: the gain each sample needs, its minimum over the next `ahead` samples, then
// that curve eased in over the same stretch and released slowly, so that no sample passes `ceiling`.
void limit(std::vector<float>& s, double ceiling, int rate)
{
    const size_t ahead = size_t(rate / 1000); // 1 ms
    const double release = std::exp(-1.0 / (0.05 * rate));
    std::vector<double> need(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        need[i] = std::fabs(s[i]) > ceiling ? ceiling / std::fabs(s[i]) : 1.0;
    std::vector<double> gain(s.size());
    double env = 1;
    std::deque<size_t> window; // indices of a rising run of `need`: its front is the window's minimum
    for (size_t i = 0; i < s.size() + ahead; ++i) {
        if (i < s.size()) {
            while (!window.empty() && need[window.back()] >= need[i])
                window.pop_back();
            window.push_back(i);
        }
        while (!window.empty() && window.front() + ahead < i)
            window.pop_front();
        if (i < ahead)
            continue;
        const size_t at = i - ahead; // the sample whose gain is set: the window covers [at, at + ahead]
        const double least = window.empty() ? 1.0 : need[window.front()];
        env = std::min(least, env * release + (1 - release));
        gain[at] = env;
    }
    // Eased: each gain the mean of the `ahead` gains before it, each of which already covers this sample.
    double sum = 0;
    std::vector<double> eased(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        sum += gain[i];
        if (i >= ahead)
            sum -= gain[i - ahead];
        eased[i] = std::min(gain[i], sum / double(std::min(i + 1, ahead)));
    }
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float(std::clamp(s[i] * eased[i], -ceiling, ceiling));
}

void fade(dsp::Track& t, double in, double out)
{
    const size_t a = t.at(in), b = t.at(out);
    for (size_t i = 0; i < a && i < t.s.size(); ++i)
        t.s[i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(a)));
    for (size_t i = 0; i < b && i < t.s.size(); ++i)
        t.s[t.s.size() - 1 - i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(b)));
}

std::vector<int16_t> quantise(const std::vector<float>& s)
{
    std::vector<int16_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(s[i] * 32768.0, -32768.0, 32767.0)));
    return out;
}

} // namespace

std::vector<int16_t> master(const Effect& e)
{
    dsp::Track t = e.recipe();
    if (e.loop) { // a filter would start afresh at the seam: the mean alone goes
        double mean = 0;
        for (float x : t.s)
            mean += x;
        mean /= double(t.s.size());
        for (float& x : t.s)
            x = float(x - mean);
    } else {
        removeDc(t);
        fade(t, 0.0005, 0.008); // before the levels, so that the levels are those of what is played
    }
    const double ceiling = dsp::dbToGain(kCeilingDb);
    const double target = kTargetLoudness + e.levelDb;
    // The limiter lowers the loudness a little, so the gain is found in a few rounds.
    double gain = 1;
    std::vector<int16_t> out;
    for (int round = 0; round < 6; ++round) {
        std::vector<float> s = t.s;
        for (float& x : s)
            x = float(x * gain);
        limit(s, ceiling, t.rate);
        out = quantise(s);
        const double off = target - loudness(asOutput(out, t.rate));
        if (std::fabs(off) < 0.05)
            break;
        gain *= dsp::dbToGain(off);
    }
    return out;
}

} // namespace audio
