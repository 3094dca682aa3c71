// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio.h"

#include "levels.h"

#include <QSettings>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

namespace audio {

namespace {

using namespace std::chrono_literals;

const QString kVolumeKey = QStringLiteral("sound/volume");
const QString kMutedKey = QStringLiteral("sound/muted");

// How often the sound's thread looks whether the device is still there, and how long after losing it it
// tries again (a sound server restarted).
constexpr auto kWatch = 250ms;
constexpr auto kRetry = 3s;
// How long the game waits at its end for the device to close before leaving it be.
constexpr auto kCloseWait = 1s;

int32_t frames(int ms) { return int32_t(std::max(0, ms) * int64_t(kOutputRate) / 1000); }

// At most one line on stderr for the whole run, however many devices fail.
void sayOnce(const std::string& why)
{
    static std::atomic<bool> said{false};
    if (!said.exchange(true))
        std::fprintf(stderr, "taskstopper: no sound (%s); playing on without it\n",
                     why.empty() ? "no sound device" : why.c_str());
}

Audio* installed = nullptr;

} // namespace

// What the game's thread and the sound's thread share. The sound's thread holds it too, so that where a
// device keeps it waiting past the game's end, it is left behind and nothing it uses is freed under it.
struct Audio::Shared {
    Mixer mixer;
    std::mutex mutex;
    std::condition_variable changed;
    bool quit = false;
    bool done = false;
    std::atomic<bool> live{false};

    // Opens the device and watches it. No device at the start: the game is silent for the run. A device
    // lost while playing: tried again now and then, in case its server comes back.
    static void run(std::shared_ptr<Shared> self, OpenOutput open)
    {
        std::unique_lock lock(self->mutex);
        bool opened = false;
        while (!self->quit) {
            lock.unlock();
            std::string why;
            std::unique_ptr<Output> output = open(self->mixer, why);
            lock.lock();
            if (output) {
                opened = true;
                self->live = true;
                while (!self->quit && output->alive())
                    self->changed.wait_for(lock, kWatch);
                self->live = false;
                if (!self->quit)
                    sayOnce("the sound device went away");
                lock.unlock();
                output.reset();
                lock.lock();
            } else if (!opened) {
                if (!self->quit)
                    sayOnce(why);
                break;
            }
            self->changed.wait_for(lock, kRetry, [&] { return self->quit; });
        }
        self->done = true;
        self->changed.notify_all();
    }
};

Audio::Audio(Options options) : options_(std::move(options)), shared_(std::make_shared<Shared>())
{
    if (options_.remember) {
        const QSettings settings;
        volume_ = std::clamp(settings.value(kVolumeKey, kDefaultVolume).toInt(), 0, 100);
        muted_ = settings.value(kMutedKey, false).toBool();
    }
    muted_ = muted_ || options_.muted;
    applyGain();
    try {
        if (options_.open)
            std::thread(&Shared::run, shared_, options_.open).detach();
        else
            shared_->done = true;
    } catch (const std::system_error& e) { // no thread to spare, for too little memory: play on silently
        std::fprintf(stderr, "taskstopper: no sound: %s\n", e.what());
        shared_->done = true;
    }
}

Audio::~Audio()
{
    if (installed == this)
        installed = nullptr;
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->changed.notify_all();
    shared_->changed.wait_for(lock, kCloseWait, [this] { return shared_->done; });
}

bool Audio::send(const Command& c)
{
    if (options_.tap)
        options_.tap(c);
    return live() && shared_->mixer.post(c);
}

Voice Audio::play(Sound s, float gain, int afterMs)
{
    const Voice v = ++lastVoice_ == 0 ? ++lastVoice_ : lastVoice_;
    send({.kind = Command::Play, .sound = s, .voice = v, .gain = gain, .after = frames(afterMs)});
    return v;
}

Voice Audio::loop(Sound s, float gain, int fadeInMs)
{
    const Voice v = ++lastVoice_ == 0 ? ++lastVoice_ : lastVoice_;
    send({.kind = Command::Play, .sound = s, .loop = true, .voice = v, .gain = gain, .frames = frames(fadeInMs)});
    return v;
}

void Audio::fade(Voice v, float gain, int ms)
{
    send({.kind = Command::Fade, .voice = v, .gain = gain, .frames = frames(ms)});
}
void Audio::stop(Voice v, int ms) { send({.kind = Command::Stop, .voice = v, .frames = frames(ms)}); }
void Audio::stopAll(int ms) { send({.kind = Command::StopAll, .frames = frames(ms)}); }

void Audio::setVolume(int percent)
{
    volume_ = std::clamp(percent, 0, 100);
    applyGain();
    if (options_.remember)
        QSettings().setValue(kVolumeKey, volume_);
}

void Audio::setMuted(bool muted)
{
    muted_ = muted;
    applyGain();
    if (options_.remember)
        QSettings().setValue(kMutedKey, muted_);
}

float Audio::masterGain() const { return muted_ ? 0.0f : float(volume_ * volume_) / 10000.0f; }
void Audio::applyGain() { shared_->mixer.setGain(masterGain()); }
bool Audio::live() const { return shared_->live.load(); }
Mixer& Audio::mixer() { return shared_->mixer; }

void Audio::setHeld(bool held) { shared_->mixer.setHeld(held); }

Audio& current()
{
    if (installed)
        return *installed;
    static Audio silent({.remember = false, .open = {}});
    return silent;
}

void setCurrent(Audio* audio) { installed = audio; }

} // namespace audio
