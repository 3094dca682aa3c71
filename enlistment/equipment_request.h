// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <array>

namespace game {

// The equipment request: one choice of clothes and one of gun, shown on this form only.
class EquipmentRequest : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(EquipmentRequest)

public:
    EquipmentRequest(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::EquipmentRequest) {}
    Form form() const override;

protected:
    rt::Layout layout() override;

private:
    void onClothesClicked();
    void onClothesPicked(rt::Label* picked);
    void onGunClicked();
    void onGunPicked(rt::Label* picked);

    rt::Button *doneButton{}, *clothesButton{}, *gunButton{};
    std::array<rt::Label*, 2> clothes{}; // the list the clothes button opens
    std::array<rt::Label*, 3> guns{};    // the list the gun button opens
    rt::Label *gunCaption{}, *clothesCaption{}, *clothesField{}, *gunField{}, *heading{};
};

} // namespace game
