#pragma once

#include "scenes/scene_player.h"

namespace scr {

// The exam briefing before the balloon range.
class talk : public scene::Scene {
public:
    explicit talk(rt::Game& g) : Scene(g, QStringLiteral("talk")) {}
    Form form() const override;
    const scene::Script& script() const override;

protected:
    rt::Layout layout() override;
    void arrive() override;
};

} // namespace scr
