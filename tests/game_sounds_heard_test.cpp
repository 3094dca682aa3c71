// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A short stretch of real play on a private sound server (tests/sound/): clicks and keys through the window,
// the game's own device, and the server's monitor recorded. A miss on the range, a pop, a shot that downs
// the gunfight's enemy, his shot and its hit each arrive within a few buffers of the event, each effect at
// its own level (the two of a pop or a kill both there, each at its own), never above -1 dBFS; muted, the
// same play arrives as silence. Skipped where PulseAudio cannot start.
#include "driver.h"
#include "heard.h"
#include "playthrough.h"
#include "on_private_pulse.h"
#include "private_pulse.h"

#include "audio/audio.h"
#include "audio/effect_data.h"
#include "audio/effects.h"
#include "audio/levels.h"
#include "audio/output.h"
#include "stages/balloon_range.h"
#include "stages/gunfight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace {

using audio::Sound;
using soundtest::now;

constexpr int kVolume = 50; // a gain of a quarter: two effects together stay clear of the limiter
constexpr double kGain = kVolume * kVolume / 10000.0;

std::vector<float> output(Sound s)
{
    const audio::EffectPcm pcm = audio::effectPcm(s);
    return audio::asOutput(pcm.samples, pcm.rate);
}

double seconds(Sound s) { return double(output(s).size()) / audio::kOutputRate; }

