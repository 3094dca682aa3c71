/*
 * Declares a screen that hands the Screen base its name, "boom", on construction.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class boom : public rt::Screen {
public:
    explicit boom(rt::Game& g) : Screen(g, QStringLiteral("boom")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
