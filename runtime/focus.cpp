// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus.h"

#include "accessibility.h"
#include "controls.h"
#include "screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace rt {

namespace {

constexpr int kFrameOutset = 4; // pixels between a choice's box and the frame's outer edge

// A ring in the style's highlight colour between two white lines, so that it reads on the white forms
// and on the dark field alike. It lies above every control and lets clicks through.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(QWidget* window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hideFromAccessibility(this);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r);
        p.setPen(
            QPen(QApplication::palette().color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r.adjusted(3, 3, -3, -3));
    }
};

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isPress(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

bool canTakeFocus(const FocusStops::Stop& s)
{
    const QWidget* w = s.control->widget();
    return w && s.control->visible() && w->isEnabled();
}

} // namespace

FocusStops::FocusStops(Screen& screen, QWidget* window, std::vector<Stop> stops)
    : QObject(window), screen_(&screen), stops_(std::move(stops))
{
    QWidget* previous = nullptr;
    for (const Stop& s : stops_) {
        QWidget* w = s.control->widget();
        if (s.choice)
            w->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus where it is
        w->installEventFilter(this);
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    if (std::any_of(stops_.begin(), stops_.end(), [](const Stop& s) { return s.choice; }))
        frame_ = new FrameWidget(window);
}

const FocusStops::Stop* FocusStops::stopOf(const QObject* widget) const
{
    for (const Stop& s : stops_)
        if (s.control->widget() == widget)
            return &s;
    return nullptr;
}

template <class Test> bool FocusStops::step(const Stop& from, int direction, Test inSet) const
{
    const int n = int(stops_.size());
    const int at = int(&from - stops_.data());
    for (int k = 1; k < n; ++k) {
        const Stop& s = stops_[((at + direction * k) % n + n) % n];
        if (inSet(s) && canTakeFocus(s)) {
            s.control->widget()->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

bool FocusStops::focusNextAfter(const Control* c) const
{
    const Stop* from = nullptr;
    for (const Stop& s : stops_)
        if (s.control == c)
            from = &s;
    if (!from)
        return false;
    return step(*from, 1, [](const Stop&) { return true; });
}

void FocusStops::detach()
{
    screen_ = nullptr;
    stops_.clear();
    pressed_ = nullptr;
    framed_ = nullptr;
}

void FocusStops::frame(QWidget* around)
{
    framed_ = around;
    if (!frame_)
        return;
    if (!around) {
        frame_->hide();
        return;
    }
    frame_->setGeometry(around->geometry().adjusted(-kFrameOutset, -kFrameOutset, kFrameOutset, kFrameOutset));
    frame_->raise();
    frame_->show();
}

bool FocusStops::eventFilter(QObject* watched, QEvent* event)
{
    // A window on its way out, unloaded: its controls may have been built anew for another window.
    if (!screen_ || parent() != screen_->window())
        return false;
    const Stop* stop = stopOf(watched);
    if (!stop)
        return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (stop->choice)
            frame(w);
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        if (framed_ == w)
            frame(nullptr);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (framed_ == w)
            frame(w);
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        const int direction = k->key() == Qt::Key_Left || k->key() == Qt::Key_Up ? -1 : 1;
        if (!stop->choice) {
            // A button's arrows go to the previous or next button only, as Qt's own do among buttons.
            if (!isArrow(k->key()))
                return false;
            step(*stop, direction, [](const Stop& s) { return !s.choice; });
            return true;
        }
        if (isPress(k->key())) {
            if (!k->isAutoRepeat()) {
                pressed_ = w;
                pressedKey_ = k->key();
            }
            return true; // pressed on release, like a button's Space: a held key picks once
        }
        if (isArrow(k->key()) && !stop->group.isEmpty()) {
            step(*stop, direction, [&](const Stop& s) { return s.choice && s.group == stop->group; });
            return true;
        }
        return false; // on to the window: the screen's own keys
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!stop->choice)
            return false;
        if (isPress(k->key())) {
            if (!k->isAutoRepeat() && pressed_ == w && pressedKey_ == k->key()) {
                pressed_ = nullptr;
                stop->control->press(); // may unload the screen: nothing of this object is used after
            }
            return true;
        }
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return true; // its press moved the focus here
        return isArrow(k->key()) && !stop->group.isEmpty();
    }
    default: break;
    }
    return false;
}

} // namespace rt
