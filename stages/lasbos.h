#pragma once

#include "shell/screen.h"

namespace scr {

class lasbos : public rt::Screen {
public:
    explicit lasbos(rt::Game& g) : Screen(g, QStringLiteral("lasbos")) {}
    Form form() const override;

    int mero3 = 0; // meron2 plus correct shots in the duel
    int dame3 = 0; // damei2 plus wrong or missed answers in the duel

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
