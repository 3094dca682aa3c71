// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "private_pulse.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace soundtest {

namespace {
// Runs pulseaudio as a child process, records its null sink's monitor on a thread, and turns
// sample positions into steady-clock times. The server's constructor works in stages, and a stage
// that fails sets why_ and returns with started_ still false. The recorder's thread appends under
// a mutex that the reading methods take too. This rate serves both the recording and the
// conversion between index and time, and must equal the rate given to the sink.
constexpr int kRate = 48000;
}

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

PrivatePulse::PrivatePulse()
{
    // Saved before the first return, so the destructor can restore it after a failed start too. A
    // null value means it was unset, which differs from set but empty.
    previousServer_ = qgetenv("PULSE_SERVER");
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        why_ = QStringLiteral("pulseaudio is not installed");
        return;
    }
    if (!dir_.isValid()) {
        why_ = QStringLiteral("no scratch folder");
        return;
    }
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("HOME"), dir_.path()); // its cookie and state, not the user's
    env.remove(QStringLiteral("PULSE_SERVER"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString socket = dir_.filePath(QStringLiteral("native"));
    process_.start(program,
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                    QStringLiteral("--load=module-null-sink sink_name=%1 rate=48000").arg(QLatin1String(kSink)),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1").arg(socket)});
    if (!process_.waitForStarted(5000)) {
        why_ = QStringLiteral("pulseaudio did not start: ") + process_.errorString();
        return;
    }
    // Waits up to 250 times 20 ms, about five seconds; waitForFinished() is both the pause and the
    // check for an early exit.
    for (int i = 0; i < 250 && !QFileInfo::exists(socket); ++i) {
        if (process_.waitForFinished(20)) {
            why_ = QStringLiteral("pulseaudio ended at once (status %1)").arg(process_.exitCode());
            return;
        }
    }
    if (!QFileInfo::exists(socket)) {
        why_ = QStringLiteral("pulseaudio opened no socket");
        kill();
        return;
    }
    qputenv("PULSE_SERVER", server());
    monitor_ = std::make_unique<MonitorRecorder>(server());
    if (!monitor_->started()) {
        why_ = QStringLiteral("its monitor cannot be recorded: ") + monitor_->why();
        kill();
        return;
    }
    // Written as not below 20 so that NAN, when pactl gives no answer, counts as not ready.
    for (int i = 0; i < 100 && !(sinkLatencyMs() < 20); ++i)
        QThread::msleep(50);
    if (!(sinkLatencyMs() < 20)) {
        why_ = QStringLiteral("its sink never played in real time");
        kill();
        return;
    }
    // The block played ahead of time would spoil the clock: two seconds of samples arriving at
    // once put start_ about two seconds too early, and its minimum would never recover.
    monitor_->reset();
    started_ = true;
}

double PrivatePulse::sinkLatencyMs() const
{
    static const QRegularExpression latency(QStringLiteral("Latency: (\\d+) usec"));
    const auto m = latency.match(pactl({QStringLiteral("list"), QStringLiteral("sinks")}));
    return m.hasMatch() ? m.captured(1).toDouble() / 1000 : NAN;
}

PrivatePulse::~PrivatePulse()
{
    // Has to come before the monitor is freed and the variable restored, as it stops the recording
    // and then the server. It does no harm if kill() already ran.
    kill();
    monitor_.reset();
    if (previousServer_.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", previousServer_);
}

QByteArray PrivatePulse::server() const { return "unix:" + dir_.filePath(QStringLiteral("native")).toLocal8Bit(); }

void PrivatePulse::kill()
{
    if (monitor_)
        monitor_->stop();
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(5000);
}

QString PrivatePulse::pactl(const QStringList& arguments) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(server()));
    // Keeps the output in English, which the latency pattern depends on.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("pactl"), arguments);
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

MonitorRecorder::MonitorRecorder(const QByteArray& server, int fragmentFrames)
    : server_(server), fragmentFrames_(fragmentFrames)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    // In bytes, two for each sample: 96 frames are 192 bytes, or 2 ms.
    attr.fragsize = uint32_t(fragmentFrames_ * 2);
    int error = 0;
    auto* s = pa_simple_new(server_.constData(), "soundtest", PA_STREAM_RECORD, PrivatePulse::kMonitor, "monitor",
                            &spec, nullptr, &attr, &error);
    if (!s) {
        why_ = QString::fromLocal8Bit(pa_strerror(error));
        return;
    }
    stream_ = s;
    started_ = true;
    // Started last, since run() uses stream_ without a lock.
    thread_ = std::thread(&MonitorRecorder::run, this);
}

MonitorRecorder::~MonitorRecorder() { stop(); }

void MonitorRecorder::stop()
{
    // The thread sees this once its current read returns. It must be joined before the stream is
    // freed, because it may still be reading from it. A second call finds no thread and no stream,
    // and does nothing.
    quit_ = true;
    if (thread_.joinable())
        thread_.join();
    if (stream_)
        pa_simple_free(static_cast<pa_simple*>(stream_));
    stream_ = nullptr;
}

void MonitorRecorder::run()
{
    std::vector<int16_t> fragment(static_cast<size_t>(fragmentFrames_));
    while (!quit_) {
        int error = 0;
        if (pa_simple_read(static_cast<pa_simple*>(stream_), fragment.data(), fragment.size() * 2, &error) < 0)
            return; // the server has gone
        // Taken before the lock, so that waiting for a reader does not make the fragment look
        // late.
        const double arrived = now();
        std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), fragment.begin(), fragment.end());
        arrivals_.emplace_back(samples_.size(), arrived);
        // A delay can only make this estimate later, so the smallest one is the closest. With
        // 48000 samples in hand at 11.0 s, the start is 10.0 s at the latest.
        start_ = std::min(start_, arrived - double(samples_.size()) / kRate);
    }
}

