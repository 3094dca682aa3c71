// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A sound device that plays what the mixer renders, from a thread of its own.

#include <functional>
#include <memory>
#include <string>

namespace audio {

class Mixer;

class Output {
public:
    virtual ~Output() = default;
    // False once the device has gone (its server stopped, the card unplugged): it renders no more.
    virtual bool alive() const = 0;
};

// Opens a device that renders from the mixer, or gives null and says why. Called on the sound's own
// thread, never the game's, since a sound server may keep it waiting.
using OpenOutput = std::function<std::unique_ptr<Output>(Mixer& mixer, std::string& why)>;

// The game's device: SDL's audio alone, at kOutputRate, mono, in buffers of kSdlFrames (5.3 ms; the
// sound benchmark weighs other sizes).
constexpr int kSdlFrames = 256;
std::unique_ptr<Output> openSdlOutput(Mixer& mixer, std::string& why, int frames);
inline std::unique_ptr<Output> sdlOutput(Mixer& mixer, std::string& why)
{
    return openSdlOutput(mixer, why, kSdlFrames);
}

} // namespace audio
