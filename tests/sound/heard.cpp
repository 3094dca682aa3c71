// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heard.h"

#include "audio/effect_data.h"

#include <cmath>

namespace soundtest {

// Pairs each played effect with the first unused onset that arrives between its play time and the
// next one's, then measures what was recorded from there. Both lists run forward in time, so one
// index walks the onsets once. An effect without an onset keeps found false.
std::vector<Heard> heard(const MonitorRecorder& monitor, const std::vector<Played>& played)
{
    std::vector<Heard> out(played.size());
    if (played.empty())
        return out;
    // Comes to 103 of 32768.
    const int threshold = int(32768 * std::pow(10.0, -50 / 20.0));
    const std::vector<int16_t> recorded = monitor.samples();
    const std::vector<size_t> starts =
        onsets(recorded, threshold, audio::kOutputRate / 20, monitor.indexAt(played.front().at - 0.1));
    size_t next = 0;
    for (size_t i = 0; i < played.size(); ++i) {
        const double until = i + 1 < played.size() ? played[i + 1].at : played[i].at + 1.0;
        while (next < starts.size() && monitor.arrivalOf(starts[next]) < played[i].at)
            ++next;
        // Leaves the onset unused, so a later effect can still claim it.
        if (next == starts.size() || !(monitor.arrivalOf(starts[next]) < until))
            continue;
        const size_t from = starts[next++];
        const audio::EffectPcm pcm = audio::effectPcm(played[i].sound);
        const std::vector<float> own = audio::asOutput(pcm.samples, pcm.rate);
        size_t to = std::min(recorded.size(), from + own.size());
        if (next < starts.size())
            to = std::min(to, starts[next]);
        std::vector<float> arrived;
        for (size_t k = from; k < to; ++k)
            arrived.push_back(float(recorded[k]) / 32768.0f);
        Heard& h = out[i];
        h.found = true;
        h.delay = monitor.arrivalOf(from) - played[i].at;
        h.levels = audio::measure(arrived);
        // Compares equal lengths if the next onset cut the effect short. A gain of 0.5 lowers the
        // expectation by about 6 dB.
        h.expectedLoudness = audio::loudness(std::vector<float>(own.begin(), own.begin() + long(arrived.size())))
            + 20 * std::log10(played[i].gain);
    }
    return out;
}

} // namespace soundtest
