// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The bad ending: the friend passes, the player is expelled.
class BadEnding : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(BadEnding)

public:
    BadEnding(rt::Game& g, Run& run) : Scene(g, run, ScreenId::BadEnding) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait principal, coach, classmate; // stock pictures, by who they show
    scene::Backdrop meetingRoom, dormitory,
        school; // backgrounds, stacked: the meeting room over the dormitory over the school
};

} // namespace game
