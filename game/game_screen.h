// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/run.h"
#include <QCoreApplication>
#include "game/screen_table.h"
#include "runtime/screen.h"

namespace rt {
class Game;
}

namespace game {

// Shows a screen of the game by its id; the runtime unloads the one in play.
void show(rt::Game& runtime, ScreenId id);

// A screen of this game: named and titled from the screen table, with the run to read and write. It goes
// on to another screen by that screen's id, so no screen needs to know another.
class GameScreen : public rt::Screen {
public:
    ScreenId id() const { return id_; }

protected:
    GameScreen(rt::Game& runtime, Run& run, ScreenId id);

    Run& run() const { return run_; }
    void show(ScreenId next) const;
    // Gets the pictures of a screen this one may go on to ready, where play turns away from the usual way.
    void prepare(ScreenId next) const;
    // The screen of that id.
    rt::Screen* screenOf(ScreenId id) const;
    rt::Screen* comesNext() const override;
    std::optional<rt::Accessibility> accessibilityOf(const QString& control, int index) const override;
    QString pictureName(const QString& picture) const override;

private:
    Run& run_;
    ScreenId id_;
};

} // namespace game
