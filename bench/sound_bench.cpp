// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon a shot is heard, for each sound device the game could use, on a private PulseAudio with a null
// sink (tests/sound/private_pulse.h):
//
// - the latency of the game's stream as the server reports it (pactl: the stream's buffer plus the sink's);
// - the time from the input event (a mouse press posted to a widget whose handler plays the range's shot)
//   to the first sample above -50 dBFS that the server mixes: when the monitor's fragment (2 ms) that holds
//   it reaches the bench, so a little later than the server had it, never earlier.
//
// Median and p95 over the shots; the bound is 20 ms at the median. The game uses SDL's audio (its device,
// audio/sdl_output.cpp); QAudioSink is here only to be measured against it.
//
//   soundbench [shots]     (30 by default)

#include "private_pulse.h"

#include "audio/audio.h"
#include "audio/levels.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {

using soundtest::now;

// CPU time of the whole process (the device's threads, the mixer, the recorder), in seconds.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Figures {
    double median = NAN, p95 = NAN;
    int n = 0;
};

Figures figures(std::vector<double> v)
{
    Figures f;
    if (v.empty())
        return f;
    std::sort(v.begin(), v.end());
    f.n = int(v.size());
    f.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    f.p95 = v[std::min(v.size() - 1, size_t(std::ceil(0.95 * double(v.size()))) - 1)];
    return f;
}

// --- QAudioSink in push mode, fed from a thread of its own with an event loop (its timers need one): every
// 2 ms the mixer renders what the sink has room for. (Pulled, Qt 6.4 reads 16 KiB at a time: 170 ms.)

