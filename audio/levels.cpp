// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "levels.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {
// BS.1770's two K-weighting stages at 48 kHz: a high shelf for the head, then a high-pass.
struct Stage {
    // Coefficients are already divided by a0. The history below starts at zero, so a Stage built
    // from five numbers begins in silence.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must shift first: x2 takes x1 before x1 is overwritten, and y likewise.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

std::vector<double> kWeightedPower(std::span<const float> samples)
{
    Stage shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Stage highPass{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    std::vector<double> power(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = highPass(shelf(samples[i]));
        power[i] = y * y;
    }
    return power;
}
} // namespace

double loudness(std::span<const float> samples)
{
    if (samples.empty())
        return -200;
    const std::vector<double> power = kWeightedPower(samples);
    // 2400 samples per block and 600 per hop, so neighbouring blocks share three quarters of their
    // samples.
    const size_t block = kOutputRate / 20, hop = block / 4;
    std::vector<double> blocks;
    // A sound no longer than one block is still divided by the full block, as if padded with
    // silence: 480 samples of power p count as p / 5, about 7 dB lower.
    if (power.size() <= block) {
        double sum = 0;
        for (double p : power)
            sum += p;
        blocks.push_back(sum / double(block));
    } else {
        // Only whole blocks count: of 2900 samples, the last 500 are left out.
        for (size_t start = 0; start + block <= power.size(); start += hop) {
            double sum = 0;
            for (size_t i = start; i < start + block; ++i)
                sum += power[i];
            blocks.push_back(sum / double(block));
        }
    }
    const auto mean = [](const std::vector<double>& v, double above) {
        double sum = 0;
        int n = 0;
        for (double b : v)
            if (b > above)
                sum += b, ++n;
        return n ? sum / n : 0.0;
    };
    // The formula of the return line solved for power at -70, about 1.17e-7.
    const double absolute = std::pow(10.0, (-70 + 0.691) / 10);
    const double ungated = mean(blocks, absolute);
    if (ungated <= 0)
        return -200;
    // Ten times less power is 10 dB down. The loudest block passes both gates, so the logarithm
    // never gets zero.
    const double gated = mean(blocks, std::max(absolute, ungated / 10));
    return -0.691 + 10 * std::log10(gated);
}

Levels measure(std::span<const float> samples)
{
    Levels l;
    if (samples.empty())
        return l;
    double peak = 0, sum = 0;
    for (float x : samples) {
        peak = std::max(peak, double(std::fabs(x)));
        sum += x;
    }
    l.seconds = double(samples.size()) / kOutputRate;
    l.peakDb = toDb(peak);
    l.loudness = loudness(samples);
    l.dc = sum / double(samples.size());
    l.firstDb = toDb(std::fabs(samples.front()));
    l.lastDb = toDb(std::fabs(samples.back()));
    return l;
}

std::vector<float> asOutput(std::span<const int16_t> samples, int rate)
{
    // Whole-number division: 24000 gives 2. The rate must not be zero and should divide
    // kOutputRate.
    const int step = kOutputRate / rate;
    std::vector<float> out;
    out.reserve(samples.size() * size_t(step));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float a = samples[i] / 32768.0f;
        // The last sample heads towards zero, having no successor.
        const float b = i + 1 < samples.size() ? samples[i + 1] / 32768.0f : 0.0f;
        for (int k = 0; k < step; ++k)
            out.push_back(a + (b - a) * float(k) / float(step));
    }
    return out;
}

} // namespace audio
