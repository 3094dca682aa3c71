#pragma once

#include "scenes/scene_player.h"

namespace game {

// Exam failed.
class ExamFailed : public scene::Scene {
public:
    explicit ExamFailed(rt::Game& g) : Scene(g, QStringLiteral("gaov2")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
