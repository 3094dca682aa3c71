/*
 * Declares a screen that hands the Screen base its name, "talk4", on construction.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class talk4 : public rt::Screen {
public:
    explicit talk4(rt::Game& g) : Screen(g, QStringLiteral("talk4")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
