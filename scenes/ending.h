/*
 * Declares a screen with no controls that passes its own name to the base.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class ending : public rt::Screen {
public:
    explicit ending(rt::Game& g) : Screen(g, QStringLiteral("ending")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
