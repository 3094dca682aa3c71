// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's sound. A screen plays an effect with
//
//   #include "audio/audio.h"
//   audio::play(audio::Sound::RangeShot);
//
// which returns at once and never waits for the device: with no sound server, no device, or a device gone
// while playing, the game plays on silently. The explosion's rumble is a loop that the stage fades:
//
//   const audio::Voice v = audio::current().loop(audio::Sound::Rumble, 0.1f);
//   audio::current().fade(v, 1.0f, 18000);
//   ...
//   audio::current().stop(v, 200);

#include "audio/mixer.h"
#include "audio/output.h"
#include "audio/sound.h"

#include <functional>
#include <memory>

namespace audio {

class Audio {
public:
    struct Options {
        bool muted = false;          // muted for this run (--mute), whatever the settings say
        bool remember = true;        // the player's volume and mute, read from and kept in QSettings
        OpenOutput open = sdlOutput; // empty: no device at all
        // Sees every command the game gives, with a device or without: for tests of what plays when.
        std::function<void(const Command&)> tap = {};
    };
    static constexpr int kDefaultVolume = 80;

    // Returns at once: the device is opened on the sound's own thread. What is played before it is open
    // is not heard.
    explicit Audio(Options options);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // An effect from its start. gain: 0 to 1, on top of the volume; afterMs: when it starts, from now
    // (one effect that follows another: the fanfare after the whistle).
    Voice play(Sound s, float gain = 1.0f, int afterMs = 0);
    // An effect over and over (Sound::Rumble), faded in over fadeInMs.
    Voice loop(Sound s, float gain = 1.0f, int fadeInMs = 0);
    // A voice's gain, changed over ms.
    void fade(Voice v, float gain, int ms);
    // A voice faded out over ms (at least a millisecond or so, so that it does not click).
    void stop(Voice v, int ms = 0);
    void stopAll(int ms = 0);

    // The volume, 0 to 100 %, and mute: kept for the next run where `remember`.
    int volume() const { return volume_; }
    void setVolume(int percent);
    bool muted() const { return muted_; }
    void setMuted(bool muted);

    // Holds every sound where it is, faded out, until let go: while the game is paused.
    void setHeld(bool held);
    // True while a device is open and playing.
    bool live() const;
    // The gain the volume gives: (volume / 100)², 0 when muted.
    float masterGain() const;
    Mixer& mixer();

private:
    struct Shared;
    bool send(const Command& c);
    void applyGain();

    Options options_;
    std::shared_ptr<Shared> shared_;
    int volume_ = kDefaultVolume;
    bool muted_ = false;
    Voice lastVoice_ = 0;
};

// The game's sound, as the program set it up (setCurrent); until then a silent one with no device.
Audio& current();
void setCurrent(Audio* audio);
// current().play(s, gain, afterMs)
inline Voice play(Sound s, float gain = 1.0f, int afterMs = 0) { return current().play(s, gain, afterMs); }

} // namespace audio
