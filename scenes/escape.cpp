// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/escape.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The backdrop is 15 units larger than this form each way, 9240 by 6000 against 9225 by 5985, so
// no edge shows.
rt::Screen::Form Escape::form() const { return {backColour(), 3585, 2655, 9225, 5985}; }

// clang-format off
rt::Layout Escape::layout()
{
    // The backdrop has no member because the script never changes it. The boss's first words are
    // set here, English on the first line and Japanese on the second, and his later lines keep
    // that order.
    return withFaces({
        okButton("command1", 7320, 4080),
        speakerLabel(1200, 4080, role::boss),
        firstLine(1440, 4560, 6975, tr("Ugh... Impossible...!")),
        secondLine(1440, 5040, 6975, tr("（ぐっ・・・ば、馬鹿な・・・！）")),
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
    // The count starts at 1 because the layout already holds the first line, so the steps begin at
    // 2. The right slot is hidden with the boss's cry at step 4 and stays empty through the
    // narration of step 5; step 6 must therefore both show it again and give it the coach. After
    // step 13 the count reaches 14 and the scene leaves for the explosion.
    const QString onizuka = cast::coach;
    return {
        .start = 1,
        .opening = {showLeft(), rightGets(boss), showRight()},
        .steps = {
            at(2, say(role::boss, tr("This can't be..."), tr("（こんなはずでは・・・）"))),
            at(3, say(role::boss, tr("Why... why me...?"), tr("（なぜ・・・なぜこの私が・・・）"))),
            at(4, say(role::boss, tr("Nooooooooo!!"), tr("（ぐわああああああっ！！）")), hideRight()),
            at(5, narrate(tr("・・・"))),
            at(6, say(onizuka, tr("よくやった。")), showRight(), rightGets(coach)),
            at(7, say(player, tr("%1さん！").arg(onizuka))),
            at(8, say(onizuka, tr("見たところ、お前は"), tr("なかなかの腕だな。"))),
            at(9, say(onizuka, tr("それより、"), tr("撤退命令が出た。"))),
            at(10, say(onizuka, tr("急いでここを出るぞ。"))),
            at(11, say(player, tr("了解！"))),
            at(12, say(onizuka, tr("来たときと同じ場所で"), tr("輸送機が待っている。"))),
            at(13, say(onizuka, tr("爆発まであと５分だ。"), tr("急げ！"))),
        },
        .last = 14,
        .exit = to(ScreenId::Explosion),
    };
}
// clang-format on

} // namespace game
