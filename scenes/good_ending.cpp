// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/good_ending.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// This form is 15 units wider and taller than that of BadEnding, though both scenes place their
// text and portrait slots alike.
rt::Screen::Form GoodEnding::form() const { return {backColour(), 3060, 2475, 9375, 6150}; }

// clang-format off
rt::Layout GoodEnding::layout()
{
    // Both backdrops start hidden, unlike in BadEnding, so the script's opening has to show the
    // meeting room itself. The principal's first words are set here and stand before any step
    // runs.
    return withFaces({
        okButton("command1", 7920, 4320),
        speakerLabel(600, 4200, role::principal),
        firstLine(840, 4800, 7935, tr("・・・")),
        secondLine(840, 5280, 7935, tr("なるほど。")),
        leftSlot(1680, 960),
        rightSlot(6600, 960),
        panel(120, 3960, 9180, 2130),
        backdrop(dormitory, "Image13", pic::dormitory, 0, 0, 9375, 6135).hidden(),
        backdrop(meetingRoom, "Image12", pic::meetingRoom, 0, 0, 9375, 6135).hidden(),
        stock(principal, "Image10", pic::examinerA),
        stock(coach, "Image5", pic::coach),
        stock(classmate, "Image11", pic::friend_),
    });
}

// The count starts at 14, with the layout's text as that line, so the first step is 15. Its
// skip(3) passes over 16, 17 and 18 and lands on 19, where the scene moves to the dormitory.
Script GoodEnding::makeScript() const
{
    const QString onizuka = cast::coach;
    const QString kenta = cast::friendGiven;
    const QString sugiyama = cast::friendFamily; // what the coach calls him
    // At step 28 the friend goes to the left slot, not the right, so the coach stays in view from
    // step 27 and needs no new rightGets for steps 29 and 30. At 31, one past the final step, the
    // staff roll follows.
    return {
        .start = 14,
        .opening = {rightGets(principal), showBackdrop(meetingRoom), showRight()},
        .steps = {
            at(15, say(role::principal, tr("この成績なら・・・")), skip(3)),
            at(19, say(kenta, tr("・・・ってなわけでさ、"), tr("まいっちゃったよ・・・")), background(meetingRoom, dormitory),
               rightGets(classmate), showRight()),
            at(20, say(player, tr("どうりでな。")), showLeft()),
            at(21, say(role::both, tr("あはははは！"))),
            at(22, narrate(tr("（コンコン）"), tr("↑ドアをノックする音")), sound(audio::Sound::Knock)),
            at(23, say(player, tr("どうぞ。"))),
            at(24, say(onizuka, tr("喜べ、"), tr("合格だ！")), rightGets(coach)),
            at(25, say(player, tr("本当ですか！？"))),
            at(26, say(kenta, tr("やったな！")), rightGets(classmate)),
            at(27, say(onizuka, tr("%1、お前もだ。").arg(sugiyama)), rightGets(coach)),
            at(28, say(kenta, tr("えっ、俺も？")), leftGets(classmate)),
            at(29, say(onizuka, tr("ああ。"), tr("今すぐ校長室へ行け。"))),
            at(30, say(onizuka, tr("お偉方が来ているぞ。"))),
        },
        .last = 31,
        .exit = to(ScreenId::StaffRoll),
    };
}
// clang-format on

} // namespace game
