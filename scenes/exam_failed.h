// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// Exam failed.
class ExamFailed : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(ExamFailed)

public:
    ExamFailed(rt::Game& g, Run& run) : Scene(g, run, ScreenId::ExamFailed) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait examinerA; // stock pictures, by who they show
};

} // namespace game
