#pragma once

#include "scenes/scene_player.h"

namespace game {

// Exam passed: the player becomes a trainee and meets his friend again.
class ExamPassed : public scene::Scene {
public:
    explicit ExamPassed(rt::Game& g) : Scene(g, QStringLiteral("talk2")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
