// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mixer: voices of the effects summed at kOutputRate, mono, under a master gain, through a peak limiter
// so that any number of loud voices together never clip. The game's thread sends it commands through a
// queue that never blocks; the sound device's thread renders.

#include "audio/effect_data.h"
#include "audio/sound.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace audio {

using Voice = uint32_t; // 0 is no voice

struct Command {
    enum Kind : uint8_t { Play, Fade, Stop, StopAll } kind = Play;
    Sound sound = Sound::Click;
    bool loop = false;
    Voice voice = 0;
    float gain = 1;     // Play: the voice's gain; Fade: the gain it goes to
    int32_t frames = 0; // Play: fade-in; Fade, Stop, StopAll: how long the change takes
    int32_t after = 0;  // Play: frames of silence before it starts
};

class Mixer {
public:
    static constexpr int kVoices = 32;
    static constexpr int kLookAhead = 32;    // the limiter's, in frames (0.67 ms)
    static constexpr float kCeiling = 0.88f; // -1.1 dBFS: under -1 with the rounding to 16 bits

    // From the game's thread, which is the only one to post. False when the queue is full: the command is
    // dropped, never waited for.
    bool post(const Command& c);
    // The master gain: volume and mute. Any thread; the mixer eases into it over a few milliseconds.
    void setGain(float gain) { gain_.store(gain, std::memory_order_relaxed); }
    // Held, the sound fades out within a few milliseconds and every voice then waits where it is; let go, it
    // fades back in and goes on from there (a paused stage). Any thread.
    void setHeld(bool held) { held_.store(held, std::memory_order_relaxed); }

    // From the device's thread: the next frames.
    void render(float* out, int frames);
    void render(int16_t* out, int frames);
    // Voices sounding after the last render (the device's thread, or a test between renders).
    int voicesSounding() const;

private:
    struct Playing {
        Voice voice = 0;
        const int16_t* samples = nullptr;
        uint32_t length = 0;   // samples
        uint32_t position = 0; // in output frames from the start
        uint32_t step = 1;     // output frames per sample: 1, or 2 for half-rate sounds
        uint32_t wait = 0;     // frames before it starts
        bool loop = false;
        bool stopping = false; // ends once its gain reaches 0
        float gain = 0, target = 0, delta = 0;
        int32_t rampLeft = 0;
    };
    void apply(const Command& c);
    void ramp(Playing& p, float to, int32_t frames);
    void mixVoice(Playing& p, float* out, int frames);
    float limit(float x);

    static constexpr uint32_t kQueue = 256;
    std::array<Command, kQueue> queue_{};
    std::atomic<uint32_t> head_{0}, tail_{0}; // written by the game's thread, by the device's thread

    std::array<Playing, kVoices> voices_{};
    std::atomic<float> gain_{1};
    std::atomic<bool> held_{false};
    bool frozen_ = false; // held, and faded out: the voices wait
    float master_ = 1;
    bool started_ = false;

    // The limiter: the input delayed by kLookAhead, the gain each input needs, and the eased gains (none
    // needed before the first sample).
    static constexpr std::array<float, kLookAhead> kNone = [] {
        std::array<float, kLookAhead> ones{};
        ones.fill(1.0f);
        return ones;
    }();
    std::array<float, kLookAhead> delay_{}, need_ = kNone, eased_ = kNone;
    uint32_t at_ = 0;
    float env_ = 1;
};

} // namespace audio
