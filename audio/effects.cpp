// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: CC-BY-SA-4.0

// The recipes of the game's sound effects: one function per effect, built from the pieces in audio/dsp.h.
// Levels inside a recipe are only relative: the build brings every effect to its loudness afterwards
// (audio/mastering.cpp). `build/synth_effects --wav <folder>` writes each as a WAV file for listening.

#include "audio/effects.h"

#include <array>

namespace audio {

using namespace dsp;

namespace {

constexpr int kHi = 48000; // for what is crisp: shots, clicks, pops
constexpr int kLo = 24000; // for what has nothing above 10 kHz

// --- shared pieces

// A gunshot: the muzzle's crack, the blast's body ringing in a band, a low thump, then the air after it.
struct Shot {
    double crackHz; // where the crack is brightest
    double bodyHz;  // the body's band
    double bodyTau; // how long the body rings
    double thumpHz; // the thump's starting pitch
    double thump;   // and its level
    double tailHz;  // how bright the air after it starts
    double tailTau; // and how long it lasts
    double seconds;
    uint64_t seed;
    int rate = kHi;
};

Track shot(const Shot& p)
{
    Random r(p.seed);
    Track crack = whiteNoise(p.rate, 0.03, r);
    highPass(crack, 1200, 2);
    peak(crack, p.crackHz, 1.2, 8);
    crack.shape(hit(0.0002, 0.003)).gain(1.6);

    Track body = whiteNoise(p.rate, 0.4, r);
    bandPass(body, p.bodyHz, 0.9, 2);
    body.gain(9).shape(hit(0.0004, p.bodyTau));
    saturate(body, 2.5);

    Track thump = sine(p.rate, 0.4, glide(p.thumpHz, 42, 0.025));
    thump.shape(hit(0.0008, 0.03)).gain(p.thump);

    Track tail = whiteNoise(p.rate, p.seconds, r);
    filter(tail, Biquad::LowPass, glide(p.tailHz, 250, p.tailTau * 0.8), 0.7071, 2);
    tail.shape(hit(0.004, p.tailTau)).gain(0.9);

    Track out(p.rate, p.seconds);
    out.mix(crack).mix(body).mix(thump).mix(tail, 0.001);
    return out;
}

// A brass note: a sawtooth that brightens as it swells, with a vibrato that comes in late.
Track brass(int rate, double freq, double seconds, double brightness, uint64_t seed)
{
    Random r(seed);
    const double drift = r.between(-0.002, 0.002);
    const auto env = note(0.025, seconds, 0.08);
    Track t = saw(rate, seconds, [=](double time) {
        return freq * (1 + drift + 0.005 * std::sin(kTau * 5.2 * time) * std::min(1.0, time / 0.35));
    });
    filter(
        t, Biquad::LowPass, [=](double time) { return freq * (1.2 + brightness * env(time)); }, 0.8, 2);
    return std::move(t.shape(env));
}

// A bell: inharmonic partials, the higher ones dying first.
Track bell(int rate, double freq, double seconds, double tau, uint64_t seed)
{
    Random r(seed);
    Track t = modes(rate, seconds,
                    {{freq * 0.5, 0.35, tau * 1.3},
                     {freq, 1.0, tau},
                     {freq * 1.19, 0.3, tau * 0.6},
                     {freq * 1.5, 0.35, tau * 0.5},
                     {freq * 2.0, 0.45, tau * 0.4},
                     {freq * 2.76, 0.2, tau * 0.2},
                     {freq * 3.9, 0.1, tau * 0.12}},
                    r);
    return std::move(t.shape(hit(0.002, 100)));
}

// A knock of wood on wood: a few low modes and a short click.
Track woodHit(int rate, double scale, double seconds, uint64_t seed)
{
    Random r(seed);
    Track t = modes(rate, seconds,
                    {{190 * scale, 1.0, 0.030},
                     {410 * scale, 0.7, 0.020},
                     {780 * scale, 0.45, 0.012},
                     {1350 * scale, 0.3, 0.008},
                     {2300 * scale, 0.15, 0.004}},
                    r);
    t.shape(hit(0.0008, 100));
    Track click = whiteNoise(rate, 0.01, r);
    highPass(click, 2000);
    click.shape(hit(0.0002, 0.0012)).gain(0.6);
    return std::move(t.mix(click));
}

// A body or a weight landing: a low thud with a dull slap of noise.
Track thud(int rate, double fromHz, double tau, double seconds, uint64_t seed)
{
    Random r(seed);
    Track t = sine(rate, seconds, glide(fromHz, 45, 0.04));
    t.shape(hit(0.002, tau));
    Track slap = whiteNoise(rate, seconds, r);
    lowPass(slap, 450, 2);
    slap.shape(hit(0.001, tau * 0.7)).gain(2.5);
    return std::move(t.mix(slap));
}

// --- the recipes

// The buttons and the scenes' OK: a soft, short tick.
Track click()
{
    Random r(1);
    Track t = modes(kHi, 0.04, {{1900, 1.0, 0.004}, {3300, 0.5, 0.0025}, {900, 0.4, 0.006}}, r);
    t.shape(hit(0.0006, 100));
    Track air = whiteNoise(kHi, 0.04, r);
    bandPass(air, 3000, 1.0);
    air.shape(hit(0.0003, 0.002)).gain(0.5);
    return std::move(t.mix(air));
}

// The range's rifle: a crisp crack with a short tail off the range's walls.
Track rangeShot()
{
    Track t = shot({.crackHz = 4500,
                    .bodyHz = 1100,
                    .bodyTau = 0.018,
                    .thumpHz = 140,
                    .thump = 0.6,
                    .tailHz = 5000,
                    .tailTau = 0.07,
                    .seconds = 0.5,
                    .seed = 2});
    room(t, 0.45, 0.35, 0.18);
    return t;
}

// A balloon's pop: a sharp snap, the rubber's flap and a hollow pock with a falling pitch.
Track balloonPop()
{
    Random r(3);
    Track snap = whiteNoise(kHi, 0.02, r);
    highPass(snap, 2500, 2);
    snap.shape(hit(0.0001, 0.0018)).gain(1.2);
    Track pock = whiteNoise(kHi, 0.15, r);
    filter(pock, Biquad::BandPass, glide(1400, 650, 0.02), 4.0, 2);
    pock.gain(14).shape(hit(0.0003, 0.022));
    Track flap = sine(kHi, 0.15, glide(260, 140, 0.03));
    flap.shape(hit(0.0005, 0.018)).gain(0.6);
    Track out(kHi, 0.25);
    out.mix(snap).mix(pock).mix(flap);
    room(out, 0.4, 0.4, 0.08);
    return out;
}

// 弾切れ: the trigger pulled on an empty gun, a dry metallic click and the trigger's return.
Track outOfAmmo()
{
    Random r(4);
    const auto metal = [&r](double scale) {
        Track t = modes(kHi, 0.06,
                        {{2900 * scale, 1.0, 0.006},
                         {4650 * scale, 0.8, 0.005},
                         {6800 * scale, 0.5, 0.004},
                         {9300 * scale, 0.3, 0.003}},
                        r);
        t.shape(hit(0.0002, 100));
        Track tick = whiteNoise(kHi, 0.01, r);
        highPass(tick, 3000);
        tick.shape(hit(0.0001, 0.0008));
        return std::move(t.mix(tick));
    };
    Track out(kHi, 0.16);
    out.mix(metal(1.0)).mix(metal(1.13), 0.065, 0.45);
    return out;
}

// The test is over: a bell, high then low.
Track rangeOver()
{
    Track out(kLo, 1.1);
    out.mix(bell(kLo, 659.3, 1.0, 0.35, 5)).mix(bell(kLo, 523.3, 0.8, 0.4, 6), 0.3);
    return std::move(out.shape(note(0.001, 1.1, 0.2)));
}

// Our rifle in the field: a hard crack, a deep thump and its echo off the tree line.
Track rifleShot()
{
    Track t = shot({.crackHz = 3800,
                    .bodyHz = 850,
                    .bodyTau = 0.025,
                    .thumpHz = 120,
                    .thump = 1.0,
                    .tailHz = 4000,
                    .tailTau = 0.11,
                    .seconds = 0.8,
                    .seed = 7});
    echoes(t, {{0.13, 0.22, 2500}, {0.29, 0.1, 1500}});
    return t;
}

// The enemy's shot: the same kind of gun, farther away: duller, with more of the field in it.
Track enemyShot()
{
    Track t = shot({.crackHz = 2200,
                    .bodyHz = 700,
                    .bodyTau = 0.03,
                    .thumpHz = 100,
                    .thump = 0.7,
                    .tailHz = 2000,
                    .tailTau = 0.15,
                    .seconds = 0.8,
                    .seed = 8,
                    .rate = kLo});
    lowPass(t, 3200);
    echoes(t, {{0.09, 0.3, 1800}, {0.21, 0.18, 1200}, {0.37, 0.08, 900}});
    return t;
}

// An enemy down: a grunt, then the body falls and settles.
Track enemyDown()
{
    Random r(9);
    Track voice = saw(kLo, 0.22, glide(150, 95, 0.08));
    Track grunt(kLo, 0.22);
    for (const auto [f, q, g] :
         std::array<std::array<double, 3>, 3>{{{650, 5, 1.0}, {1080, 6, 0.6}, {2450, 8, 0.25}}}) {
        Track formant = voice;
        bandPass(formant, f, q);
        grunt.mix(formant, 0, g);
    }
    Track breath = whiteNoise(kLo, 0.22, r);
    bandPass(breath, 1200, 1.0);
    grunt.mix(breath, 0, 0.25).shape(note(0.015, 0.2, 0.08)).gain(3);
    lowPass(grunt, 3000);
    Track rattle = crackle(kLo, 0.12, 900, r);
    bandPass(rattle, 3000, 1.0);
    rattle.shape(hit(0.002, 0.03)).gain(0.8);
    Track out(kLo, 0.7);
    out.mix(grunt)
        .mix(thud(kLo, 110, 0.07, 0.4, 10), 0.2)
        .mix(rattle, 0.2)
        .mix(thud(kLo, 90, 0.05, 0.3, 11), 0.34, 0.45);
    return out;
}

// A hit on us: a punch in the body, a crunch, and a ringing in the ears.
Track playerHit()
{
    Random r(12);
    Track punch = sine(kHi, 0.45, glide(190, 55, 0.025));
    punch.shape(hit(0.001, 0.05)).gain(1.1);
    Track crunch = whiteNoise(kHi, 0.25, r);
    bandPass(crunch, 750, 1.0);
    crunch.gain(8).shape(hit(0.0005, 0.028));
    saturate(crunch, 4);
    Track sting = whiteNoise(kHi, 0.03, r);
    highPass(sting, 3000);
    sting.shape(hit(0.0002, 0.006)).gain(0.7);
    Track ring = sine(kHi, 0.4, fixed(3520));
    ring.shape(hit(0.03, 0.12)).fadeOut(0.1).gain(0.05);
    Track out(kHi, 0.45);
    out.mix(punch).mix(crunch).mix(sting).mix(ring, 0.02);
    return out;
}

// A blast: a crack, a boom that drops to the ground, and debris and air rolling after it.
Track blastAt(double seconds, double size, uint64_t seed)
{
    Random r(seed);
    Track crack = whiteNoise(kLo, 0.1, r);
    lowPass(crack, 4500);
    crack.shape(hit(0.0005, 0.025));
    Track boom = sine(kLo, seconds, glide(75, 28, 0.25));
    boom.shape(hit(0.003, 0.45 * size)).gain(1.4);
    saturate(boom, 1.8);
    Track body = whiteNoise(kLo, seconds, r);
    filter(body, Biquad::LowPass, glide(2600, 110, 0.3 * size), 0.7071, 2);
    body.shape(hit(0.004, 0.55 * size)).gain(2.2);
    Track debris = crackle(kLo, seconds, 110, r);
    bandPass(debris, 1800, 0.8);
    lowPass(debris, 3500);
    debris.shape(from(0.08, hit(0.05, 0.35 * size))).gain(1.2);
    Track out(kLo, seconds);
    out.mix(crack).mix(boom).mix(body).mix(debris);
    return out;
}

// The air attack: a jet comes in low and passes over, and its bombs fall beyond.
Track airAttack()
{
    Random r(13);
    const double seconds = 2.6;
    const auto doppler = [](double t) { return 0.5 - 0.5 * std::tanh((t - 1.0) / 0.25); }; // 1 coming, 0 gone
    Track roar = whiteNoise(kLo, seconds, r);
    filter(
        roar, Biquad::LowPass, [&](double t) { return 1200 + 2200 * doppler(t); }, 0.7071, 2);
    Track hiss = whiteNoise(kLo, seconds, r);
    filter(
        hiss, Biquad::BandPass, [&](double t) { return 1600 + 2400 * doppler(t); }, 2.0, 1);
    hiss.gain(2.5);
    Track whine = sine(kLo, seconds, [&](double t) { return 2300 + 900 * doppler(t); });
    whine.gain(0.05);
    Track jet(kLo, seconds);
    jet.mix(roar).mix(hiss).mix(whine);
    jet.shape(ramp({{0, 0}, {0.6, 0.35}, {1.0, 1.0}, {1.3, 0.8}, {2.6, 0}}));
    Track out(kLo, seconds);
    out.mix(jet).mix(blastAt(1.2, 0.6, 14), 1.35, 0.55).mix(blastAt(1.0, 0.5, 15), 1.65, 0.45);
    return out;
}

// The surrender: a whistle blown for the cease-fire, two short and one long.
Track surrender()
{
    Random r(16);
    Track out(kLo, 1.4);
    const std::array<std::pair<double, double>, 3> blasts{{{0.0, 0.16}, {0.24, 0.16}, {0.48, 0.8}}};
    for (const auto& [start, length] : blasts) {
        Track tone = sine(kLo, length, [](double t) { return 2900 + 70 * std::sin(kTau * 32 * t); });
        Track second = sine(kLo, length, [](double t) { return 5800 + 140 * std::sin(kTau * 32 * t); });
        Track breath = whiteNoise(kLo, length, r);
        bandPass(breath, 2900, 3.0);
        tone.mix(second, 0, 0.18).mix(breath, 0, 0.6);
        tone.shape([](double t) { return 0.8 + 0.2 * std::sin(kTau * 32 * t); }).shape(note(0.012, length, 0.03));
        out.mix(tone, start);
    }
    return out;
}

// The win: a brass fanfare, up the chord to a held top.
Track victory()
{
    Track out(kLo, 1.6);
    const std::array<std::pair<double, double>, 4> run{{{392.0, 0.0}, {523.3, 0.13}, {659.3, 0.26}, {784.0, 0.39}}};
    uint64_t seed = 20;
    for (const auto& [freq, start] : run)
        out.mix(brass(kLo, freq, start < 0.39 ? 0.14 : 1.15, 5, seed++), start, 0.9);
    for (const double freq : {261.6, 329.6, 392.0})
        out.mix(brass(kLo, freq, 1.15, 3, seed++), 0.39, 0.45);
    return out;
}

// The loss: a slow fall in a low, dark brass, over a held chord.
Track defeat()
{
    Track out(kLo, 1.7);
    const std::array<std::pair<double, double>, 3> fall{{{440.0, 0.0}, {349.2, 0.38}, {293.7, 0.76}}};
    uint64_t seed = 30;
    for (const auto& [freq, start] : fall)
        out.mix(brass(kLo, freq, start < 0.7 ? 0.4 : 0.9, 2.5, seed++), start);
    for (const double freq : {146.8, 174.6, 220.0})
        out.mix(brass(kLo, freq, 1.6, 1.2, seed++), 0.02, 0.35);
    return out;
}

// The gunfight's handgun: snappier and brighter than the rifle, a short tail among the trees.
Track pistolShot()
{
    Track t = shot({.crackHz = 5200,
                    .bodyHz = 1500,
                    .bodyTau = 0.014,
                    .thumpHz = 170,
                    .thump = 0.5,
                    .tailHz = 5500,
                    .tailTau = 0.06,
                    .seconds = 0.45,
                    .seed = 40});
    echoes(t, {{0.07, 0.15, 3000}, {0.16, 0.07, 2000}});
    return t;
}

// Ducking behind the rock: a heavy scrape of stone, then it sets down.
Track rockRaised()
{
    Random r(41);
    Track scrape = whiteNoise(kLo, 0.3, r);
    bandPass(scrape, 900, 0.7);
    lowPass(scrape, 3000);
    Track grain = crackle(kLo, 0.3, 2500, r);
    lowPass(grain, 1500);
    scrape.mix(grain, 0, 3);
    scrape.shape(ramp({{0, 0}, {0.03, 0.6}, {0.2, 1.0}, {0.26, 0}})).gain(2);
    Random s(42);
    Track thunk = modes(kLo, 0.3, {{95, 1.0, 0.06}, {210, 0.6, 0.04}, {380, 0.35, 0.025}, {820, 0.15, 0.01}}, s);
    thunk.shape(hit(0.002, 100));
    Track out(kLo, 0.45);
    out.mix(scrape).mix(thunk, 0.22, 1.2);
    return out;
}

// A prompt of the boss duel appears: a quick rising swish and a sharp metallic ping.
Track prompt()
{
    Random r(50);
    Track swish = whiteNoise(kHi, 0.08, r);
    filter(
        swish, Biquad::BandPass, [](double t) { return 1800 * std::pow(4.0, t / 0.07); }, 2.0);
    swish.shape(ramp({{0, 0}, {0.06, 1}, {0.075, 0}})).gain(2.5);
    Track ping = modes(kHi, 0.25, {{2637, 1.0, 0.08}, {3951, 0.5, 0.05}, {6272, 0.3, 0.03}}, r);
    ping.shape(hit(0.001, 100));
    Track out(kHi, 0.3);
    out.mix(swish).mix(ping, 0.06);
    return out;
}

// A right answer: a bright chime, up a fifth.
Track rightAnswer()
{
    Random r(51);
    const auto chime = [&r](double f) {
        Track t = modes(kLo, 0.4, {{f, 1.0, 0.12}, {2 * f, 0.4, 0.07}, {3 * f, 0.15, 0.04}, {4.2 * f, 0.1, 0.03}}, r);
        return std::move(t.shape(hit(0.001, 100)).fadeOut(0.1));
    };
    Track out(kLo, 0.5);
    out.mix(chime(880)).mix(chime(1318.5), 0.09);
    return std::move(out.fadeOut(0.05));
    return out;
}

// A wrong or a missed answer: two low buzzes.
Track wrongAnswer()
{
    Track out(kLo, 0.36);
    for (const double start : {0.0, 0.17}) {
        Track a = saw(kLo, 0.14, fixed(110));
        Track b = saw(kLo, 0.14, fixed(116.5));
        a.mix(b);
        lowPass(a, 1400, 2);
        a.shape(note(0.005, 0.14, 0.02));
        out.mix(a, start);
    }
    return out;
}

// One of the explosion's blasts: a deep boom.
Track blast() { return blastAt(2.2, 1.0, 60); }

// The explosion's rumble: a low roar that rolls without end, faded in over the stage.
Track rumble()
{
    Random r(61);
    const double length = 2.0, overlap = 0.5;
    Track raw = brownNoise(kLo, length + overlap, r);
    lowPass(raw, 140, 2);
    Track roll = whiteNoise(kLo, length + overlap, r);
    lowPass(roll, 420, 2);
    roll.shape([](double t) { return 0.6 + 0.4 * std::sin(kTau * 1.5 * t) * std::sin(kTau * 0.5 * t); });
    raw.gain(6).mix(roll, 0, 2.5);
    // Its rare peaks rounded off, so that it is loud for its level rather than for its peaks.
    float top = 0;
    for (float x : raw.s)
        top = std::max(top, std::fabs(x));
    raw.gain(1.0 / top);
    saturate(raw, 2.0);
    // The loop is the stretch after the overlap, its last half second crossfaded into the first, so that
    // its end runs on into its start.
    Track loop(kLo, length);
    const size_t n = loop.s.size(), fade = raw.at(overlap);
    for (size_t i = 0; i < n; ++i) {
        double x = raw.s[i + fade];
        if (i >= n - fade) {
            const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i - (n - fade)) / double(fade));
            x = x * std::sqrt(1 - w) + raw.s[i - (n - fade)] * std::sqrt(w);
        }
        loop.s[i] = float(x);
    }
    return loop;
}

