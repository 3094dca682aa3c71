// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The bad ending: the friend passes, the player is expelled.
class BadEnding : public scene::Scene {
public:
    BadEnding(rt::Game& g, Run& run) : Scene(g, run, ScreenId::BadEnding) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
};

} // namespace game
