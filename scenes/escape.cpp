// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/escape.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

rt::Screen::Form Escape::form() const { return {backColour(), 3585, 2655, 9225, 5985}; }

// clang-format off
rt::Layout Escape::layout()
{
    return withFaces({
        okButton("command1", 7320, 4080),
        speakerLabel(1200, 4080, role::boss),
        firstLine(1440, 4560, 6975, "Ugh... Impossible...!"),
        secondLine(1440, 5040, 6975, "（ぐっ・・・ば、馬鹿な・・・！）"),
        leftSlot(1800, 1320),
        rightSlot(6120, 1320),
        panel(480, 3840, 8535, 2055),
        backdrop("BK", pic::office, 0, 0, 9240, 6000),
        stock(coach, "Image5", pic::coach),
        stock(boss, "Image11", pic::boss),
    });
}
// clang-format on

void Escape::arrive() { run().arriveAt(id()); }

// clang-format off
Script Escape::makeScript() const
{
    const QString onizuka = cast::coach;
    return {
        .start = 1,
        .opening = {showLeft(), rightGets(boss), showRight()},
        .steps = {
            at(2, say(role::boss, "This can't be...", "（こんなはずでは・・・）")),
            at(3, say(role::boss, "Why... why me...?", "（なぜ・・・なぜこの私が・・・）")),
            at(4, say(role::boss, "Nooooooooo!!", "（ぐわああああああっ！！）"), hideRight()),
            at(5, narrate("・・・")),
            at(6, say(onizuka, "よくやった。"), showRight(), rightGets(coach)),
            at(7, say(player, onizuka + "さん！")),
            at(8, say(onizuka, "見たところ、お前は", "なかなかの腕だな。")),
            at(9, say(onizuka, "それより、", "撤退命令が出た。")),
            at(10, say(onizuka, "急いでここを出るぞ。")),
            at(11, say(player, "了解！")),
            at(12, say(onizuka, "来たときと同じ場所で", "輸送機が待っている。")),
            at(13, say(onizuka, "爆発まであと５分だ。", "急げ！")),
        },
        .last = 14,
        .exit = to(ScreenId::Explosion),
    };
}
// clang-format on

} // namespace game
