// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fixture of tests that play through the game's sound device into a private PulseAudio: one server for
// the whole suite, skipped with a clear message where it cannot start.

#include "private_pulse.h"

#include "audio/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace soundtest {

class OnPrivatePulse : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The game's device, kept to the server: without one, SDL would try the machine's own cards.
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        pulse = new PrivatePulse;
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
    // Waits for the device to open on its thread; false if it has not within five seconds.
    static bool waitLive(const audio::Audio& a)
    {
        for (int i = 0; i < 500 && !a.live(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return a.live();
    }
    static inline PrivatePulse* pulse = nullptr;
};

} // namespace soundtest
