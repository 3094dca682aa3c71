#pragma once

#include "scenes/scene_player.h"

namespace scr {

// Back from the first mission: the report, the partner's farewell, an evening in the dormitory.
class Form8 : public scene::Scene {
public:
    explicit Form8(rt::Game& g) : Scene(g, QStringLiteral("Form8")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace scr
