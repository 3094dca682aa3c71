#pragma once

#include "scenes/scene_player.h"

namespace scr {

// The first mission briefing, in meeting room one.
class talk3 : public scene::Scene {
public:
    explicit talk3(rt::Game& g) : Scene(g, QStringLiteral("talk3")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace scr
