// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The good ending: the player and the friend both pass.
class GoodEnding : public scene::Scene {
public:
    GoodEnding(rt::Game& g, Run& run) : Scene(g, run, ScreenId::GoodEnding) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
};

} // namespace game
