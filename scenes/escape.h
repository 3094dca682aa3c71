// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The escape: the boss falls and the coach orders the way out before the blast.
class Escape : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(Escape)

public:
    Escape(rt::Game& g, Run& run) : Scene(g, run, ScreenId::Escape) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;
    void arrive() override;

private:
    scene::Portrait coach, boss; // stock pictures, by who they show
};

} // namespace game
