#pragma once

#include "scenes/scene_player.h"

namespace scr {

// Exam failed.
class gaov2 : public scene::Scene {
public:
    explicit gaov2(rt::Game& g) : Scene(g, QStringLiteral("gaov2")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace scr
