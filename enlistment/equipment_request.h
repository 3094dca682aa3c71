// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

namespace game {

// The equipment request: one choice of clothes and one of gun, shown on this form only.
class EquipmentRequest : public GameScreen {
public:
    EquipmentRequest(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::EquipmentRequest) {}
    Form form() const override;

protected:
    rt::Layout layout() override;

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