class QtSinkOutput : public audio::Output {
public:
    QtSinkOutput(audio::Mixer& mixer, const QAudioDevice& device, int bufferBytes, std::string& why)
    {
        anchor_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            &anchor_,
            [&] {
                QAudioFormat format;
                format.setSampleRate(audio::kOutputRate);
                format.setChannelCount(1);
                format.setSampleFormat(QAudioFormat::Int16);
                sink_ = new QAudioSink(device, format);
                sink_->setBufferSize(bufferBytes);
                QIODevice* io = sink_->start();
                ok_ = io && sink_->error() == QAudio::NoError;
                if (!ok_) {
                    why = "QAudioSink did not start";
                    return;
                }
                timer_ = new QTimer;
                timer_->setTimerType(Qt::PreciseTimer);
                QObject::connect(timer_, &QTimer::timeout, [this, io, &mixer] {
                    int16_t block[2048];
                    const int frames = std::min<int>(int(sink_->bytesFree() / 2), 2048);
                    if (frames <= 0)
                        return;
                    mixer.render(block, frames);
                    io->write(reinterpret_cast<const char*>(block), frames * 2);
                });
                timer_->start(2);
            },
            Qt::BlockingQueuedConnection);
    }
    ~QtSinkOutput() override
    {
        QMetaObject::invokeMethod(
            &anchor_,
            [this] {
                delete timer_;
                if (sink_)
                    sink_->stop();
                delete sink_;
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    bool ok() const { return ok_; }
    bool alive() const override { return ok_; }

private:
    QThread thread_;
    QObject anchor_;
    QAudioSink* sink_ = nullptr;
    QTimer* timer_ = nullptr;
    bool ok_ = false;
};

// --- the shot: a press on a widget, as a player's click reaches the range

class Target : public QWidget {
public:
    explicit Target(audio::Audio& a) : audio_(a) {}

protected:
    void mousePressEvent(QMouseEvent*) override { audio_.play(audio::Sound::RangeShot); }

private:
    audio::Audio& audio_;
};

void runFor(double seconds)
{
    const double until = now() + seconds;
    while (now() < until) {
        QCoreApplication::processEvents();
        QThread::usleep(2000);
    }
}

// Buffer Latency plus Sink Latency of the one stream playing, in ms.
double streamLatencyMs(const soundtest::PrivatePulse& pulse)
{
    const QString list = pulse.pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")});
    static const QRegularExpression buffer(QStringLiteral("Buffer Latency: (\\d+) usec"));
    static const QRegularExpression sink(QStringLiteral("Sink Latency: (\\d+) usec"));
    const auto b = buffer.match(list), s = sink.match(list);
    if (!b.hasMatch() || !s.hasMatch())
        return NAN;
    return (b.captured(1).toDouble() + s.captured(1).toDouble()) / 1000.0;
}

struct Candidate {
    const char* name;
    audio::OpenOutput open;
};

void measure(soundtest::PrivatePulse& pulse, const Candidate& c, int shots)
{
    audio::Audio sound({.remember = false, .open = c.open});
    sound.setVolume(100);
    for (int i = 0; i < 500 && !sound.live(); ++i)
        runFor(0.01);
    if (!sound.live()) {
        std::printf("%-30s did not open\n", c.name);
        return;
    }
    soundtest::MonitorRecorder& monitor = pulse.monitor();
    Target target(sound);
    target.resize(100, 100);
    target.show();
    runFor(0.5);

    std::vector<double> server;
    for (int i = 0; i < 10; ++i) {
        const double ms = streamLatencyMs(pulse);
        if (!std::isnan(ms))
            server.push_back(ms);
        runFor(0.05);
    }

    std::vector<double> events;
    const double cpuBefore = cpuSeconds(), wallBefore = now();
    for (int i = 0; i < shots; ++i) {
        const QPointF at(50, 50);
        events.push_back(now());
        QCoreApplication::postEvent(
            &target, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        runFor(0.6);
    }
    const double cpu = (cpuSeconds() - cpuBefore) / (now() - wallBefore) * 100;
    monitor.waitUntilPast(now());
    const std::vector<int16_t> recorded = monitor.samples();
    const int threshold = int(32768 * std::pow(10.0, -50 / 20.0));
    std::vector<double> heard;
    for (const double t : events) {
        const size_t from = monitor.indexAt(t - 0.02), to = std::min(recorded.size(), monitor.indexAt(t + 0.4));
        for (size_t k = from; k < to; ++k)
            if (std::abs(int(recorded[k])) > threshold) {
                heard.push_back((monitor.arrivalOf(k) - t) * 1000);
                break;
            }
    }
    const Figures s = figures(server), h = figures(heard);
    std::printf("%-30s %7.1f %6.1f %11.1f %6.1f %7.1f %%  %d/%d %s\n", c.name, s.median, s.p95, h.median, h.p95, cpu,
                h.n, shots, h.n == shots && h.median <= 20 ? "ok" : "OVER");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    soundtest::PrivatePulse pulse; // before anything connects to a sound server
    QApplication app(argc, argv);
    if (!pulse.started()) {
        std::printf("No private PulseAudio: %s\n", qPrintable(pulse.why()));
        return 77;
    }
    const int shots = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const auto qtSink = [&device](int bytes) -> audio::OpenOutput {
        return [&device, bytes](audio::Mixer& mixer, std::string& why) -> std::unique_ptr<audio::Output> {
            auto out = std::make_unique<QtSinkOutput>(mixer, device, bytes, why);
            return out->ok() ? std::move(out) : nullptr;
        };
    };
    const auto sdl = [](int frames) -> audio::OpenOutput {
        return [frames](audio::Mixer& mixer, std::string& why) { return audio::openSdlOutput(mixer, why, frames); };
    };
    const Candidate candidates[] = {
        {"SDL2 audio, 128 frames", sdl(128)},      {"SDL2 audio, 256 frames (game)", sdl(256)},
        {"SDL2 audio, 512 frames", sdl(512)},      {"QAudioSink, 1920 B buffer", qtSink(1920)},
        {"QAudioSink, 960 B buffer", qtSink(960)},
    };
    std::printf("Latency of a shot, ms: the stream's as the server reports it, and from the input event to the\n"
                "first sample the server mixes (median and p95 of %d shots; bound: 20 ms at the median). CPU: the\n"
                "whole bench's while the shots play, the monitor's recorder and the event loop included.\n\n",
                shots);
    std::printf("%-30s %7s %6s %11s %6s %9s  %s\n", "device", "stream", "p95", "event→mixed", "p95", "CPU", "heard");
    for (const Candidate& c : candidates)
        measure(pulse, c, shots);
    return 0;
}
