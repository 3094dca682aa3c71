// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sound without a sound server: every effect's levels as the program carries it, the mixer rendered by
// hand (no clipping however many voices, mute, volume, fades), an Audio with no device or a device that
// hangs or goes away, the volume and mute kept between runs, and the sound's keys.
#include "audio/audio.h"
#include "audio/effect_data.h"
#include "audio/effects.h"
#include "audio/levels.h"
#include "audio/mixer.h"
#include "audio/sound_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

namespace {

using namespace audio;

std::vector<Sound> allSounds()
{
    std::vector<Sound> v;
    for (int i = 0; i < kSoundCount; ++i)
        v.push_back(Sound(i));
    return v;
}

std::vector<float> render(Mixer& m, double seconds)
{
    std::vector<float> out(size_t(seconds * kOutputRate));
    for (size_t done = 0; done < out.size(); done += 256)
        m.render(out.data() + done, int(std::min<size_t>(256, out.size() - done)));
    return out;
}

float peakOf(const std::vector<float>& v, size_t from = 0, size_t to = SIZE_MAX)
{
    float p = 0;
    for (size_t i = from; i < std::min(to, v.size()); ++i)
        p = std::max(p, std::fabs(v[i]));
    return p;
}

// What the mixer plays of an effect, sample for sample: the effect at the output rate, after the limiter's
// look-ahead.
constexpr size_t kDelay = Mixer::kLookAhead - 1;

// --- the effects

class EveryEffect : public testing::TestWithParam<Sound> {};

// Peak at most -1 dBFS, loudness within 3 dB of the common target (the click well below it), no DC, and
// silence at both ends (a loop instead joins its end to its start without a step).
TEST_P(EveryEffect, IsWithinTheLevelBounds)
{
    const Effect& e = effect(GetParam());
    const EffectPcm pcm = effectPcm(GetParam());
    ASSERT_EQ(e.sound, GetParam()) << "the recipes are in the order of Sound";
    ASSERT_GT(pcm.samples.size(), 0u);
    EXPECT_EQ(pcm.rate, e.rate);
    EXPECT_EQ(pcm.loop, e.loop);
    const std::vector<float> played = asOutput(pcm.samples, pcm.rate);
    const Levels l = measure(played);
    EXPECT_LE(l.peakDb, -1.0);
    if (GetParam() == Sound::Click)
        EXPECT_LE(l.loudness, kTargetLoudness - 10);
    else
        EXPECT_NEAR(l.loudness, kTargetLoudness, 3.0);
    EXPECT_LT(std::fabs(l.dc), 0.001);
    EXPECT_LE(l.seconds, 3.0);
    if (e.loop) {
        float steepest = 0;
        for (size_t i = 1; i < played.size(); ++i)
            steepest = std::max(steepest, std::fabs(played[i] - played[i - 1]));
        EXPECT_LE(std::fabs(played.front() - played.back()), steepest);
    } else {
        EXPECT_LE(l.firstDb, -60);
        EXPECT_LE(l.lastDb, -60);
    }
}

// The program carries exactly what the recipes make: rendering is deterministic, and the build is not stale.
TEST_P(EveryEffect, IsWhatItsRecipeMakes)
{
    const EffectPcm pcm = effectPcm(GetParam());
    const std::vector<int16_t> made = master(effect(GetParam()));
    EXPECT_TRUE(std::equal(made.begin(), made.end(), pcm.samples.begin(), pcm.samples.end()));
}

INSTANTIATE_TEST_SUITE_P(Effects, EveryEffect, testing::ValuesIn(allSounds()),
                         [](const testing::TestParamInfo<Sound>& p) { // range_shot: RangeShot
                             std::string name;
                             bool upper = true;
                             for (const char* c = effect(p.param).name; *c; ++c) {
                                 if (*c != '_')
                                     name += upper ? char(std::toupper(*c)) : *c;
                                 upper = *c == '_';
                             }
                             return name;
                         });

TEST(Effects, AllTogetherTakeLessThanOneAndAHalfMegabytes)
{
    size_t bytes = 0;
    for (const Sound s : allSounds())
        bytes += effectPcm(s).samples.size_bytes();
    EXPECT_LT(bytes, 1'500'000u);
}

// --- the mixer

// A shot starts in the very next buffer, with its first sample, whatever its rate.
TEST(Mixer, AnEffectStartsInTheNextBufferSampleForSample)
{
    for (const Sound s : {Sound::RangeShot, Sound::Knock}) { // 48 kHz, 24 kHz
        SCOPED_TRACE(effect(s).name);
        Mixer m;
        ASSERT_TRUE(m.post({.kind = Command::Play, .sound = s, .voice = 1}));
        const std::vector<float> out = render(m, 0.3);
        const std::vector<float> expected = asOutput(effectPcm(s).samples, effectPcm(s).rate);
        for (size_t i = 0; i < kDelay; ++i)
            ASSERT_EQ(out[i], 0.0f) << i;
        for (size_t i = 0; i + kDelay < out.size(); ++i)
            ASSERT_NEAR(out[i + kDelay], expected[i], 1e-4) << i;
    }
}

// An effect to follow another starts exactly that many frames on, across buffers; stopped before it
// starts, it is never heard and frees its voice.
TEST(Mixer, AnEffectPlayedAfterADelayStartsThatManyFramesOn)
{
    for (const int32_t after : {1, 255, 256, 1000, 48000}) { // within a buffer, at its edge, a second on
        SCOPED_TRACE(after);
        Mixer m;
        ASSERT_TRUE(m.post({.kind = Command::Play, .sound = Sound::RangeShot, .voice = 1, .after = after}));
        const std::vector<float> out = render(m, 1.3);
        const std::vector<float> expected = asOutput(effectPcm(Sound::RangeShot).samples, kOutputRate);
        EXPECT_EQ(peakOf(out, 0, size_t(after) + kDelay), 0.0f);
        for (size_t i = 0; i + after + kDelay < out.size() && i < expected.size(); ++i)
            ASSERT_NEAR(out[i + after + kDelay], expected[i], 1e-4) << i;
    }
    Mixer m;
    m.post({.kind = Command::Play, .sound = Sound::Victory, .voice = 1, .after = 4800});
    render(m, 0.05);
    EXPECT_EQ(m.voicesSounding(), 1);
    m.post({.kind = Command::Stop, .voice = 1, .frames = 480});
    EXPECT_EQ(peakOf(render(m, 2.0)), 0.0f);
    EXPECT_EQ(m.voicesSounding(), 0);
}

// However many loud voices come together, no sample passes -1 dBFS, and the sound is still there.
TEST(Mixer, ManyOverlappingLoudVoicesNeverClip)
{
    struct Case {
        const char* what;
        Sound sound;
        int voices;
        int everyFrames; // between one voice's start and the next
    };
    // clang-format off
    const Case cases[] = {
        {"32 rifle shots at once",              Sound::RifleShot,    32, 0},
        {"rifle shots every 5 ms",              Sound::RifleShot,    40, 240},
        {"blasts every 50 ms",                  Sound::Blast,        12, 2400},
        {"bursts of gunfire on top of another", Sound::GunfireBurst, 8,  1000},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mixer m;
        std::vector<float> out;
        for (int v = 0; v < c.voices; ++v) {
            ASSERT_TRUE(m.post({.kind = Command::Play, .sound = c.sound, .voice = Voice(v + 1)}));
            std::vector<float> block(size_t(std::max(c.everyFrames, 1)));
            if (c.everyFrames > 0) {
                m.render(block.data(), c.everyFrames);
                out.insert(out.end(), block.begin(), block.end());
            }
        }
        const std::vector<float> rest = render(m, 2.0);
        out.insert(out.end(), rest.begin(), rest.end());
        EXPECT_LE(peakOf(out), Mixer::kCeiling);
        EXPECT_GE(loudness(out), loudness(asOutput(effectPcm(c.sound).samples, effectPcm(c.sound).rate)) - 1);
    }
}

TEST(Mixer, MutedItRendersSilence)
{
    Mixer m;
    m.setGain(0);
    for (Voice v = 1; v <= 8; ++v)
        m.post({.kind = Command::Play, .sound = Sound(int(v) % kSoundCount), .voice = v});
    EXPECT_EQ(peakOf(render(m, 1.0)), 0.0f);
}

// A stopped voice fades out in a millisecond or so, without a step; a fade reaches its gain.
TEST(Mixer, StopsAndFadesWithoutAStep)
{
    Mixer m;
    m.post({.kind = Command::Play, .sound = Sound::Rumble, .loop = true, .voice = 7, .gain = 0.5f});
    const std::vector<float> before = render(m, 0.2);
    float steepest = 0;
    for (size_t i = 1; i < before.size(); ++i)
        steepest = std::max(steepest, std::fabs(before[i] - before[i - 1]));
    m.post({.kind = Command::Stop, .voice = 7});
    const std::vector<float> after = render(m, 0.05);
    for (size_t i = 1; i < after.size(); ++i)
        ASSERT_LE(std::fabs(after[i] - after[i - 1]), steepest * 1.5f) << i;
    EXPECT_EQ(peakOf(after, 64 + kDelay + 1), 0.0f);
    EXPECT_EQ(m.voicesSounding(), 0);

    // A loop faded from a tenth to full over 100 ms: sample for sample, the effect times the ramp.
    Mixer f;
    const EffectPcm rumble = effectPcm(Sound::Rumble);
    const std::vector<float> loop = asOutput(rumble.samples, rumble.rate);
    f.post({.kind = Command::Play, .sound = Sound::Rumble, .loop = true, .voice = 1, .gain = 0.1f});
    f.post({.kind = Command::Fade, .voice = 1, .gain = 1.0f, .frames = 4800});
    const std::vector<float> faded = render(f, 0.2);
    for (const size_t at : {size_t(0), size_t(2400), size_t(4800), size_t(9000)}) {
        const float gain = at >= 4800 ? 1.0f : 0.1f + 0.9f * float(at) / 4800;
        EXPECT_NEAR(faded[at + kDelay], loop[at] * gain, 1e-3) << at;
    }
}

// Held, as the game pauses, the sound fades out and every voice waits where it is; let go, it goes on from
// there: what a held mixer plays after it is let go is what one never held plays, but for the fades.
TEST(Mixer, HeldItFadesOutAndEveryVoiceWaitsWhereItIs)
{
    Mixer held, straight;
    for (Mixer* m : {&held, &straight})
        m->post({.kind = Command::Play, .sound = Sound::Blast, .voice = 1});
    const std::vector<float> before = render(held, 0.2);
    render(straight, 0.2);
    held.setHeld(true);
    const std::vector<float> fading = render(held, 0.05);
    EXPECT_EQ(peakOf(fading, 48 * 12), 0.0f) << "silent within 12 ms";
    EXPECT_EQ(peakOf(render(held, 1.0)), 0.0f) << "and stays so";
    EXPECT_EQ(held.voicesSounding(), 1) << "the blast waits";
    held.setHeld(false);
    const std::vector<float> after = render(held, 0.5), expected = render(straight, 0.5);
    // Once faded back in, each sample is the unheld one's, some frames later (those played while fading out).
    float worst = 0;
    const size_t from = 48 * 30;
    for (size_t lag = 0; lag < 48 * 20; ++lag) { // the frames it played while fading out
        float diff = 0;
        for (size_t i = from; i + lag < after.size(); ++i)
            diff = std::max(diff, std::fabs(after[i] - expected[i + lag]));
        worst = lag == 0 ? diff : std::min(worst, diff);
    }
    EXPECT_LT(worst, 0.05f) << "the blast went on from where it waited";
    EXPECT_GT(peakOf(before), 0.1f);
}

// The game's thread never waits on the mixer: a full queue drops what does not fit.
TEST(Mixer, AFullQueueDropsInsteadOfWaiting)
{
    Mixer m;
    int taken = 0;
    for (int i = 0; i < 1000; ++i)
        taken += m.post({.kind = Command::Play, .sound = Sound::Click, .voice = Voice(i + 1)});
    EXPECT_EQ(taken, 256);
    render(m, 0.01);
    EXPECT_TRUE(m.post({.kind = Command::Play, .sound = Sound::Click, .voice = 9999}));
}

// --- Audio

// A device of the tests: always there (or until told it has gone); the test renders its mixer by hand.
struct FakeDevice : Output {
    std::shared_ptr<std::atomic<bool>> there = std::make_shared<std::atomic<bool>>(true);
    bool alive() const override { return *there; }
};

OpenOutput fakeDevice(std::shared_ptr<std::atomic<bool>>* there = nullptr)
{
    return [there](Mixer&, std::string&) {
        auto d = std::make_unique<FakeDevice>();
        if (there)
            *there = d->there;
        return d;
    };
}

void waitLive(const Audio& a, bool live = true)
{
    for (int i = 0; i < 600 && a.live() != live; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(Audio, VolumeScalesTheSoundAndMuteSilencesIt)
{
    struct Case {
        int volume;
        bool muted;
        float gain; // (volume / 100)², 0 muted
    };
    // clang-format off
    const Case cases[] = {
        {100, false, 1.0f},
        {80,  false, 0.64f},
        {50,  false, 0.25f},
        {10,  false, 0.01f},
        {0,   false, 0.0f},
        {100, true,  0.0f},
    };
    // clang-format on
    const float full = peakOf(asOutput(effectPcm(Sound::RangeShot).samples, kOutputRate));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " %" << (c.muted ? ", muted" : ""));
        Audio a({.remember = false, .open = fakeDevice()});
        waitLive(a);
        ASSERT_TRUE(a.live());
        a.setVolume(c.volume);
        a.setMuted(c.muted);
        a.play(Sound::RangeShot);
        const std::vector<float> out = render(a.mixer(), 0.6);
        EXPECT_NEAR(peakOf(out), full * c.gain, 1e-3);
        if (c.gain == 0) {
            EXPECT_EQ(peakOf(out), 0.0f);
        }
    }
}

// With no device nothing is queued or played, and no call waits.
TEST(Audio, WithNoDeviceEveryCallReturnsAndNothingPlays)
{
    Audio a({.remember = false, .open = {}});
    EXPECT_FALSE(a.live());
    Voice last = 0;
    for (int i = 0; i < 10000; ++i) {
        const Voice v = a.play(Sound::RifleShot);
        EXPECT_NE(v, last);
        last = v;
    }
    const Voice rumble = a.loop(Sound::Rumble, 0.1f, 100);
    a.fade(rumble, 1.0f, 18000);
    a.stop(rumble, 100);
    a.stopAll();
    EXPECT_EQ(peakOf(render(a.mixer(), 0.1)), 0.0f);
    EXPECT_EQ(a.mixer().voicesSounding(), 0);
    // The game's own, until the program sets one up, is such a one.
    EXPECT_FALSE(current().live());
    current().play(Sound::Click);
}

// The tap sees each command as given, device or none, muted or not: what the tests of the screens read.
TEST(Audio, TheTapSeesEveryCommandAsGiven)
{
    for (const bool device : {false, true}) {
        SCOPED_TRACE(device ? "with a device, muted" : "with no device");
        std::vector<Command> seen;
        Audio a({.muted = device,
                 .remember = false,
                 .open = device ? fakeDevice() : OpenOutput{},
                 .tap = [&seen](const Command& c) { seen.push_back(c); }});
        waitLive(a, device);
        const Voice shot = a.play(Sound::RifleShot, 0.5f, 1300);
        const Voice rumble = a.loop(Sound::Rumble, 0.15f);
        a.fade(rumble, 1.0f, 18000);
        a.stop(rumble, 300);
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_EQ(seen[0].kind, Command::Play);
        EXPECT_EQ(seen[0].sound, Sound::RifleShot);
        EXPECT_EQ(seen[0].voice, shot);
        EXPECT_EQ(seen[0].gain, 0.5f);
        EXPECT_EQ(seen[0].after, 1300 * kOutputRate / 1000);
        EXPECT_TRUE(seen[1].loop);
        EXPECT_EQ(seen[2].kind, Command::Fade);
        EXPECT_EQ(seen[2].frames, 18 * kOutputRate);
        EXPECT_EQ(seen[3].kind, Command::Stop);
        EXPECT_EQ(seen[3].voice, rumble);
    }
}

// A sound server that keeps the device waiting holds up neither the start, nor play, nor the end.
TEST(Audio, ADeviceThatKeepsItWaitingDelaysNothing)
{
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto opening = std::make_shared<std::atomic<bool>>(false);
    {
        Audio a({.remember = false, .open = [released, opening](Mixer&, std::string& why) -> std::unique_ptr<Output> {
                     *opening = true;
                     released.wait();
                     why = "released";
                     return nullptr;
                 }});
        for (int i = 0; i < 300 && !*opening; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(*opening) << "the device is opened on the sound's own thread";
        EXPECT_FALSE(a.live());
        a.play(Sound::RangeShot);
    } // the end leaves the waiting device behind
    release->set_value();
}

// A device that goes away while playing: the sound goes quiet, play goes on, and it opens again when it can.
TEST(Audio, ADeviceThatGoesAwayLeavesThePlayGoingOn)
{
    std::shared_ptr<std::atomic<bool>> there;
    Audio a({.remember = false, .open = fakeDevice(&there)});
    waitLive(a);
    ASSERT_TRUE(a.live());
    *there = false;
    waitLive(a, false);
    EXPECT_FALSE(a.live());
    a.play(Sound::RifleShot);
    waitLive(a, true); // tried again after a few seconds: the fake device is there again
    EXPECT_TRUE(a.live());
}

// --- settings and keys

class SoundSettings : public testing::Test {
protected:
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path()); }
    void TearDown() override { QSettings().clear(); }
    QTemporaryDir dir_;
};

