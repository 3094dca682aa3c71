// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The second mission briefing, in meeting room two.
class SecondBriefing : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(SecondBriefing)

public:
    SecondBriefing(rt::Game& g, Run& run) : Scene(g, run, ScreenId::SecondBriefing) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait instructor, coach; // stock pictures, by who they show
};

} // namespace game