// Game over: the sheet falls with a rush of air and lands.
Track sheetFall()
{
    Random r(70);
    const double seconds = 1.95, lands = 1.75;
    Track air = whiteNoise(kLo, seconds, r);
    filter(
        air, Biquad::BandPass, [=](double t) { return 300 + 900 * std::min(1.0, t / lands); }, 0.8);
    lowPass(air, 5000);
    double flap = 0;
    air.shape([&](double t) {
        flap += (6 + 8 * std::min(1.0, t / lands)) / kLo;
        return (0.7 + 0.3 * std::sin(kTau * flap)) * (t < lands ? 0.15 + 0.85 * std::pow(t / lands, 2) : 0)
            * std::exp(-std::max(0.0, t - lands) / 0.02);
    });
    air.gain(3);
    Track out(kLo, seconds);
    out.mix(air).mix(thud(kLo, 80, 0.06, 0.2, 71), lands - 0.005, 0.8);
    return std::move(out.shape(ramp({{0, 1}, {seconds - 0.01, 1}, {seconds, 0}})));
}

// （コンコン）: two knocks on a door.
Track knock()
{
    Track out(kLo, 0.55);
    out.mix(woodHit(kLo, 1.0, 0.2, 80)).mix(woodHit(kLo, 0.98, 0.2, 81), 0.19, 0.85);
    room(out, 0.5, 0.5, 0.12);
    return out;
}

