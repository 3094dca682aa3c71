// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlistment/equipment_request.h"

#include "runtime/twips.h"

namespace game {

using namespace rt;

Screen::Form EquipmentRequest::form() const { return {bgr(0xFFFFFF), 5175, 2115, 5835, 6585}; }

Layout EquipmentRequest::layout()
{
    const QColor white = bgr(0xFFFFFF);
    return {
        button(Command3, "Command3", "完了", 4200, 3480, 735, 375).click([this] { show(ScreenId::FirstBriefing); }),
        button(Command1, "Command1", "記入", 4200, 1800, 735, 375).click([this] { openClothes(); }),
        button(Command2, "Command2", "記入", 4200, 2640, 735, 375).click([this] { openGuns(); }),
        // Label10 and Label8 are 15 and 60 twips wider than designed: the substituted gothic sets them wider.
        label(Label10, "Label10", "プラスチックBB弾銃", 1200, 5760, 3030, 375).hidden().font(18).transparentBack()
            .click([this] { pickGun(Label10); }),
        label(Label9, "Label9", "高精度ショトガン", 2520, 5040, 2655, 375).hidden().font(18).transparentBack()
            .click([this] { pickGun(Label9); }),
        label(Label8, "Label8", "AT-51", 960, 5040, 1035, 375).hidden().font(18).transparentBack()
            .click([this] { pickGun(Label8); }),
        label(Label5, "Label5", "黒服", 2520, 3960, 735, 375).hidden().font(18).transparentBack()
            .click([this] { pickClothes(Label5); }),
        label(Label4, "Label4", "迷彩服", 1080, 3960, 1095, 375).hidden().font(18).transparentBack()
            .click([this] { pickClothes(Label4); }),
        label(Label3, "Label3", "銃", 360, 2640, 375, 375).font(18).backColor(white),
        label(Label2, "Label2", "服", 360, 1800, 375, 375).font(18).backColor(white),
        label(Label6, "Label6", {}, 1200, 1800, 2775, 375).font(18).backColor(white),
        label(Label7, "Label7", {}, 1200, 2640, 2775, 375).font(18).backColor(white),
        label(Label1, "Label1", "希望装備申込書", 960, 720, 3975, 615).font(27.75).transparentBack(),
    };
}

void EquipmentRequest::openClothes()
{
    Label4->setVisible(true);
    Label5->setVisible(true);
}

void EquipmentRequest::pickClothes(Label* picked)
{
    Label6->setCaption(picked->caption());
    Label4->setVisible(false);
    Label5->setVisible(false);
}

void EquipmentRequest::openGuns()
{
    Label8->setVisible(true);
    Label9->setVisible(true);
    Label10->setVisible(true);
}

void EquipmentRequest::pickGun(Label* picked)
{
    Label7->setCaption(picked->caption());
    Label8->setVisible(false);
    Label9->setVisible(false);
    Label10->setVisible(false);
}

} // namespace game
