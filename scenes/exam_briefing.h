// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scenes/scene_player.h"

namespace game {

// The exam briefing before the balloon range.
class ExamBriefing : public scene::Scene {
    Q_DECLARE_TR_FUNCTIONS(ExamBriefing)

public:
    ExamBriefing(rt::Game& g, Run& run) : Scene(g, run, ScreenId::ExamBriefing) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    scene::Script makeScript() const override;

private:
    scene::Portrait examinerA, examinerB; // stock pictures, by who they show
};

} // namespace game
