/*
 * Declares a screen without fields of its own, only overrides of the base's hooks.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class Form7 : public rt::Screen {
public:
    explicit Form7(rt::Game& g) : Screen(g, QStringLiteral("Form7")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
