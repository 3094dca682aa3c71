// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_window.h"

#include "accessibility.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace rt {

GameWindow::GameWindow()
{
    markGameWindow(this);
    // The screen's window gets the focus when no button can hold it, never this one.
    setFocusPolicy(Qt::NoFocus);
    // A window that cannot grow offers no maximise; window managers read the hints only with
    // CustomizeWindowHint, so the title, its menu, minimise and the close box are named too.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

GameWindow::~GameWindow()
{
    if (proxy_ && screenWindow_) // the screen's window stays its screen's to delete
        proxy_->setWidget(nullptr);
}

void GameWindow::present(QWidget* screenWindow, const QString& title, const QRect& geometry)
{
    screenWindow_ = screenWindow;
    place_ = geometry;
    setWindowTitle(title);
    arrange();
    screenWindow->show();
    show();
    // The keys of its screen, whatever widget they go to: as the window system hands them to this window.
    if (!watchingKeys_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        watchingKeys_ = true;
    }
}

// A change of scale reparents the screen's window, which may be the very widget that the key or click
// asking for it is being delivered to: it is made once that event is over.
void GameWindow::setFullScreen(bool on)
{
    if (on == fullScreen_)
        return;
    fullScreen_ = on;
    QMetaObject::invokeMethod(this, &GameWindow::arrange, Qt::QueuedConnection);
}

void GameWindow::setWindowedScale(int scale)
{
    windowedScale_ = std::max(1, scale);
    QMetaObject::invokeMethod(this, &GameWindow::arrange, Qt::QueuedConnection);
}

namespace {
// Where a window of this size goes so that it lies on the screen, as near as it can to where it wants to be.
QPoint onScreen(QPoint wanted, QSize size, const QScreen* screen)
{
    if (!screen)
        return wanted;
    const QRect area = screen->availableGeometry();
    return {std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
            std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}
} // namespace

void GameWindow::arrange()
{
    if (!screenWindow_)
        return;
    const QSize own = place_.size();
    int k = windowedScale_;
    if (!fullScreen_ && screen()) { // no larger than the screen has room for
        const QSize room = screen()->availableGeometry().size();
        while (k > 1 && (own.width() * k > room.width() || own.height() * k > room.height()))
            --k;
    }
    if (fullScreen_ && screen()) {
        const QSize area = screen()->geometry().size();
        k = std::max(1, std::min(area.width() / own.width(), area.height() / own.height()));
    }
    // A screen's window once shown through the view stays there until the screen goes: taking it out of its
    // proxy again is more than Qt's widgets bear in the middle of a screen.
    const bool embedded = proxy_ && proxy_->widget() == screenWindow_;
    if (!fullScreen_ && k == 1 && !embedded) {
        // At its own size: the screen's window is this window's one child.
        if (view_)
            view_->hide();
        screenWindow_->setGeometry(QRect(QPoint(0, 0), own));
        screenWindow_->show();
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        setFixedSize(own);
        move(place_.topLeft());
    } else {
        if (!view_) {
            scene_ = new QGraphicsScene(this);
            view_ = new QGraphicsView(scene_, this);
            view_->setFrameShape(QFrame::NoFrame);
            view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view_->setBackgroundBrush(Qt::black);
            view_->setAlignment(Qt::AlignCenter);
            view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                  | QPainter::SmoothPixmapTransform);
            view_->viewport()->installEventFilter(this);
        }
        if (!proxy_ || proxy_->widget() != screenWindow_) {
            screenWindow_->setParent(nullptr); // a proxy embeds a window of its own
            proxy_ = scene_->addWidget(screenWindow_);
        }
        scene_->setSceneRect(QRectF(QPointF(0, 0), QSizeF(own)));
        view_->setTransform(QTransform::fromScale(k, k));
        if (fullScreen_) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            setWindowState(windowState() | Qt::WindowFullScreen);
        } else {
            setWindowState(windowState() & ~Qt::WindowFullScreen);
            setFixedSize(own * k);
            move(onScreen(place_.topLeft() * k, own * k, screen()));
        }
        view_->setGeometry(rect());
        view_->show();
        scene_->setFocusItem(proxy_);
        view_->setFocus(Qt::OtherFocusReason);
    }
    if (k != scale_) {
        scale_ = k;
        if (scaleChanged)
            scaleChanged(k);
    }
}

QPoint GameWindow::toWindow(QPoint screenPoint) const
{
    if (!view_ || !proxy_ || !view_->isVisible())
        return screenPoint;
    return view_->mapTo(this, view_->mapFromScene(proxy_->mapToScene(QPointF(screenPoint))));
}

void GameWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (view_ && view_->isVisible())
        view_->setGeometry(rect());
    if (fullScreen_)
        arrange(); // the scale that fits the screen
}

void GameWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && activeChanged)
        activeChanged(isActiveWindow());
}

bool GameWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (view_ && watched == view_->viewport() && !snapping_) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // A pixel of the window belongs to the screen's pixel it lies on: the view maps it and rounds,
            // which would give the right or lower half of each scaled pixel to the next one. Sent on at the
            // first window pixel of that screen pixel, it maps back to the pixel itself.
            const auto* m = static_cast<QMouseEvent*>(e);
            const QPointF scene = view_->mapToScene(m->position().toPoint());
            const QPointF at = view_->mapFromScene(QPointF(std::floor(scene.x()) + 0.01, std::floor(scene.y()) + 0.01));
            QMouseEvent moved(m->type(), at, view_->viewport()->mapToGlobal(at), m->button(), m->buttons(),
                              m->modifiers(), m->pointingDevice());
            snapping_ = true;
            QCoreApplication::sendEvent(view_->viewport(), &moved);
            snapping_ = false;
            return true;
        }
        default: break;
        }
    }
    if (watched == windowHandle() && e->type() == QEvent::Expose && exposed && windowHandle()->isExposed())
        exposed();
    if (watched == windowHandle() && keys && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
        return keys(static_cast<QKeyEvent*>(e));
    return false;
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
