#pragma once

#include "runtime/screen.h"

namespace game {

// The title screen: start a new game or quit.
class Title : public rt::Screen {
public:
    explicit Title(rt::Game& g) : Screen(g, QStringLiteral("start")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;

private:
    rt::Button *Command1{}, *Command2{};
    rt::Line* Line1{};
    rt::Label *Label1{}, *Label2{}, *Label3{};
    rt::Image* Image1{};
};

} // namespace game
