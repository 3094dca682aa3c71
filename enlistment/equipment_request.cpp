// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlistment/equipment_request.h"

#include "runtime/language.h"
#include "runtime/twips.h"

namespace game {

using namespace rt;

Screen::Form EquipmentRequest::form() const { return {bgr(0xFFFFFF), 5175, 2115, 5835, 6585}; }

// clang-format off
Layout EquipmentRequest::layout()
{
    // The keyboard goes down the form as it reads: each row's button, then the list it opens (the arrow
    // keys move within a list), then 完了.
    return {
        button(doneButton, "Command3", tr("完了"), 4200, 3480, 735, 375).tab(7).click([this] { show(ScreenId::FirstBriefing); }),
        button(clothesButton, "Command1", tr("記入"), 4200, 1800, 735, 375).tab(0).click([this] { onClothesClicked(); }),
        button(gunButton, "Command2", tr("記入"), 4200, 2640, 735, 375).tab(3).click([this] { onGunClicked(); }),
        // プラスチックBB弾銃 and AT-51 are as wide as the substituted gothic sets them; narrower, and their last
        // character wraps out of sight.
        label(guns[2], "Label10", tr("プラスチックBB弾銃"), 1200, 5760, 3030, 375).hidden().font(18).transparentBack().shrinkToFit()
            .tab(6).group("guns").click([this] { onGunPicked(guns[2]); }),
        label(guns[1], "Label9", tr("高精度ショトガン"), 2520, 5040, 2655, 375).hidden().font(18).transparentBack().shrinkToFit()
            .tab(5).group("guns").click([this] { onGunPicked(guns[1]); }),
        label(guns[0], "Label8", "AT-51", 960, 5040, 1035, 375).hidden().font(18).transparentBack()
            .tab(4).group("guns").click([this] { onGunPicked(guns[0]); }),
        label(clothes[1], "Label5", tr("黒服"), 2520, 3960, 735, 375).hidden().font(18).transparentBack().shrinkToFit()
            .tab(2).group("clothes").click([this] { onClothesPicked(clothes[1]); }),
        label(clothes[0], "Label4", tr("迷彩服"), 1080, 3960, 1095, 375).hidden().font(18).transparentBack().shrinkToFit()
            .tab(1).group("clothes").click([this] { onClothesPicked(clothes[0]); }),
        label(gunCaption, "Label3", tr("銃"), 360, 2640, byEdition(375, 780), 375).font(18, true).foreColor(look::kInk).transparentBack().shrinkToFit(),
        label(clothesCaption, "Label2", tr("服"), 360, 1800, byEdition(375, 780), 375).font(18, true).foreColor(look::kInk).transparentBack().shrinkToFit(),
        // The fields reach to their buttons (210 twips wider than designed), and the longest gun still
        // sets a little smaller in the substituted gothic.
        label(clothesField, "Label6", {}, 1200, 1800, 2985, 375).font(18).ruledField().shrinkToFit(),
        label(gunField, "Label7", {}, 1200, 2640, 2985, 375).font(18).ruledField().shrinkToFit(),
        label(heading, "Label1", tr("希望装備申込書"), 960, 720, 3975, 615).font(27.75, true).foreColor(look::kInk).transparentBack().shrinkToFit(),
        // The page: a ruled border, a rule under the heading, the options on chips.
        line("HeadingRule", 960, 1380, 4935, 1380, 2, look::kFrame),
        panel("GunChip3", look::Panel::Chip, 1140, 5700, 3150, 495).behind("Label10"),
        panel("GunChip2", look::Panel::Chip, 2460, 4980, 2775, 495).behind("Label9"),
        panel("GunChip1", look::Panel::Chip, 900, 4980, 1155, 495).behind("Label8"),
        panel("ClothesChip2", look::Panel::Chip, 2460, 3900, 855, 495).behind("Label5"),
        panel("ClothesChip1", look::Panel::Chip, 1020, 3900, 1215, 495).behind("Label4"),
        panel("Seal", look::Panel::Seal, 5040, 210, 600, 600),
        panel("ListTray", look::Panel::Tray, 840, 3810, 4560, 2520),
        line("RowRule", 300, 2310, 5535, 2310, 1, look::kRule),
        panel("RowBox", look::Panel::Box, 180, 1650, 5475, 1530),
        panel("Page", look::Panel::Sheet, 0, 0, 5835, 6585),
    };
}
// clang-format on

// Each list opens below its button; picking an entry writes it into the field and closes the list. Both
// lists may stand open together.
void EquipmentRequest::onClothesClicked()
{
    for (Label* entry : clothes)
        entry->setVisible(true);
}

void EquipmentRequest::onClothesPicked(Label* picked)
{
    clothesField->setCaption(picked->caption());
    for (Label* entry : clothes)
        entry->setVisible(false);
}

void EquipmentRequest::onGunClicked()
{
    for (Label* entry : guns)
        entry->setVisible(true);
}

void EquipmentRequest::onGunPicked(Label* picked)
{
    gunField->setCaption(picked->caption());
    for (Label* entry : guns)
        entry->setVisible(false);
}

} // namespace game
