// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "screen.h"

#include <QWidget>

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
}

void Game::show(Screen& s)
{
    if (ended_)
        return;
    if (!s.loaded()) {
        s.build();
        unloadAllBut(s);
        s.dispatch([&s] { s.onLoad(); });
        if (!s.loaded() || ended_)
            return;
        s.window_->show();
        s.focusFirstButton();
    } else {
        unloadAllBut(s);
        s.window_->show();
    }
    s.window_->raise();
    s.window_->activateWindow();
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
