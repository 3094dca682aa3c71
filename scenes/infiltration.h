#pragma once

#include "scenes/scene_player.h"

namespace scr {

// The infiltration of the enemy facility, from its courtyard to the boss's door.
class talk4 : public scene::Scene {
public:
    explicit talk4(rt::Game& g) : Scene(g, QStringLiteral("talk4")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace scr
