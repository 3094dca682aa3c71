#pragma once

#include "shell/screen.h"

namespace scr {

class Form3 : public rt::Screen {
public:
    explicit Form3(rt::Game& g) : Screen(g, QStringLiteral("Form3")) {}
    Form form() const override;

    QString na; // the player's name
    int peo = 0; // the player's face: 0, 1 or 2

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
