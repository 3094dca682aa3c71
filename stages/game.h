/*
 * Keeps the continue checkpoint as a public member of a screen, so a newly constructed screen
 * starts at 0.
 */
#pragma once

#include "shell/screen.h"

namespace scr {

class game : public rt::Screen {
public:
    explicit game(rt::Game& g) : Screen(g, QStringLiteral("game")) {}
    Form form() const override;

    int continue_ = 0; // continue checkpoint

protected:
    rt::Layout layout() override;
    void onLoad() override;
};

} // namespace scr
