// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace rt {

// A top-level window that screens are shown in. A screen's window is built inside one that holds no
// loaded screen, which takes on the screen's title, size and place when the screen comes into play, and
// is hidden when the screen is unloaded. The game keeps a few and uses them in turn (Game::freeHostWindow): to the
// window system each screen change is still one window taken down and another put up, but neither a native window nor
// its backing store is created anew (the pages of a new backing store, first touched by the first paint,
// cost more than the rest of a show together).
class HostWindow : public QWidget {
public:
    // Its backing store is made for the given client area from the start: Qt keeps a store's memory when
    // it shrinks (down to half), so screens up to that size then draw into the same pages.
    explicit HostWindow(QSize storeSize);
    QSize storeSize() const { return storeSize_; }
    // Shows the screen's window, with the screen's title, client area and place; then, a moment after the
    // screen is first drawn, runs afterFirstFrame (if given).
    void present(QWidget* screenWindow, const QString& title, const QRect& geometry,
                 std::function<void()> afterFirstFrame = {});
    // Creates the native window and its backing store and touches its pages, while hidden: what the
    // first show would otherwise do.
    void warmUp();

protected:
    // Keys that no widget inside takes (none holds the focus) and the close box go to the screen in play.
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void forward(QEvent* e);
    void makeStore();

    QSize storeSize_;
    bool storeMade_ = false;
    QPointer<QWidget> screenWindow_;
    std::function<void()> afterFirstFrame_;
};

} // namespace rt