// ドガッ！: a door kicked in: the kick, the wood splitting, the door slamming against the wall.
Track doorKicked()
{
    Random r(90);
    Track splinter = crackle(kLo, 0.25, 1400, r);
    highPass(splinter, 1500);
    splinter.shape(hit(0.002, 0.06)).gain(1.2);
    Track out(kLo, 0.95);
    out.mix(thud(kLo, 130, 0.09, 0.4, 91), 0, 1.1)
        .mix(woodHit(kLo, 0.6, 0.3, 92), 0, 1.0)
        .mix(splinter, 0.005)
        .mix(woodHit(kLo, 0.7, 0.3, 93), 0.28, 0.8)
        .mix(thud(kLo, 100, 0.05, 0.3, 94), 0.28, 0.5);
    room(out, 0.7, 0.4, 0.15);
    return out;
}

// ダダダダダダダッ！！: a burst of automatic fire, eight rounds.
Track gunfireBurst()
{
    Random r(100);
    Track out(kHi, 1.05);
    for (int round = 0; round < 8; ++round) {
        const double vary = r.between(0.93, 1.07);
        Track t = shot({.crackHz = 4000 * vary,
                        .bodyHz = 950 * vary,
                        .bodyTau = 0.016,
                        .thumpHz = 130,
                        .thump = 0.7,
                        .tailHz = 3500,
                        .tailTau = 0.05,
                        .seconds = 0.25,
                        .seed = 101 + uint64_t(round)});
        out.mix(t, round * 0.085 + r.between(0, 0.006), r.between(0.85, 1.0));
    }
    echoes(out, {{0.11, 0.2, 2500}, {0.25, 0.1, 1500}});
    return out;
}

