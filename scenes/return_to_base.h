#pragma once

#include "scenes/scene_player.h"

namespace game {

// Back from the first mission: the report, the partner's farewell, an evening in the dormitory.
class ReturnToBase : public scene::Scene {
public:
    explicit ReturnToBase(rt::Game& g) : Scene(g, QStringLiteral("Form8")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace game
