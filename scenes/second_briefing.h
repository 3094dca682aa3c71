#pragma once

#include "scenes/scene_player.h"

namespace scr {

// The second mission briefing, in meeting room two.
class mission2 : public scene::Scene {
public:
    explicit mission2(rt::Game& g) : Scene(g, QStringLiteral("mission2")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace scr
