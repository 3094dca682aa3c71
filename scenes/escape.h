#pragma once

#include "scenes/scene_player.h"

namespace scr {

// The escape: the boss falls and the coach orders the way out before the blast.
class dasshutsu : public scene::Scene {
public:
    explicit dasshutsu(rt::Game& g) : Scene(g, QStringLiteral("dasshutsu")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace scr
