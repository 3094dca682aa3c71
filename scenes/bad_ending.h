#pragma once

#include "scenes/scene_player.h"

namespace game {

// The bad ending: the friend passes, the player is expelled.
class BadEnding : public scene::Scene {
public:
    explicit BadEnding(rt::Game& g) : Scene(g, QStringLiteral("ending2")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
