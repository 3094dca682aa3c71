// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The first mission briefing, in meeting room one.
class FirstBriefing : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(FirstBriefing)

public:
    FirstBriefing(rt::Game& g, Run& run) : Scene(g, run, ScreenId::FirstBriefing) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait instructor, partner; // stock pictures, by who they show
};

} // namespace game
