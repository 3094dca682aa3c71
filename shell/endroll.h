/*
 * Declares a screen that hands the Screen base its name, "endroll", on construction.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class endroll : public rt::Screen {
public:
    explicit endroll(rt::Game& g) : Screen(g, QStringLiteral("endroll")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
