// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// Back from the first mission: the report, the partner's farewell, an evening in the dormitory.
class ReturnToBase : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(ReturnToBase)

public:
    ReturnToBase(rt::Game& g, Run& run) : Scene(g, run, ScreenId::ReturnToBase) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait instructor, partner, classmate; // stock pictures, by who they show
    scene::Backdrop school, dormitory;              // backgrounds
};

} // namespace game
