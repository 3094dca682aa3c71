// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixer.h"

#include "levels.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {
constexpr float kToFloat = 1.0f / 32768.0f;
// The master gain eases over ~5 ms, so that a change of volume or mute does not click.
const float kMasterEase = float(1 - std::exp(-1.0 / (0.005 * kOutputRate)));
const float kHoldFrames = 0.01f * kOutputRate; // a hold fades out over 10 ms
// The limiter lets go over ~60 ms.
const float kRelease = float(std::exp(-1.0 / (0.06 * kOutputRate)));
// A voice cut short still fades over this much: 1.3 ms.
constexpr int32_t kShortestFade = 64;
} // namespace

bool Mixer::post(const Command& c)
{
    const uint32_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) >= kQueue)
        return false;
    queue_[tail % kQueue] = c;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
}

void Mixer::ramp(Playing& p, float to, int32_t frames)
{
    if (frames <= 0) {
        p.gain = p.target = to;
        p.rampLeft = 0;
        return;
    }
    p.target = to;
    p.rampLeft = frames;
    p.delta = (to - p.gain) / float(frames);
}

void Mixer::apply(const Command& c)
{
    switch (c.kind) {
    case Command::Play: {
        const EffectPcm pcm = effectPcm(c.sound);
        Playing* slot = nullptr;
        for (Playing& p : voices_)
            if (p.voice == 0) {
                slot = &p;
                break;
            }
        if (!slot) { // all busy: the oldest one-shot makes way
            for (Playing& p : voices_)
                if (!p.loop && (!slot || p.position > slot->position))
                    slot = &p;
            if (!slot)
                return;
        }
        *slot = Playing{.voice = c.voice,
                        .samples = pcm.samples.data(),
                        .length = uint32_t(pcm.samples.size()),
                        .step = uint32_t(kOutputRate / pcm.rate),
                        .wait = uint32_t(std::max(c.after, 0)),
                        .loop = c.loop || pcm.loop};
        ramp(*slot, c.gain, c.frames);
        break;
    }
    case Command::Fade:
        for (Playing& p : voices_)
            if (p.voice != 0 && p.voice == c.voice)
                ramp(p, c.gain, c.frames);
        break;
    case Command::Stop:
    case Command::StopAll:
        for (Playing& p : voices_)
            if (p.voice != 0 && (c.kind == Command::StopAll || p.voice == c.voice)) {
                if (p.wait > 0) { // not started yet: never heard
                    p.voice = 0;
                    continue;
                }
                p.stopping = true;
                ramp(p, 0, std::max(c.frames, kShortestFade));
            }
        break;
    }
}

void Mixer::mixVoice(Playing& p, float* out, int frames)
{
    const uint32_t end = p.length * p.step;
    int i = int(std::min(p.wait, uint32_t(frames))); // silent until it starts
    p.wait -= uint32_t(i);
    for (; i < frames; ++i) {
        if (p.position >= end) {
            if (!p.loop || end == 0) {
                p.voice = 0;
                return;
            }
            p.position = 0;
        }
        const uint32_t k = p.position / p.step;
        float v = float(p.samples[k]);
        if (p.position % p.step) { // half-rate: halfway to the next sample
            const float next = k + 1 < p.length ? float(p.samples[k + 1]) : p.loop ? float(p.samples[0]) : 0.0f;
            v = 0.5f * (v + next);
        }
        out[i] += v * kToFloat * p.gain;
        ++p.position;
        if (p.rampLeft > 0) {
            p.gain = --p.rampLeft == 0 ? p.target : p.gain + p.delta;
            if (p.rampLeft == 0 && p.stopping) {
                p.voice = 0;
                return;
            }
        }
    }
}

// A look-ahead limiter: each sample leaves kLookAhead - 1 frames later, under a gain eased down over the
// frames before it to what the loudest sample in that stretch needs, then let go slowly.
float Mixer::limit(float x)
{
    const float size = std::fabs(x);
    delay_[at_] = x;
    need_[at_] = size > kCeiling ? kCeiling / size : 1.0f;
    float least = 1;
    for (float n : need_)
        least = std::min(least, n);
    env_ = std::min(least, env_ * kRelease + (1 - kRelease));
    eased_[at_] = env_;
    float sum = 0;
    for (float e : eased_)
        sum += e;
    at_ = (at_ + 1) % kLookAhead;
    const float y = delay_[at_] * std::min(sum / float(kLookAhead), 1.0f);
    return std::clamp(y, -kCeiling, kCeiling);
}

void Mixer::render(float* out, int frames)
{
    const uint32_t tail = tail_.load(std::memory_order_acquire);
    uint32_t head = head_.load(std::memory_order_relaxed);
    for (; head != tail; ++head)
        apply(queue_[head % kQueue]);
    head_.store(head, std::memory_order_release);

    std::fill(out, out + frames, 0.0f);
    const bool held = held_.load(std::memory_order_relaxed);
    if (!held)
        frozen_ = false;
    if (frozen_)
        return;
    for (Playing& p : voices_)
        if (p.voice != 0)
            mixVoice(p, out, frames);
    const float target = held ? 0.0f : gain_.load(std::memory_order_relaxed);
    if (!started_) { // the first buffer starts at the gain already set
        master_ = target;
        started_ = true;
    }
    for (int i = 0; i < frames; ++i) {
        if (held) // out in a straight line, to nothing
            master_ = std::max(0.0f, master_ - 1.0f / kHoldFrames);
        else
            master_ += (target - master_) * kMasterEase;
        if (std::fabs(target - master_) < 1e-6f)
            master_ = target;
        out[i] = limit(out[i] * master_);
    }
    if (held && master_ == 0.0f)
        frozen_ = true;
}

void Mixer::render(int16_t* out, int frames)
{
    float block[256];
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, 256);
        render(block, n);
        for (int i = 0; i < n; ++i)
            out[done + i] = int16_t(std::lround(block[i] * 32767.0f));
        done += n;
    }
}

int Mixer::voicesSounding() const
{
    int n = 0;
    for (const Playing& p : voices_)
        n += p.voice != 0;
    return n;
}

} // namespace audio
