// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host_window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace rt {

namespace {
constexpr int kAfterFirstFrameMs = 100;
} // namespace

HostWindow::HostWindow(QSize storeSize) : storeSize_(storeSize)
{
    // The screen's window gets the focus when no button can hold it, never this one.
    setFocusPolicy(Qt::NoFocus);
    // A window that cannot grow offers no maximise; window managers read the hints only with
    // CustomizeWindowHint, so the title, its menu, minimise and the close box are named too.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void HostWindow::makeStore()
{
    if (storeMade_)
        return;
    storeMade_ = true;
    create();
    if (QBackingStore* store = backingStore())
        store->resize(storeSize_);
}

void HostWindow::warmUp()
{
    makeStore();
    QBackingStore* store = backingStore();
    if (!store)
        return;
    const QRect all(QPoint(0, 0), storeSize_);
    store->beginPaint(all);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter p(device);
        p.fillRect(all, palette().window());
    }
    store->endPaint();
}

void HostWindow::present(QWidget* screenWindow, const QString& title, const QRect& geometry,
                         std::function<void()> afterFirstFrame)
{
    makeStore();
    if (screenWindow_)
        screenWindow_->removeEventFilter(this);
    screenWindow_ = screenWindow;
    afterFirstFrame_ = std::move(afterFirstFrame);
    if (afterFirstFrame_)
        screenWindow->installEventFilter(this);
    setWindowTitle(title);
    setFixedSize(geometry.size());
    move(geometry.topLeft());
    screenWindow->setGeometry(QRect(QPoint(0, 0), geometry.size()));
    screenWindow->show();
    show();
}

bool HostWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == screenWindow_ && e->type() == QEvent::Paint && afterFirstFrame_) {
        // Once the frame is out and the event loop has had time to itself, as when the screen waits for the
        // player; keys and clicks in the meantime are served first.
        QTimer::singleShot(kAfterFirstFrameMs, this, std::exchange(afterFirstFrame_, {}));
        screenWindow_->removeEventFilter(this);
    }
    return false;
}

void HostWindow::forward(QEvent* e)
{
    if (screenWindow_)
        QCoreApplication::sendEvent(screenWindow_, e);
    else
        e->ignore();
}

void HostWindow::keyPressEvent(QKeyEvent* e) { forward(e); }
void HostWindow::keyReleaseEvent(QKeyEvent* e) { forward(e); }

void HostWindow::closeEvent(QCloseEvent* e)
{
    if (screenWindow_)
        forward(e);
    else
        e->accept();
}

} // namespace rt
