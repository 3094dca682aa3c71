#pragma once

#include "shell/screen.h"

namespace scr {

class game3 : public rt::Screen {
public:
    explicit game3(rt::Game& g) : Screen(g, QStringLiteral("game3")) {}
    Form form() const override;

    int meron2 = 0; // mero plus enemies shot in the gunfight
    int damei2 = 0; // dame plus hits taken in the gunfight

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
