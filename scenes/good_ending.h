#pragma once

#include "scenes/scene_player.h"

namespace scr {

// The good ending: the player and the friend both pass.
class clear : public scene::Scene {
public:
    explicit clear(rt::Game& g) : Scene(g, QStringLiteral("clear")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace scr