void MonitorRecorder::reset()
{
    std::lock_guard lock(mutex_);
    samples_.clear();
    arrivals_.clear();
    start_ = 1e300;
}

std::vector<int16_t> MonitorRecorder::samples() const
{
    std::lock_guard lock(mutex_);
    return samples_;
}

size_t MonitorRecorder::size() const
{
    std::lock_guard lock(mutex_);
    return samples_.size();
}

double MonitorRecorder::timeOf(size_t index) const
{
    std::lock_guard lock(mutex_);
    return start_ + double(index) / kRate;
}

double MonitorRecorder::arrivalOf(size_t index) const
{
    std::lock_guard lock(mutex_);
    // Each entry holds the size after its fragment, one past its last sample. With sizes 96 and
    // 192, index 95 belongs to the first and 96 to the second.
    const auto it = std::upper_bound(arrivals_.begin(), arrivals_.end(), index,
                                     [](size_t i, const std::pair<size_t, double>& a) { return i < a.first; });
    return it == arrivals_.end() ? NAN : it->second;
}

size_t MonitorRecorder::indexAt(double seconds) const
{
    std::lock_guard lock(mutex_);
    // Times before the recording give 0, and so does an empty recording, whose start_ is still
    // huge.
    return size_t(std::max(0.0, std::round((seconds - start_) * kRate)));
}

void MonitorRecorder::waitUntilPast(double seconds) const
{
    // Gives up after about five seconds without telling the caller. The size is tested first
    // because an empty recording's huge start_ would pass for a time already reached.
    for (int i = 0; i < 1000 && (size() == 0 || timeOf(size()) < seconds); ++i)
        QThread::msleep(5);
}

std::vector<size_t> onsets(const std::vector<int16_t>& samples, int threshold, size_t gap, size_t from)
{
    std::vector<size_t> found;
    size_t quiet = gap; // the recording's start counts as silence
    for (size_t i = from; i < samples.size(); ++i) {
        // Widened to int before abs(), as -32768 has no positive int16_t.
        if (std::abs(int(samples[i])) > threshold) {
            if (quiet >= gap)
                found.push_back(i);
            // Each loud sample restarts the count, so the zero crossings inside a sound do not
            // begin a new one. With a gap of 3, loud samples at 2 and 4 give one onset, at 2.
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return found;
}

} // namespace soundtest
