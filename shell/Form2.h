/*
 * Declares a screen that hands the Screen base its name, "Form2", on construction.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class Form2 : public rt::Screen {
public:
    explicit Form2(rt::Game& g) : Screen(g, QStringLiteral("Form2")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
