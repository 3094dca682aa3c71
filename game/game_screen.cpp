// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_screen.h"

#include "runtime/game.h"

#include <QtGlobal>

namespace game {

void show(rt::Game& runtime, ScreenId id)
{
    const char* name = screenEntry(id).name;
    if (rt::Screen* s = runtime.screen(QString::fromLatin1(name)))
        runtime.show(*s);
    else
        qWarning("no screen %s to show", name);
}

GameScreen::GameScreen(rt::Game& runtime, Run& run, ScreenId id)
    : Screen(runtime, QString::fromLatin1(screenEntry(id).name), QString::fromLatin1(screenEntry(id).title)), run_(run),
      id_(id)
{
}

void GameScreen::show(ScreenId next) const { game::show(runtime(), next); }

} // namespace game
