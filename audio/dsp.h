// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The small pieces the effects are built from (audio/effects.cpp): noise, oscillators with pitch sweeps,
// envelopes, filters, saturation, echoes and a small room. Every piece works on a Track, a mono buffer of
// floats at its own rate, and every random number comes from a seeded generator, so that a recipe renders
// the same samples on every build.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace audio::dsp {

constexpr double kTau = 2 * std::numbers::pi;

inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// xorshift64*: small, fast and the same everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double bipolar() { return 2 * uniform() - 1; }                                 // [-1, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint64_t state_;
};

// A mono sound being built: samples at a rate, addressed in seconds by the pieces below.
struct Track {
    int rate;
    std::vector<float> s;

    Track(int sampleRate, double seconds) : rate(sampleRate), s(size_t(std::lround(seconds * sampleRate)), 0.0f) {}
    size_t at(double seconds) const { return std::min(s.size(), size_t(std::max(0.0, seconds) * rate)); }
    double seconds() const { return double(s.size()) / rate; }
    double dt() const { return 1.0 / rate; }

    // Adds another track from a time on, scaled.
    Track& mix(const Track& other, double start = 0, double gain = 1)
    {
        for (size_t i = 0, o = at(start); i < other.s.size() && o < s.size(); ++i, ++o)
            s[o] += float(gain * other.s[i]);
        return *this;
    }
    Track& gain(double g)
    {
        for (float& x : s)
            x = float(x * g);
        return *this;
    }
    // Fades the last `seconds` out to silence, half a cosine.
    Track& fadeOut(double seconds)
    {
        const size_t n = std::min(s.size(), size_t(seconds * rate));
        for (size_t i = 0; i < n; ++i)
            s[s.size() - 1 - i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(n)));
        return *this;
    }
    // Multiplies each sample by f(t), t in seconds.
    template <class F> Track& shape(F f)
    {
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = float(s[i] * f(double(i) / rate));
        return *this;
    }
    // Replaces each sample x by f(x).
    template <class F> Track& map(F f)
    {
        for (float& x : s)
            x = float(f(double(x)));
        return *this;
    }
};

// --- envelopes: functions of time in seconds, to be given to Track::shape

// Rises over `attack` (half a cosine, so that nothing clicks) then decays exponentially with time constant tau.
inline auto hit(double attack, double tau)
{
    return [=](double t) {
        if (t < attack)
            return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        return std::exp(-(t - attack) / tau);
    };
}
// Attack, hold at full level, then a release of time constant tau.
inline auto held(double attack, double hold, double tau)
{
    return [=](double t) {
        if (t < attack)
            return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        if (t < attack + hold)
            return 1.0;
        return std::exp(-(t - attack - hold) / tau);
    };
}
// A note: rises over `attack`, holds, and falls over `release` to silence exactly at `length`.
inline auto note(double attack, double length, double release)
{
    return [=](double t) {
        if (t < attack)
            return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        if (t >= length)
            return 0.0;
        if (t > length - release)
            return 0.5 - 0.5 * std::cos(std::numbers::pi * (length - t) / release);
        return 1.0;
    };
}
// A straight-line envelope through (time, level) points; flat beyond the ends.
inline auto ramp(std::vector<std::pair<double, double>> points)
{
    return [points = std::move(points)](double t) {
        if (t <= points.front().first)
            return points.front().second;
        for (size_t i = 1; i < points.size(); ++i)
            if (t < points[i].first) {
                const auto [t0, v0] = points[i - 1];
                const auto [t1, v1] = points[i];
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
            }
        return points.back().second;
    };
}
// Silence before `start`, then env(t - start).
template <class F> auto from(double start, F env)
{
    return [=](double t) { return t < start ? 0.0 : env(t - start); };
}

// An exponential glide from f0 to f1 with time constant tau (a drum's or a shot's falling pitch).
inline auto glide(double f0, double f1, double tau)
{
    return [=](double t) { return f1 + (f0 - f1) * std::exp(-t / tau); };
}
inline auto fixed(double f)
{
    return [=](double) { return f; };
}

