// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QVBoxLayout;

namespace rt {

// A layer over the whole of a screen's window, in front of every control: it dims what lies under it, takes
// every click, and holds a panel in the game's look in its middle, with a heading over a column of controls.
// Tab and the arrow keys move the focus among the panel's controls only.
class Overlay : public QWidget {
public:
    Overlay(QWidget* screenWindow, const QString& heading);

    // Adds a control (or a row of them) to the panel's column.
    template <class W> W* add(W* control)
    {
        addControl(control);
        return control;
    }
    // A button of the panel; its click runs `action`.
    QWidget* addButton(const QString& caption, std::function<void()> action);
    // Moves the focus to the next (or previous) control of the panel that Tab reaches.
    void moveFocus(bool next);
    void focusFirst();
    QWidget* panel() const { return panel_; }
    // Called with a click anywhere on the layer, the panel too (a panel to read, closed by a click).
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void addControl(QWidget* control);

    QWidget* panel_;
    QVBoxLayout* column_;
};

// The font of the game's panels, at that many points.
QFont panelFont(double points, bool bold = false);

} // namespace rt
