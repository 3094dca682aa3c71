#pragma once

#include "scenes/scene_player.h"

namespace game {

// The exam briefing before the balloon range.
class ExamBriefing : public scene::Scene {
public:
    explicit ExamBriefing(rt::Game& g) : Scene(g, QStringLiteral("talk")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