// --- sources

inline Track silence(int rate, double seconds) { return Track(rate, seconds); }

inline Track whiteNoise(int rate, double seconds, Random& random)
{
    Track t(rate, seconds);
    for (float& x : t.s)
        x = float(random.bipolar());
    return t;
}

// Brown noise (integrated white, leaking so it does not wander): the stuff of rumbles.
inline Track brownNoise(int rate, double seconds, Random& random)
{
    Track t(rate, seconds);
    double y = 0;
    for (float& x : t.s) {
        y = 0.998 * y + 0.06 * random.bipolar();
        x = float(y);
    }
    return t;
}

// Sparse random impulses, `density` per second on average, of random height: crackle and splinters.
inline Track crackle(int rate, double seconds, double density, Random& random)
{
    Track t(rate, seconds);
    const double p = density / rate;
    for (float& x : t.s)
        if (random.uniform() < p)
            x = float(random.bipolar());
    return t;
}

// Oscillators whose frequency follows f(t) in Hz; the phase is integrated so that sweeps stay smooth.
template <class F> Track sine(int rate, double seconds, F f, double phase = 0)
{
    Track t(rate, seconds);
    for (size_t i = 0; i < t.s.size(); ++i) {
        t.s[i] = float(std::sin(kTau * phase));
        phase += f(double(i) / rate) / rate;
    }
    return t;
}

// A band-limited sawtooth (polyBLEP), for the brass and the buzz.
template <class F> Track saw(int rate, double seconds, F f)
{
    Track t(rate, seconds);
    double phase = 0;
    for (size_t i = 0; i < t.s.size(); ++i) {
        const double dp = f(double(i) / rate) / rate;
        double v = 2 * phase - 1;
        if (phase < dp) {
            const double x = phase / dp;
            v -= x + x - x * x - 1;
        } else if (phase > 1 - dp) {
            const double x = (phase - 1) / dp;
            v -= x * x + x + x + 1;
        }
        t.s[i] = float(v);
        phase += dp;
        phase -= std::floor(phase);
    }
    return t;
}

// A struck object: a sum of damped sines (modes), each with its frequency, level and decay.
struct Mode {
    double freq, level, tau;
};
inline Track modes(int rate, double seconds, const std::vector<Mode>& ms, Random& random)
{
    Track t(rate, seconds);
    for (const Mode& m : ms) {
        const double phase = random.uniform();
        for (size_t i = 0; i < t.s.size(); ++i) {
            const double time = double(i) / rate;
            t.s[i] += float(m.level * std::exp(-time / m.tau) * std::sin(kTau * (m.freq * time + phase)));
        }
    }
    return t;
}

// --- filters

// A biquad (the audio EQ cookbook's), whose centre can move from sample to sample.
class Biquad {
public:
    enum Kind { LowPass, HighPass, BandPass, Peak, LowShelf, HighShelf };

    Biquad(Kind kind, double q = 0.7071, double gainDb = 0) : kind_(kind), q_(q), gainDb_(gainDb) {}

