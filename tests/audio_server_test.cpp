// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound as a sound server receives it: a private PulseAudio with a null sink (tests/sound/), its monitor
// recorded. Effects played through the game's device arrive when they are played, at their level; muted,
// nothing arrives; a server that goes away mid-play, or none at all, leaves the play going on. Skipped where
// PulseAudio cannot start.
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

const int kThreshold = int(32768 * std::pow(10.0, -50 / 20.0)); // -50 dBFS

class OnAServer : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The game's device, kept to the server: without one, SDL would try the machine's own cards.
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        pulse = new soundtest::PrivatePulse;
    }
    static void TearDownTestSuite()
    {
        delete pulse;
        pulse = nullptr;
    }
    void SetUp() override
    {
        if (!pulse->started())
            GTEST_SKIP() << "no private PulseAudio: " << pulse->why().toStdString();
    }
    static bool waitLive(const Audio& a)
    {
        for (int i = 0; i < 500 && !a.live(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return a.live();
    }
    static void sleepUntil(double t)
    {
        while (now() < t)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    static soundtest::PrivatePulse* pulse;
};
soundtest::PrivatePulse* OnAServer::pulse = nullptr;

// Each effect reaches the server within a few buffers of being played, whole and at its own level.
TEST_F(OnAServer, EffectsArriveWhenPlayedAtTheirLevel)
{
    struct Cue {
        Sound sound;
        double at; // s after the first
    };
    const Cue cues[] = {{Sound::RangeShot, 0.0}, {Sound::BalloonPop, 0.6}, {Sound::PlayerHit, 1.1}};
    Audio sound({.remember = false});
    ASSERT_TRUE(waitLive(sound));
    sound.setVolume(100);
    soundtest::MonitorRecorder& monitor = pulse->monitor();
    const double start = now() + 0.2;
    std::vector<double> played;
    for (const Cue& c : cues) {
        sleepUntil(start + c.at);
        played.push_back(now());
        sound.play(c.sound);
    }
    const double end = start + 2.0;
    monitor.waitUntilPast(end);
    const std::vector<int16_t> recorded = monitor.samples();
    const std::vector<size_t> heard =
        soundtest::onsets(recorded, kThreshold, kOutputRate / 20, monitor.indexAt(start - 0.1));
    ASSERT_EQ(heard.size(), std::size(cues));
    for (size_t i = 0; i < heard.size(); ++i) {
        const Cue& c = cues[i];
        SCOPED_TRACE(effect(c.sound).name);
        const double delay = monitor.arrivalOf(heard[i]) - played[i];
        EXPECT_GE(delay, 0.0);
        EXPECT_LE(delay, 0.05) << "heard " << delay * 1000 << " ms after it was played";

        const EffectPcm pcm = effectPcm(c.sound);
        const std::vector<float> own = asOutput(pcm.samples, pcm.rate);
        std::vector<float> arrived;
        for (size_t k = heard[i]; k < std::min(recorded.size(), heard[i] + own.size()); ++k)
            arrived.push_back(recorded[k] / 32768.0f);
        const Levels l = measure(arrived);
        EXPECT_LE(l.peakDb, -1.0);
        EXPECT_NEAR(l.loudness, loudness(own), 1.0);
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
