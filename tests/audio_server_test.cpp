// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound as a sound server receives it: a private PulseAudio with a null sink (tests/sound/), its monitor
// recorded. Effects played through the game's device arrive when they are played, at their level; muted,
// nothing arrives; a server that goes away mid-play, or none at all, leaves the play going on. Skipped where
// PulseAudio cannot start.
#include "heard.h"
#include "on_private_pulse.h"
#include "private_pulse.h"

#include "audio/audio.h"
#include "audio/effect_data.h"
#include "audio/effects.h"
#include "audio/levels.h"

#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

using namespace audio;
using soundtest::now;

class OnAServer : public soundtest::OnPrivatePulse {
protected:
    static void sleepUntil(double t)
    {
        while (now() < t)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
};

// Each effect reaches the server within a few buffers of being played, whole, at its own level times the
// volume's gain.
TEST_F(OnAServer, EffectsArriveWhenPlayedAtTheirLevel)
{
    struct Cue {
        Sound sound;
        double at; // s after the first
        int volume;
    };
    // clang-format off
    const Cue cues[] = {
        {Sound::RangeShot,  0.0, 100},
        {Sound::BalloonPop, 0.6, 100},
        {Sound::PlayerHit,  1.1, 50},
        {Sound::Knock,      1.7, 100},
    };
    // clang-format on
    Audio sound({.remember = false});
    ASSERT_TRUE(waitLive(sound));
    const double start = now() + 0.3;
    std::vector<soundtest::Played> played;
    for (const Cue& c : cues) {
        sleepUntil(start + c.at - 0.15); // the volume eases in over a few ms: not mid-effect
        sound.setVolume(c.volume);
        sleepUntil(start + c.at);
        played.push_back({c.sound, now(), c.volume * c.volume / 10000.0});
        sound.play(c.sound);
    }
    pulse->monitor().waitUntilPast(start + 2.5);
    const std::vector<soundtest::Heard> heard = soundtest::heard(pulse->monitor(), played);
    for (size_t i = 0; i < std::size(cues); ++i) {
        SCOPED_TRACE(effect(cues[i].sound).name);
        const soundtest::Heard& h = heard[i];
        ASSERT_TRUE(h.found);
        EXPECT_LE(h.delay, 0.05) << "heard " << h.delay * 1000 << " ms after it was played";
        EXPECT_LE(h.levels.peakDb, -1.0);
        EXPECT_NEAR(h.levels.loudness, h.expectedLoudness, 1.0);
    }
}

// Shots fired faster than they die away reach the server summed, and still under -1 dBFS.
TEST_F(OnAServer, OverlappingShotsArriveUnclipped)
{
    Audio sound({.remember = false});
    ASSERT_TRUE(waitLive(sound));
    sound.setVolume(100);
    soundtest::MonitorRecorder& monitor = pulse->monitor();
    const double start = now();
    for (int i = 0; i < 8; ++i) {
        sound.play(i % 2 ? Sound::PistolShot : Sound::RifleShot);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    monitor.waitUntilPast(start + 1.2);
    const std::vector<int16_t> recorded = monitor.samples();
    std::vector<float> arrived;
    for (size_t k = monitor.indexAt(start); k < recorded.size(); ++k)
        arrived.push_back(recorded[k] / 32768.0f);
    const Levels l = measure(arrived);
    EXPECT_LE(l.peakDb, -1.0);
    EXPECT_GE(l.loudness, loudness(asOutput(effectPcm(Sound::RifleShot).samples, kOutputRate)));
}

TEST_F(OnAServer, MutedNothingArrives)
{
    Audio sound({.muted = true, .remember = false});
    ASSERT_TRUE(waitLive(sound));
    soundtest::MonitorRecorder& monitor = pulse->monitor();
    const double start = now();
    for (const Sound s : {Sound::RifleShot, Sound::Blast, Sound::GunfireBurst, Sound::Victory}) {
        sound.play(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    monitor.waitUntilPast(start + 1.0);
    const std::vector<int16_t> recorded = monitor.samples();
    int loudest = 0;
    for (size_t k = monitor.indexAt(start); k < recorded.size(); ++k)
        loudest = std::max(loudest, std::abs(int(recorded[k])));
    EXPECT_EQ(loudest, 0);
}

// The server ends in the middle of a rumble and a burst of shots: play returns as ever, and the end waits
// for nothing.
TEST_F(OnAServer, AServerThatGoesAwayWhilePlayingLeavesThePlayGoingOn)
{
    soundtest::PrivatePulse own; // this one is killed
    ASSERT_TRUE(own.started()) << own.why().toStdString();
    {
        Audio sound({.remember = false});
        ASSERT_TRUE(waitLive(sound));
        const Voice rumble = sound.loop(Sound::Rumble, 0.3f, 200);
        sound.fade(rumble, 1.0f, 18000);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        own.kill();
        for (int i = 0; i < 100; ++i) {
            sound.play(Sound::RifleShot);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (int i = 0; i < 300 && sound.live(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(sound.live());
        sound.stop(rumble, 100);
    }
}

// No server at all: the device does not open, and everything returns.
TEST(NoServer, ThePlayGoesOnSilently)
{
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    const QByteArray previous = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    {
        Audio sound({.remember = false});
        for (int i = 0; i < 50; ++i) {
            sound.play(Sound::RangeShot);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(sound.live());
    }
    if (previous.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previous);
}

} // namespace