    void tune(double freq, int rate)
    {
        freq = std::clamp(freq, 10.0, 0.45 * rate);
        const double w = kTau * freq / rate, cw = std::cos(w), sw = std::sin(w);
        const double alpha = sw / (2 * q_), a = std::pow(10.0, gainDb_ / 40);
        double b0, b1, b2, a0, a1, a2;
        switch (kind_) {
        case LowPass: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = b0, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha; break;
        case HighPass: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = b0, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha; break;
        case BandPass: b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha; break;
        case Peak:
            b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a, a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
            break;
        case LowShelf: {
            const double k = 2 * std::sqrt(a) * alpha;
            b0 = a * ((a + 1) - (a - 1) * cw + k), b1 = 2 * a * ((a - 1) - (a + 1) * cw);
            b2 = a * ((a + 1) - (a - 1) * cw - k), a0 = (a + 1) + (a - 1) * cw + k;
            a1 = -2 * ((a - 1) + (a + 1) * cw), a2 = (a + 1) + (a - 1) * cw - k;
            break;
        }
        default: { // HighShelf
            const double k = 2 * std::sqrt(a) * alpha;
            b0 = a * ((a + 1) + (a - 1) * cw + k), b1 = -2 * a * ((a - 1) + (a + 1) * cw);
            b2 = a * ((a + 1) + (a - 1) * cw - k), a0 = (a + 1) - (a - 1) * cw + k;
            a1 = 2 * ((a - 1) - (a + 1) * cw), a2 = (a + 1) - (a - 1) * cw - k;
            break;
        }
        }
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
    }
    double operator()(double x)
    {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    Kind kind_;
    double q_, gainDb_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Runs a track through a biquad whose frequency follows f(t); `passes` in series make it steeper.
template <class F> Track& filter(Track& t, Biquad::Kind kind, F f, double q = 0.7071, int passes = 1, double db = 0)
{
    std::vector<Biquad> stages(size_t(passes), Biquad(kind, q, db));
    for (size_t i = 0; i < t.s.size(); ++i) {
        double x = t.s[i];
        const double freq = f(double(i) / t.rate);
        for (Biquad& b : stages) {
            if (i % 16 == 0)
                b.tune(freq, t.rate);
            x = b(x);
        }
        t.s[i] = float(x);
    }
    return t;
}
inline Track& lowPass(Track& t, double freq, int passes = 1)
{
    return filter(t, Biquad::LowPass, fixed(freq), 0.7071, passes);
}
inline Track& highPass(Track& t, double freq, int passes = 1)
{
    return filter(t, Biquad::HighPass, fixed(freq), 0.7071, passes);
}
inline Track& bandPass(Track& t, double freq, double q, int passes = 1)
{
    return filter(t, Biquad::BandPass, fixed(freq), q, passes);
}
inline Track& peak(Track& t, double freq, double q, double db)
{
    return filter(t, Biquad::Peak, fixed(freq), q, 1, db);
}

// Soft saturation: drive into tanh, scaled back so that small signals keep their level.
inline Track& saturate(Track& t, double drive)
{
    return t.map([drive](double x) { return std::tanh(drive * x) / drive; });
}

// --- space

// Echoes: copies of the track, each later, quieter and darker than the last (a wall, a tree line).
struct Echo {
    double delay, gain, cutoff;
};
inline Track& echoes(Track& t, const std::vector<Echo>& taps)
{
    const Track dry = t;
    for (const Echo& e : taps) {
        Track copy = dry;
        lowPass(copy, e.cutoff, 2);
        t.mix(copy, e.delay, e.gain);
    }
    return t;
}

// A small room: four damped combs in parallel and two all-passes in series (Schroeder's), mixed in wet.
inline Track& room(Track& t, double size, double damping, double wet)
{
    const double scale = t.rate / 44100.0 * size;
    const int combLengths[] = {1116, 1188, 1277, 1356};
    const int passLengths[] = {556, 441};
    std::vector<float> out(t.s.size(), 0.0f);
    for (int length : combLengths) {
        std::vector<double> line(size_t(std::max(1.0, length * scale)), 0.0);
        double store = 0;
        size_t p = 0;
        for (size_t i = 0; i < t.s.size(); ++i) {
            const double y = line[p];
            store = y * (1 - damping) + store * damping;
            line[p] = t.s[i] + store * 0.78;
            p = (p + 1) % line.size();
            out[i] += float(y * 0.25);
        }
    }
    for (int length : passLengths) {
        std::vector<double> line(size_t(std::max(1.0, length * scale)), 0.0);
        size_t p = 0;
        for (float& x : out) {
            const double b = line[p];
            line[p] = x + b * 0.5;
            x = float(b - x);
            p = (p + 1) % line.size();
        }
    }
    for (size_t i = 0; i < t.s.size(); ++i)
        t.s[i] += float(wet * out[i]);
    return t;
}

} // namespace audio::dsp
