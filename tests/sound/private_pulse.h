// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A sound server of the tests' own: a PulseAudio in a scratch runtime folder with one null sink, whose
// monitor is what the game would have sent to the speakers, recorded with its times. Tests and benchmarks
// start one, point the process at it (PULSE_SERVER) before the sound opens, and play.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace soundtest {

class MonitorRecorder;

class PrivatePulse {
public:
    static constexpr const char* kSink = "game";
    static constexpr const char* kMonitor = "game.monitor";

    // Starts the server, its monitor recorded from then on, and points this process at it; started() says
    // whether it came up, why() why not. A null sink plays its first two seconds in one block, ahead of
    // time: the server is ready once it plays in real time, in blocks of a few milliseconds.
    PrivatePulse();
    ~PrivatePulse();
    bool started() const { return started_; }
    const QString& why() const { return why_; }
    QByteArray server() const;
    MonitorRecorder& monitor() { return *monitor_; }
    // The sink's latency as the server reports it, in ms; NAN where it does not answer.
    double sinkLatencyMs() const;
    // Ends the server at once, as a crash would: for a device that disappears while playing. The monitor
    // stops recording first (what it recorded stays): libpulse can deadlock in a read whose server dies.
    void kill();
    // pactl against this server; its output, empty on failure.
    QString pactl(const QStringList& arguments) const;

private:
    QTemporaryDir dir_;
    QProcess process_;
    bool started_ = false;
    QString why_;
    QByteArray previousServer_;
    std::unique_ptr<MonitorRecorder> monitor_;
};

// Records the sink's monitor, mono at 48 kHz, from a thread of its own, in fragments of a few
// milliseconds, and keeps when each sample was played: the sink plays in real time, so sample k was played
// at start + k / 48000, and `start` is the earliest that the arrival of the fragments allows.
class MonitorRecorder {
public:
    explicit MonitorRecorder(const QByteArray& server, int fragmentFrames = 96);
    ~MonitorRecorder();
    bool started() const { return started_; }
    const QString& why() const { return why_; }

    std::vector<int16_t> samples() const;
    size_t size() const;
    // The time (steady clock, seconds) at which sample `index` was played, and the sample played at a time.
    double timeOf(size_t index) const;
    // When the fragment holding sample `index` reached the recorder: just after the server mixed it, so
    // never before the sound reached the server. NAN for a sample not recorded yet.
    double arrivalOf(size_t index) const;
    size_t indexAt(double seconds) const;
    // Waits until the recording covers the time given.
    void waitUntilPast(double seconds) const;
    // Drops what was recorded and the times learnt so far.
    void reset();
    // Stops recording and lets go of the server; what was recorded stays.
    void stop();

private:
    void run();

    QByteArray server_;
    int fragmentFrames_;
    bool started_ = false;
    QString why_;
    void* stream_ = nullptr; // pa_simple
    std::atomic<bool> quit_{false};
    mutable std::mutex mutex_;
    std::vector<int16_t> samples_;
    std::vector<std::pair<size_t, double>> arrivals_; // the recording's size after each fragment, and when
    double start_ = 1e300;
    std::thread thread_;
};

// Steady-clock seconds, the recorder's time.
double now();

// Where sounds start in a recording: the first sample above `threshold` after at least `gap` samples below.
std::vector<size_t> onsets(const std::vector<int16_t>& samples, int threshold, size_t gap, size_t from = 0);

} // namespace soundtest
