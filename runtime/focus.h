// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace rt {

class Control;
class Screen;

// The keyboard's way through one screen window: the stops (buttons and choices) in their tab order.
// Space and Enter press a focused choice; the arrow keys move the focus among a choice's group, and among
// the buttons as before; every other key goes on to the window, so the stages keep their own keys. A frame
// follows the choice that holds the focus.
class FocusStops : public QObject {
public:
    struct Stop {
        Control* control;
        bool choice; // a clickable label or image; otherwise a button
        QString group;
    };

    FocusStops(Screen& screen, QWidget* window, std::vector<Stop> stops);

    const std::vector<Stop>& stops() const { return stops_; }
    // Moves the focus to the next stop after this one that can take it; false when there is none.
    bool focusNextAfter(const Control* c) const;
    // Forgets the screen and its controls: called as the screen lets go of its window, which may outlive
    // it until a deferred delete, while its widgets still send events through this filter.
    void detach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Stop* stopOf(const QObject* widget) const;
    // Focuses the next (direction 1) or previous (-1) stop that can take the focus among those that pass
    // the test; false when there is none.
    template <class Test> bool step(const Stop& from, int direction, Test inSet) const;
    void frame(QWidget* around);

    Screen* screen_; // null once detached
    std::vector<Stop> stops_;
    QPointer<QWidget> frame_;
    QPointer<QWidget> framed_;  // the choice the frame is drawn around
    QPointer<QWidget> pressed_; // the choice that took the press of pressedKey_; its release clicks
    int pressedKey_ = 0;
};

} // namespace rt
