// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace rt {

GameWindow::GameWindow()
{
    // The screen's window gets the focus when no button can hold it, never this one.
    setFocusPolicy(Qt::NoFocus);
    // A window that cannot grow offers no maximise; window managers read the hints only with
    // CustomizeWindowHint, so the title, its menu, minimise and the close box are named too.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void GameWindow::present(QWidget* screenWindow, const QString& title, const QRect& geometry)
{
    screenWindow_ = screenWindow;
    setWindowTitle(title);
    setFixedSize(geometry.size());
    move(geometry.topLeft());
    screenWindow->setGeometry(QRect(QPoint(0, 0), geometry.size()));
    screenWindow->show();
    show();
}

void GameWindow::forward(QEvent* e)
{
    if (screenWindow_)
        QCoreApplication::sendEvent(screenWindow_, e);
    else
        e->ignore();
}

void GameWindow::keyPressEvent(QKeyEvent* e) { forward(e); }
void GameWindow::keyReleaseEvent(QKeyEvent* e) { forward(e); }

void GameWindow::closeEvent(QCloseEvent* e)
{
    if (screenWindow_)
        forward(e);
    else
        e->accept();
}

} // namespace rt
