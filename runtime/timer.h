// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace rt {

class ControlHost;
struct Ctl;

// Ticks every Interval ms while Enabled; enabling starts a full interval. Under virtual time (tests)
// nothing runs by itself: the driver fires ticks.
class Timer {
public:
    Timer(ControlHost& host, const Ctl& row, bool virtualTime);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const QString& name() const { return name_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Runs one tick now, as if the interval had elapsed (only while enabled and loaded).
    void fire();

    // Ticks through this timer of the screen's window while loaded; stopped and let go at unload.
    void attach(QTimer* t);
    void detach();

    // Paused, it does not tick, and resumed it ticks when what was left of its interval has passed: no tick
    // is lost or doubled. Enabling or disabling it meanwhile takes effect on resume.
    void pause();
    void resume();
    bool paused() const { return paused_; }

private:
    void sync();

    ControlHost& host_;
    QString name_;
    bool enabled_;
    int interval_;
    bool virtualTime_;
    bool paused_ = false;
    int remaining_ = -1; // ms of the interval left when paused, or -1 when it was not running
    std::function<void()> tick_;
    QPointer<QTimer> timer_;
};

} // namespace rt
