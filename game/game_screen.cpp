// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_screen.h"

#include "game/accessible_names.h"
#include "game/screen_graph.h"
#include "runtime/game.h"

#include <QtGlobal>

namespace game {

// If the runtime has no screen of that name, this only warns and asks for no change of screen.
void show(rt::Game& runtime, ScreenId id)
{
    const char* name = screenEntry(id).name;
    if (rt::Screen* s = runtime.screen(QString::fromLatin1(name)))
        runtime.show(*s);
    else
        qWarning("no screen %s to show", name);
}

// The name given here is the one show() and screenOf() later look up, so both must come from the
// same table entry.
GameScreen::GameScreen(rt::Game& runtime, Run& run, ScreenId id)
    : Screen(runtime, QString::fromLatin1(screenEntry(id).name), QString::fromLatin1(screenEntry(id).title)), run_(run),
      id_(id)
{
}

// Qualified, because the member hides the free function.
void GameScreen::show(ScreenId next) const { game::show(runtime(), next); }

rt::Screen* GameScreen::screenOf(ScreenId id) const
{
    return runtime().screen(QString::fromLatin1(screenEntry(id).name));
}

// Does nothing if the screen is not found.
void GameScreen::prepare(ScreenId next) const
{
    if (rt::Screen* s = screenOf(next))
        runtime().prepare(*s);
}

rt::Screen* GameScreen::comesNext() const
{
    // The front is the usual way. The staff roll has none, and front() on an empty span is
    // undefined.
    const auto ways = waysOn(id_);
    return ways.empty() ? nullptr : screenOf(ways.front());
}

std::optional<rt::Accessibility> GameScreen::accessibilityOf(const QString& control, int index) const
{
    return game::accessibilityOf(id_, control, index);
}

QString GameScreen::pictureName(const QString& picture) const { return game::pictureName(picture); }

} // namespace game
