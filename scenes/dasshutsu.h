/*
 * Declares a screen with no controls that passes its own name to the base.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class dasshutsu : public rt::Screen {
public:
    explicit dasshutsu(rt::Game& g) : Screen(g, QStringLiteral("dasshutsu")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