void sleepUntil(double t)
{
    while (now() < t)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// One event of play, the effects it should sound, and when it happened.
struct Event {
    const char* what;
    std::vector<Sound> sounds; // asked for together
    double at = 0;
};

// Plays the stretch: each event once the one before has died away, the time of each noted just before the
// input (or the tick) that makes it.
std::vector<Event> playAStretch()
{
    std::vector<Event> events = {
        {"a miss on the range", {Sound::RangeShot}},
        {"a pop", {Sound::RangeShot, Sound::BalloonPop}},
        {"a shot that downs the gunfight's enemy", {Sound::PistolShot, Sound::EnemyDown}},
        {"his shot", {Sound::EnemyShot}},
        {"its hit", {Sound::PlayerHit}},
    };
    double quietFrom = now() + 0.3; // what was played before has died away
    auto next = [&](size_t i) {
        sleepUntil(quietFrom);
        events[i].at = now();
        double longest = 0;
        for (const Sound s : events[i].sounds)
            longest = std::max(longest, seconds(s));
        quietFrom = events[i].at + longest + 0.25;
    };

    test::Driver d{1, false};
    test::Playthrough p{d};
    d.run().playerName = "山田";
    d.jumpTo<game::BalloonRange>();
    d.click("Command1"); // スタート, and its click
    quietFrom = now() + seconds(Sound::Click) + 0.25;
    next(0);
    d.clickAt(300, 3000);
    d.tick("Timer1");
    next(1);
    EXPECT_TRUE(p.clickVisiblePart("com1", d.get<game::BalloonRange>().state().lane));

    sleepUntil(quietFrom); // the clicks of the talk that opens the gunfight come after the pop, not on it
    d.jumpTo<game::Gunfight>();
    for (int i = 0; i < 16; ++i)
        d.click("Command2");
    d.click("Command1"); // スタート
    quietFrom = now() + seconds(Sound::Click) + 0.25;
    d.tick("Timer1");
    next(2);
    EXPECT_TRUE(p.clickVisiblePart("Image7"));
    d.tick("Timer1"); // a fresh enemy
    next(3);
    for (int i = 0; i < 200 && !d.get<game::Gunfight>().state().bulletFalling; ++i) {
        events[3].at = now();
        d.tick("Timer1");
    }
    EXPECT_TRUE(d.get<game::Gunfight>().state().bulletFalling);
    const int life = d.caption("Label3").toInt();
    next(4);
    for (int i = 0; i < 50 && d.get<game::Gunfight>().state().bulletFalling; ++i) {
        events[4].at = now();
        d.tick("Timer2");
    }
    EXPECT_EQ(d.caption("Label3").toInt(), life - 1) << "the bullet hit";
    sleepUntil(quietFrom);
    return events;
}

// The gains at which effects, each from its own start in r, best make up r over [from, to) (least squares),
// and what of r they leave unexplained there, as a share of its energy.
struct Fit {
    std::vector<double> gains;
    double unexplained = 1;
};

Fit fit(const std::vector<double>& r, const std::vector<std::vector<float>>& own, const std::vector<size_t>& starts,
        size_t from, size_t to)
{
    const size_t m = starts.size();
    const auto at = [&](size_t j, size_t i) {
        return i >= starts[j] && i - starts[j] < own[j].size() ? double(own[j][i - starts[j]]) : 0.0;
    };
    // The normal equations, solved by elimination (m is 1 or 2).
    std::vector<std::vector<double>> a(m, std::vector<double>(m + 1, 0.0));
    for (size_t i = from; i < to; ++i)
        for (size_t j = 0; j < m; ++j) {
            for (size_t k = 0; k < m; ++k)
                a[j][k] += at(j, i) * at(k, i);
            a[j][m] += at(j, i) * r[i];
        }
    for (size_t j = 0; j < m; ++j)
        for (size_t k = j + 1; k < m; ++k) {
            const double f = a[k][j] / a[j][j];
            for (size_t c = j; c <= m; ++c)
                a[k][c] -= f * a[j][c];
        }
    Fit result;
    result.gains.assign(m, 0.0);
    for (size_t j = m; j-- > 0;) {
        double v = a[j][m];
        for (size_t k = j + 1; k < m; ++k)
            v -= a[j][k] * result.gains[k];
        result.gains[j] = a[j][j] > 0 ? v / a[j][j] : 0.0;
    }
    double rest = 0, all = 0;
    for (size_t i = from; i < to; ++i) {
        double x = r[i];
        for (size_t j = 0; j < m; ++j)
            x -= result.gains[j] * at(j, i);
        rest += x * x;
        all += r[i] * r[i];
    }
    result.unexplained = all > 0 ? rest / all : 1;
    return result;
}

// Where each effect of an event starts in the recording, and at what gain, found from the recording alone:
// the effects are placed one after another, each where it best completes those placed before it (the two of
// an event may fall into different buffers of the device), over the first 0.15 s, the attacks. A device
// starved on a busy machine leaves a gap of silence in the recording (8 samples or more of exact silence,
// which the effects never hold so soon after they begin): the match ends there, and one that ends within
// 20 ms of an effect's start is left undecided.
struct Found {
    bool starved = false;
    std::vector<size_t> starts; // in the recording
    Fit fit;
};

Found find(const soundtest::MonitorRecorder& monitor, double at, const std::vector<Sound>& sounds)
{
    Found found;
    const std::vector<int16_t> recorded = monitor.samples();
    const int threshold = int(32768 * std::pow(10.0, -50 / 20.0));
    size_t onset = 0;
    for (const size_t o : soundtest::onsets(recorded, threshold, audio::kOutputRate / 20, monitor.indexAt(at - 0.1)))
        if (monitor.arrivalOf(o) >= at) {
            onset = o;
            break;
        }
    const size_t early = 64, late = 4 * audio::kSdlFrames, n = audio::kOutputRate * 15 / 100;
    if (onset < early || onset + late + n > recorded.size())
        return found;
    std::vector<double> r; // from `early` before the onset
    for (size_t k = onset - early; k < onset + late + n; ++k)
        r.push_back(recorded[k] / 32768.0);
    size_t gap = r.size();
    for (size_t i = early, zeros = 0; i < r.size() && gap == r.size(); ++i) {
        zeros = r[i] == 0 ? zeros + 1 : 0;
        if (zeros == 8)
            gap = i + 1 - zeros;
    }
    std::vector<std::vector<float>> own;
    std::vector<size_t> starts;
    for (const Sound s : sounds) {
        own.push_back(output(s));
        starts.push_back(0);
        double best = 2;
        size_t bestAt = 0;
        for (size_t lag = 0; lag <= early + late; ++lag) {
            starts.back() = lag;
            const size_t from = *std::min_element(starts.begin(), starts.end());
            const Fit f = fit(r, own, starts, from, std::min(gap, from + n));
            if (f.unexplained < best)
                best = f.unexplained, bestAt = lag;
        }
        starts.back() = bestAt;
    }
    const size_t from = *std::min_element(starts.begin(), starts.end());
    const size_t latest = *std::max_element(starts.begin(), starts.end());
    if (gap < latest + audio::kOutputRate / 50) {
        found.starved = true;
        return found;
    }
    for (const size_t lag : starts)
        found.starts.push_back(onset - early + lag);
    found.fit = fit(r, own, starts, from, std::min(gap, from + n));
    return found;
}

class PlayHeard : public soundtest::OnPrivatePulse {
protected:
    void TearDown() override { audio::setCurrent(nullptr); }
};

TEST_F(PlayHeard, EachEventArrivesAsItHappensAtItsEffectsLevels)
{
    audio::Audio sound({.remember = false});
    ASSERT_TRUE(waitLive(sound));
    sound.setVolume(kVolume);
    audio::setCurrent(&sound);
    // A stretch in which the device starved just as an effect began tells nothing of that effect: it is
    // played again.
    std::vector<Event> events;
    std::vector<Found> found;
    for (int attempt = 0; attempt < 3; ++attempt) {
        events = playAStretch();
        ASSERT_FALSE(HasFailure());
        pulse->monitor().waitUntilPast(now() + 0.2);
        found.clear();
        for (const Event& e : events)
            found.push_back(find(pulse->monitor(), e.at, e.sounds));
        if (std::none_of(found.begin(), found.end(), [](const Found& f) { return f.starved; }))
            break;
    }

    std::vector<soundtest::Played> played;
    for (const Event& e : events)
        played.push_back({e.sounds.front(), e.at, kGain});
    const std::vector<soundtest::Heard> heard = soundtest::heard(pulse->monitor(), played);
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(events[i].what);
        const soundtest::Heard& h = heard[i];
        ASSERT_TRUE(h.found) << "nothing arrived";
        EXPECT_LE(h.delay, 0.05) << "heard " << h.delay * 1000 << " ms after it happened";
        EXPECT_LE(h.levels.peakDb, -1.0);
        // Each effect of the event is there, from its start, at the volume's gain (within 1 dB), and together
        // they make up what arrived.
        const Found& f = found[i];
        ASSERT_FALSE(f.starved) << "the device starved as it began, three plays out of three";
        ASSERT_EQ(f.fit.gains.size(), events[i].sounds.size()) << "nothing to match";
        for (size_t j = 0; j < f.fit.gains.size(); ++j) {
            SCOPED_TRACE(audio::effect(events[i].sounds[j]).name);
            EXPECT_NEAR(audio::toDb(f.fit.gains[j] / kGain), 0.0, 1.0);
            const double delay = pulse->monitor().arrivalOf(f.starts[j]) - events[i].at;
            EXPECT_GE(delay, 0.0);
            EXPECT_LE(delay, 0.05);
        }
        EXPECT_LT(f.fit.unexplained, 0.01);
    }
}

TEST_F(PlayHeard, MutedTheSamePlayArrivesAsSilence)
{
    audio::Audio sound({.muted = true, .remember = false});
    ASSERT_TRUE(waitLive(sound));
    audio::setCurrent(&sound);
    const double start = now();
    playAStretch();
    ASSERT_FALSE(HasFailure());
    soundtest::MonitorRecorder& monitor = pulse->monitor();
    monitor.waitUntilPast(now() + 0.2);
    const std::vector<int16_t> recorded = monitor.samples();
    int loudest = 0;
    for (size_t k = monitor.indexAt(start); k < recorded.size(); ++k)
        loudest = std::max(loudest, std::abs(int(recorded[k])));
    EXPECT_EQ(loudest, 0);
}

} // namespace
