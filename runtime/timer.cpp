// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timer.h"

#include "controls.h"
#include "layout.h"

#include <algorithm>

namespace rt {

// Keeps a QTimer in step with a layout row's enabled flag, interval and pause state, and passes
// its ticks to the host. The setters and attach() change the fields and leave it to sync() to
// start or stop the QTimer; until one is attached, the fields are only remembered.
Timer::Timer(ControlHost& host, const Ctl& row, bool virtualTime)
    : host_(host), name_(row.name), enabled_(row.enabled), interval_(row.interval), virtualTime_(virtualTime),
      tick_(row.onTick)
{
}

Timer::~Timer()
{
    if (timer_)
        timer_->stop();
}

void Timer::attach(QTimer* t)
{
    timer_ = t;
    t->setTimerType(Qt::PreciseTimer);
    // After a resume the QTimer runs what was left of an interval: sync() then starts it at the full one.
    QObject::connect(t, &QTimer::timeout, t, [this] {
        // The tick runs first because its handler may disable this timer or change its interval;
        // sync() then applies the outcome.
        fire();
        sync();
    });
    sync();
}

void Timer::detach()
{
    enabled_ = false;
    sync();
}

void Timer::pause()
{
    // A second pause would find the QTimer stopped and overwrite the remaining time with -1.
    if (paused_)
        return;
    paused_ = true;
    remaining_ = timer_ && timer_->isActive() ? std::max(0, timer_->remainingTime()) : -1;
    if (timer_)
        timer_->stop();
}

void Timer::resume()
{
    if (!paused_)
        return;
    paused_ = false;
    // Paused 300 ms into 1000, it starts at 700; after that tick sync() sees 700 instead of 1000
    // and restarts it.
    if (timer_ && remaining_ >= 0 && enabled_ && interval_ > 0 && !virtualTime_)
        timer_->start(remaining_);
    else
        sync();
}

void Timer::sync()
{
    if (!timer_)
        return;
    if (paused_) {
        timer_->stop();
        return;
    }
    if (enabled_ && interval_ > 0 && !virtualTime_) {
        // One already running at this interval is left alone, since starting it again would
        // postpone its tick.
        if (!timer_->isActive() || timer_->interval() != interval_)
            timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

void Timer::setEnabled(bool e)
{
    if (e == enabled_)
        return;
    enabled_ = e;
    sync();
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    if (timer_)
        timer_->stop(); // a new interval starts afresh
    sync();
}

void Timer::fire()
{
    if (paused_ || !enabled_ || interval_ <= 0 || !tick_)
        return;
    host_.dispatch(tick_);
}

} // namespace rt
