#pragma once

#include "runtime/screen.h"

namespace game {

// The equipment request: one choice of clothes and one of gun, shown on this form only.
class EquipmentRequest : public rt::Screen {
public:
    explicit EquipmentRequest(rt::Game& g) : Screen(g, QStringLiteral("Form7")) {}
    Form form() const override;

protected:
    rt::Layout layout() override;
    void onLoad() override;

private:
    void openClothes();
    void pickClothes(rt::Label* picked);
    void openGuns();
    void pickGun(rt::Label* picked);

    rt::Button *Command3{}, *Command1{}, *Command2{};
    rt::Label *Label10{}, *Label9{}, *Label8{}, *Label5{}, *Label4{};
    rt::Label *Label3{}, *Label2{}, *Label6{}, *Label7{}, *Label1{};
};

} // namespace game
