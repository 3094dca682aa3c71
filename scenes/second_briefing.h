// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The second mission briefing, in meeting room two.
class SecondBriefing : public scene::Scene {
public:
    SecondBriefing(rt::Game& g, Run& run) : Scene(g, run, ScreenId::SecondBriefing) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
};

} // namespace game
