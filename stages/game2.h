#pragma once

#include "shell/screen.h"

namespace scr {

class game2 : public rt::Screen {
public:
    explicit game2(rt::Game& g) : Screen(g, QStringLiteral("game2")) {}
    Form form() const override;

    int mero = 0; // enemies shot in the field battle, all attempts together
    int dame = 0; // hits taken in the field battle, all attempts together

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
