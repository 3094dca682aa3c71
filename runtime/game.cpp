// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "host_window.h"
#include "screen.h"
#include "twips.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

namespace rt {

Game::Game(Options options) : options_(std::move(options))
{
    if (!options_.platform)
        desktop_ = std::make_unique<DesktopPlatform>();
    platform_ = options_.platform ? options_.platform : desktop_.get();
}

Game::~Game()
{
    for (Screen* s : order_)
        if (s->loaded())
            s->destroy();
    hosts_.clear(); // with the screens' windows still inside them
}

QWidget& Game::freeHostWindow(const Screen& s)
{
    const QSize store = storeSizeFor(s);
    // Not the window that had the focus last, even when it is free: Qt restores the focus only when the
    // window system moves it to another window, as it does for a new one.
    for (const auto& host : hosts_) {
        const bool free = std::none_of(order_.begin(), order_.end(), [&](const Screen* other) {
            return other->window() && other->window()->parentWidget() == host.get(); // built in it, shown or not
        });
        if (free && host->storeSize() == store && host->windowHandle() != QGuiApplication::focusWindow())
            return *host;
    }
    hosts_.push_back(std::make_unique<HostWindow>(store));
    return *hosts_.back();
}

namespace {
QSize clientArea(const Screen::Form& f) { return {toPixels(f.width), toPixels(f.height)}; }
qint64 bytes(QSize size) { return qint64(size.width()) * size.height() * 4; }
} // namespace

// Qt lets a window's backing store shrink to half its memory before it makes a smaller one, so one store
// made for the largest screen serves every screen above half its size; the smaller screens have windows
// of their own, with a store made for the largest of them.
QSize Game::storeSizeFor(const Screen& s) const
{
    QSize largest;
    for (const Screen* other : order_)
        largest = largest.expandedTo(clientArea(other->form()));
    const auto small = [&](const Screen* other) { return 2 * bytes(clientArea(other->form())) <= bytes(largest); };
    if (!small(&s))
        return largest;
    QSize largestSmall;
    for (const Screen* other : order_)
        if (small(other))
            largestSmall = largestSmall.expandedTo(clientArea(other->form()));
    return largestSmall;
}

void Game::show(Screen& s)
{
    if (ended_)
        return;
    if (!s.loaded()) {
        s.build(freeHostWindow(s));
        unloadAllBut(s);
        s.dispatch([&s] { s.onLoad(); });
        if (!s.loaded() || ended_)
            return;
        present(s);
        s.focusFirstButton();
    } else {
        unloadAllBut(s);
        present(s);
    }
    QWidget* host = s.window()->window();
    host->raise();
    host->activateWindow();
}

void Game::present(Screen& s)
{
    const Screen::Form f = s.form();
    // The first screen shown: once it is drawn, the second window is made ready for the screen after it.
    std::function<void()> readySecondWindow;
    if (hosts_.size() == 1)
        readySecondWindow = [this, store = storeSizeFor(s)] {
            if (hosts_.size() == 1) {
                hosts_.push_back(std::make_unique<HostWindow>(store));
                hosts_.back()->warmUp();
            }
        };
    static_cast<HostWindow*>(s.window()->window())
        ->present(s.window(), s.title(),
                  QRect(toPixels(f.left), toPixels(f.top), toPixels(f.width), toPixels(f.height)),
                  std::move(readySecondWindow));
}

void Game::unloadAllBut(Screen& keep)
{
    for (Screen* s : order_)
        if (s != &keep && s->loaded())
            s->destroy();
    releaseUnusedPictures(); // those only the screens left held
}

void Game::unload(Screen& s)
{
    if (!s.loaded())
        return;
    s.destroy();
    releaseUnusedPictures(); // those only this screen held
}

void Game::end()
{
    if (ended_)
        return;
    ended_ = true;
    for (Screen* s : order_)
        if (s->loaded())
            s->destroy();
    if (options_.onEnded)
        options_.onEnded();
}

std::vector<Screen*> Game::loadedScreens() const
{
    std::vector<Screen*> out;
    for (Screen* s : order_)
        if (s->loaded())
            out.push_back(s);
    return out;
}

Screen* Game::screen(const QString& name) const
{
    for (Screen* s : order_)
        if (s->name() == name)
            return s;
    return nullptr;
}

} // namespace rt
