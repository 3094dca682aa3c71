// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace rt {

// The game's one top-level window, which shows the screen in play: it takes on the screen's title, client
// area and place, holds the screen's window as its one child, and passes on to it the keys that no control
// takes and the close box. Screens come and go; the window, its native window and its backing store stay.
class GameWindow : public QWidget {
public:
    GameWindow();
    // Shows the screen's window, with its title, client area and place (pixels).
    void present(QWidget* screenWindow, const QString& title, const QRect& geometry);
    QWidget* screenWindow() const { return screenWindow_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void forward(QEvent* e);

    QPointer<QWidget> screenWindow_;
};

} // namespace rt
