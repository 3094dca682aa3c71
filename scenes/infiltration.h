// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The infiltration of the enemy facility, from its courtyard to the boss's door.
class Infiltration : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(Infiltration)

public:
    Infiltration(rt::Game& g, Run& run) : Scene(g, run, ScreenId::Infiltration) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait eliteGuard, coach, classmate, boss; // stock pictures, by who they show
    scene::Backdrop courtyard, alley, office; // backgrounds, stacked: the courtyard over the alley over the office
};

} // namespace game
