/*
 * Declares a screen with no controls that passes its own name to the base.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class Form8 : public rt::Screen {
public:
    explicit Form8(rt::Game& g) : Screen(g, QStringLiteral("Form8")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
