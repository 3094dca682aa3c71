#pragma once

#include "runtime/screen.h"

namespace game {

// Game over: a red sheet slides down, then "GAME OVER" and, after a lost mission stage, Continue.
class GameOver : public rt::Screen {
public:
    explicit GameOver(rt::Game& g) : Screen(g, QStringLiteral("Form2")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;

private:
    void Timer1_Timer();
    void Command2_Click();

    rt::Button *Command1{}, *Command2{}, *Command3{};
    rt::Timer* Timer1{};
    rt::Label* Label1{};
    rt::Image* Image1{};
};

} // namespace game
