/*
 * A screen built from the game alone, with its own form, layout and load step.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class mission2 : public rt::Screen {
public:
    explicit mission2(rt::Game& g) : Screen(g, QStringLiteral("mission2")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
