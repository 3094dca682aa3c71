// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The good ending: the player and the friend both pass.
class GoodEnding : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(GoodEnding)

public:
    GoodEnding(rt::Game& g, Run& run) : Scene(g, run, ScreenId::GoodEnding) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait principal, coach, classmate; // stock pictures, by who they show
    scene::Backdrop dormitory, meetingRoom;      // backgrounds, stacked: the dormitory over the meeting room
};

} // namespace game
