#pragma once

#include "scenes/scene_player.h"

namespace game {

// The second mission briefing, in meeting room two.
class SecondBriefing : public scene::Scene {
public:
    explicit SecondBriefing(rt::Game& g) : Scene(g, QStringLiteral("mission2")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
