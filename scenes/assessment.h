// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

#include <QtGlobal>

namespace game {

// The return to the school and the aptitude meeting; the record picks the ending.
class Assessment : public scene::Scene {
public:
    Assessment(rt::Game& g, Run& run) : Scene(g, run, ScreenId::Assessment) {}
    Form form() const override;
    const scene::Script& script() const override;

    // Kills minus hits taken, from the boss duel's totals; above kPassMark leads to the good ending.
    // Wide enough that no record, however long, wraps around.
    qint64 score = 0;
    static constexpr int kPassMark = 27;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
