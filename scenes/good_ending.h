#pragma once

#include "scenes/scene_player.h"

namespace game {

// The good ending: the player and the friend both pass.
class GoodEnding : public scene::Scene {
public:
    explicit GoodEnding(rt::Game& g) : Scene(g, QStringLiteral("clear")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
