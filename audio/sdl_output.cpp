// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/levels.h"
#include "audio/mixer.h"
#include "audio/output.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace audio {

namespace {

// Where there is no sound server SDL falls back on ALSA, whose library writes every failure to stderr
// (a few lines per device tried); the game says it once, in its own words.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

class SdlOutput : public Output {
public:
    explicit SdlOutput(SDL_AudioDeviceID device) : device_(device) {}
    ~SdlOutput() override
    {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool alive() const override { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING; }

private:
    SDL_AudioDeviceID device_;
};

void render(void* mixer, Uint8* stream, int bytes)
{
    static_cast<Mixer*>(mixer)->render(reinterpret_cast<int16_t*>(stream), bytes / int(sizeof(int16_t)));
}

} // namespace

std::unique_ptr<Output> openSdlOutput(Mixer& mixer, std::string& why, int frames)
{
    snd_lib_error_set_handler(quietAlsa);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Task Stopper");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sound effects");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = Uint16(frames);
    want.callback = render;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::make_unique<SdlOutput>(device);
}

} // namespace audio
