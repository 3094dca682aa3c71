#pragma once

#include "scenes/scene_player.h"

namespace game {

// The infiltration of the enemy facility, from its courtyard to the boss's door.
class Infiltration : public scene::Scene {
public:
    explicit Infiltration(rt::Game& g) : Scene(g, QStringLiteral("talk4")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
