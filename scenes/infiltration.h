// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The infiltration of the enemy facility, from its courtyard to the boss's door.
class Infiltration : public scene::Scene {
public:
    Infiltration(rt::Game& g, Run& run) : Scene(g, run, ScreenId::Infiltration) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
};

} // namespace game
