/*
 * Declares a screen that hands the Screen base its name, "talk2", on construction.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class talk2 : public rt::Screen {
public:
    explicit talk2(rt::Game& g) : Screen(g, QStringLiteral("talk2")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
