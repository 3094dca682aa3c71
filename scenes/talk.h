/*
 * Declares a screen that hands the Screen base its name, "talk", on construction.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class talk : public rt::Screen {
public:
    explicit talk(rt::Game& g) : Screen(g, QStringLiteral("talk")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
