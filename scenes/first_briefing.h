#pragma once

#include "scenes/scene_player.h"

namespace game {

// The first mission briefing, in meeting room one.
class FirstBriefing : public scene::Scene {
public:
    explicit FirstBriefing(rt::Game& g) : Scene(g, QStringLiteral("talk3")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
