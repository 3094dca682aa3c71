// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "game_window.h"
#include "pictures.h"
#include "screen.h"
#include "twips.h"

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
    window_.reset(); // with the screens' windows still inside it
    stopPreparingPictures();
}

QWidget& Game::window()
{
    if (!window_)
        window_ = std::make_unique<GameWindow>();
    return *window_;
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
        present(s);
        s.focusFirstButton();
    } else {
        unloadAllBut(s);
        present(s);
    }
    window_->raise();
    window_->activateWindow();
    // What no screen holds any more goes, but for what the screen that comes next shows.
    Screen* next = s.comesNext();
    const QStringList coming = next && next != &s ? next->picturesOnShow() : QStringList();
    keepOnlyPictures(QSet<QString>(coming.begin(), coming.end()));
    preparePictures(coming);
}

void Game::present(Screen& s)
{
    const Screen::Form f = s.form();
    window_->present(s.window(), s.title(),
                     QRect(toPixels(f.left), toPixels(f.top), toPixels(f.width), toPixels(f.height)));
}

void Game::prepare(Screen& next) { preparePictures(next.picturesOnShow()); }

void Game::unloadAllBut(Screen& keep)
{
    for (Screen* s : order_)
        if (s != &keep && s->loaded())
            s->destroy();
    // The pictures only they held go once the screen in play has taken its own (at the end of show()).
}

void Game::unload(Screen& s)
{
    if (!s.loaded())
        return;
    s.destroy();
    if (loadedScreens().empty() && window_)
        window_->hide();     // nothing left to show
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
    if (window_)
        window_->hide();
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