// バキューン！: a single shot, and the bullet whining off stone.
Track gunshot()
{
    Random r(110);
    Track t = shot({.crackHz = 4600,
                    .bodyHz = 1200,
                    .bodyTau = 0.02,
                    .thumpHz = 150,
                    .thump = 0.7,
                    .tailHz = 4500,
                    .tailTau = 0.09,
                    .seconds = 0.9,
                    .seed = 111});
    Track whine = sine(kHi, 0.75, [](double time) { return 1300 + 2100 * std::exp(-time / 0.22); });
    Track rasp = whiteNoise(kHi, 0.75, r);
    filter(
        rasp, Biquad::BandPass, [](double time) { return 1300 + 2100 * std::exp(-time / 0.22); }, 8.0);
    whine.mix(rasp, 0, 1.5).shape(held(0.01, 0.1, 0.14)).fadeOut(0.2).gain(0.22);
    t.mix(whine, 0.05);
    echoes(t, {{0.15, 0.15, 2000}});
    return t;
}

// ブツッ: the radio cut off: a breath of static, then the click of the line going dead.
Track radioCut()
{
    Random r(120);
    Track hiss = whiteNoise(kLo, 0.12, r);
    highPass(hiss, 400);
    lowPass(hiss, 3400, 2);
    hiss.mix(crackle(kLo, 0.12, 300, r), 0, 1.5).shape(note(0.01, 0.115, 0.004)).gain(0.5);
    Track pop = sine(kLo, 0.05, glide(420, 90, 0.01));
    pop.shape(hit(0.0005, 0.008)).gain(1.1);
    Track out(kLo, 0.22);
    out.mix(hiss).mix(pop, 0.105);
    return out;
}

