// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The escape: the boss falls and the coach orders the way out before the blast.
class Escape : public scene::Scene {
public:
    Escape(rt::Game& g, Run& run) : Scene(g, run, ScreenId::Escape) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
