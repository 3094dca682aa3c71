// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QGraphicsScene;
class QGraphicsView;
class QGraphicsProxyWidget;
class QKeyEvent;

namespace rt {

// The game's one top-level window, which shows the screen in play: it takes on the screen's title, client
// area and place, holds the screen's window, and passes on to it the keys that no control takes and the
// close box. Screens come and go; the window, its native window and its backing store stay.
//
// It shows the screen at its own size, or larger: at a whole-number scale in a window that many times the
// screen's size, or full screen at the largest whole-number scale that fits, centred on black. A screen
// drawn larger is drawn at that size, its text and pictures sharp (it goes through a graphics view that
// scales it, and input maps back); at its own size the screen's window is the window's one child, as ever.
class GameWindow : public QWidget {
public:
    GameWindow();
    ~GameWindow() override;

    // Shows the screen's window, with its title, client area and place (pixels, as at its own size).
    void present(QWidget* screenWindow, const QString& title, const QRect& geometry);
    QWidget* screenWindow() const { return screenWindow_; }

    void setFullScreen(bool on);
    bool isFullScreenMode() const { return fullScreen_; }
    // The scale the window has when not full screen: 1, 2 or 3, as far as the screen has room for it.
    void setWindowedScale(int scale);
    int windowedScale() const { return windowedScale_; }
    // The scale the screen is drawn at now.
    int scale() const { return scale_; }
    // Where a point of the screen's window lies in this window.
    QPoint toWindow(QPoint screenPoint) const;

    // Called with every key that reaches the window, its screen or a control of it, before they see it;
    // true takes the key.
    std::function<bool(QKeyEvent*)> keys;
    // Called once the scale the screen is drawn at changes.
    std::function<void(int)> scaleChanged;
    // Called when the window is activated or deactivated.
    std::function<void(bool)> activeChanged;
    // Called each time the window system shows the window's content (its first frame among them).
    std::function<void()> exposed;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void forward(QEvent* e);
    // Places the screen's window as the mode wants it: the window's size and the scale it is drawn at.
    void arrange();

    QPointer<QWidget> screenWindow_;
    QRect place_; // the screen's client area and place at its own size
    bool fullScreen_ = false;
    int windowedScale_ = 1;
    int scale_ = 1;
    QGraphicsScene* scene_ = nullptr;
    QGraphicsView* view_ = nullptr;
    QPointer<QGraphicsProxyWidget> proxy_;
    bool watchingKeys_ = false;
    bool snapping_ = false; // a mouse event sent on to the view at the screen's pixel it lies on
};

} // namespace rt
