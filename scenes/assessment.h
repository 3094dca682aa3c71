// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

#include <QtGlobal>

namespace game {

// The return to the school and the aptitude meeting; the record picks the ending.
class Assessment : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(Assessment)

public:
    Assessment(rt::Game& g, Run& run) : Scene(g, run, ScreenId::Assessment) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    rt::Screen* comesNext() const override { return screenOf(run().ending()); }
    scene::Script makeScript() const override;

private:
    scene::Portrait principal, coach, instructor; // stock pictures, by who they show
    scene::Backdrop school, meetingRoom;          // backgrounds
};

} // namespace game