TEST_F(SoundSettings, TheVolumeAndMuteAreKeptForTheNextRunButMuteFromTheCommandLineIsNot)
{
    {
        Audio first({.open = {}});
        EXPECT_EQ(first.volume(), Audio::kDefaultVolume);
        EXPECT_FALSE(first.muted());
        first.setVolume(35);
        first.setMuted(true);
    }
    {
        Audio second({.open = {}});
        EXPECT_EQ(second.volume(), 35);
        EXPECT_TRUE(second.muted());
        second.setMuted(false);
    }
    {
        Audio muted({.muted = true, .open = {}}); // --mute
        EXPECT_TRUE(muted.muted());
        EXPECT_EQ(muted.masterGain(), 0.0f);
    }
    Audio after({.open = {}});
    EXPECT_FALSE(after.muted());
    EXPECT_EQ(after.volume(), 35);
}

TEST_F(SoundSettings, TheSoundKeysWorkOnEveryScreenAndNoScreenSeesThem)
{
    struct Case {
        Qt::Key key;
        int volume;
        bool muted;
    };
    // clang-format off
    const Case cases[] = {
        {Qt::Key_M,     50, true},
        {Qt::Key_Minus, 40, false},
        {Qt::Key_Plus,  60, false},
        {Qt::Key_Equal, 60, false},
    };
    // clang-format on
    struct Screen : QWidget {
        int keys = 0;
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        Audio a({.open = {}});
        a.setVolume(50);
        a.setMuted(false);
        const SoundKeys keys(a);
        Screen screen;
        screen.setFocusPolicy(Qt::StrongFocus);
        screen.show();
        QTest::keyClick(&screen, c.key);
        EXPECT_EQ(a.volume(), c.volume);
        EXPECT_EQ(a.muted(), c.muted);
        EXPECT_EQ(screen.keys, 0);
        QTest::keyClick(&screen, Qt::Key_Left); // the game's keys go on through
        EXPECT_EQ(screen.keys, 1);
    }
    // In a text field they are letters: the name may hold an M.
    Audio a({.open = {}});
    a.setVolume(50);
    a.setMuted(false);
    const SoundKeys keys(a);
    QLineEdit name;
    name.show();
    QApplication::setActiveWindow(&name);
    name.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusObject() == &name; }));
    QTest::keyClicks(&name, QStringLiteral("Mm-"));
    EXPECT_EQ(name.text(), QStringLiteral("Mm-"));
    EXPECT_FALSE(a.muted());
    EXPECT_EQ(a.volume(), 50);
    // Settings written for the run are those of this fixture's scratch folder.
    EXPECT_TRUE(QSettings().fileName().startsWith(dir_.path()));
}

} // namespace
