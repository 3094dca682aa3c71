// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// Exam passed: the player becomes a trainee and meets his friend again.
class ExamPassed : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(ExamPassed)

public:
    ExamPassed(rt::Game& g, Run& run) : Scene(g, run, ScreenId::ExamPassed) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait examinerA, examinerB, classmate; // stock pictures, by who they show
};

} // namespace game
