/*
 * Declares a screen with no controls that passes its own name to the base.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class gaov2 : public rt::Screen {
public:
    explicit gaov2(rt::Game& g) : Screen(g, QStringLiteral("gaov2")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
