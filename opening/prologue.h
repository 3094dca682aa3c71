#pragma once

#include "runtime/screen.h"

namespace game {

// The prologue: five lines on black, revealed one per OK click.
class Prologue : public rt::Screen {
public:
    explicit Prologue(rt::Game& g) : Screen(g, QStringLiteral("Form1")) {}
    Form form() const override;

    int step = 0; // OK clicks so far

protected:
    rt::Layout layout() override;

private:
    void Command1_Click();

    rt::Button* Command1{};
    rt::Label *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{};
};

} // namespace game