// clang-format off
constexpr Effect kEffects[] = {
    {Sound::Click,        "click",         kHi, -14, false, click},
    {Sound::RangeShot,    "range_shot",    kHi, 0,   false, rangeShot},
    {Sound::BalloonPop,   "balloon_pop",   kHi, 0,   false, balloonPop},
    {Sound::OutOfAmmo,    "out_of_ammo",   kHi, -2,  false, outOfAmmo},
    {Sound::RangeOver,    "range_over",    kLo, -1,  false, rangeOver},
    {Sound::RifleShot,    "rifle_shot",    kHi, 0,   false, rifleShot},
    {Sound::EnemyShot,    "enemy_shot",    kLo, -2,  false, enemyShot},
    {Sound::EnemyDown,    "enemy_down",    kLo, -1,  false, enemyDown},
    {Sound::PlayerHit,    "player_hit",    kHi, 0,   false, playerHit},
    {Sound::AirAttack,    "air_attack",    kLo, 0,   false, airAttack},
    {Sound::Surrender,    "surrender",     kLo, -2,  false, surrender},
    {Sound::Victory,      "victory",       kLo, 0,   false, victory},
    {Sound::Defeat,       "defeat",        kLo, -1,  false, defeat},
    {Sound::PistolShot,   "pistol_shot",   kHi, 0,   false, pistolShot},
    {Sound::RockRaised,   "rock_raised",   kLo, -2,  false, rockRaised},
    {Sound::Prompt,       "prompt",        kHi, -1,  false, prompt},
    {Sound::RightAnswer,  "right_answer",  kLo, -1,  false, rightAnswer},
    {Sound::WrongAnswer,  "wrong_answer",  kLo, -1,  false, wrongAnswer},
    {Sound::Blast,        "blast",         kLo, 1,   false, blast},
    {Sound::Rumble,       "rumble",        kLo, -2,  true,  rumble},
    {Sound::SheetFall,    "sheet_fall",    kLo, -1,  false, sheetFall},
    {Sound::Knock,        "knock",         kLo, -1,  false, knock},
    {Sound::DoorKicked,   "door_kicked",   kLo, 0,   false, doorKicked},
    {Sound::GunfireBurst, "gunfire_burst", kHi, 0,   false, gunfireBurst},
    {Sound::Gunshot,      "gunshot",       kHi, 0,   false, gunshot},
    {Sound::RadioCut,     "radio_cut",     kLo, -2,  false, radioCut},
};
// clang-format on
static_assert(std::size(kEffects) == size_t(kSoundCount), "every sound has its recipe");

} // namespace

std::span<const Effect> effects() { return kEffects; }
const Effect& effect(Sound s) { return kEffects[int(s)]; }

} // namespace audio
