/*
 * Declares a screen that hands the Screen base its name, "talk3", on construction.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class talk3 : public rt::Screen {
public:
    explicit talk3(rt::Game& g) : Screen(g, QStringLiteral("talk3")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
