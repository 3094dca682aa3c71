// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/good_ending.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
// Stock pictures, by who they show.
constexpr char principal[] = "Image10";
constexpr char coach[] = "Image5";
constexpr char friend_[] = "Image11";
// Backgrounds, stacked: the dormitory over the meeting room.
constexpr char dormitory[] = "Image13";
constexpr char meetingRoom[] = "Image12";
} // namespace

rt::Screen::Form GoodEnding::form() const { return {backColour(), 3060, 2475, 9375, 6150}; }

// clang-format off
rt::Layout GoodEnding::layout()
{
    return withFaces({
        okButton("command1", 7920, 4320),
        speakerLabel(600, 4200, role::principal),
        firstLine(840, 4800, 7935, "・・・"),
        secondLine(840, 5280, 7935, "なるほど。"),
        leftSlot(1680, 960),
        rightSlot(6600, 960),
        panel(120, 3960, 9180, 2130),
        backdrop(dormitory, pic::dormitory, 0, 0, 9375, 6135).hidden(),
        backdrop(meetingRoom, pic::meetingRoom, 0, 0, 9375, 6135).hidden(),
        stock(principal, pic::examinerA),
        stock(coach, pic::coach),
        stock(friend_, pic::friend_),
    });
}

const Script& GoodEnding::script() const
{
    const QString onizuka = cast::coach;
    const QString kenta = cast::friendGiven;
    const QString sugiyama = cast::friendFamily; // what the coach calls him
    static const Script s{
        .start = 14,
        .opening = {rightGets(principal), showImage(meetingRoom), showRight()},
        .steps = {
            at(15, say(role::principal, "この成績なら・・・"), skip(3)),
            at(19, say(kenta, "・・・ってなわけでさ、", "まいっちゃったよ・・・"), background(meetingRoom, dormitory),
               rightGets(friend_), showRight()),
            at(20, say(player, "どうりでな。"), showLeft()),
            at(21, say(role::both, "あはははは！")),
            at(22, narrate("（コンコン）", "↑ドアをノックする音")),
            at(23, say(player, "どうぞ。")),
            at(24, say(onizuka, "喜べ、", "合格だ！"), rightGets(coach)),
            at(25, say(player, "本当ですか！？")),
            at(26, say(kenta, "やったな！"), rightGets(friend_)),
            at(27, say(onizuka, sugiyama + "、お前もだ。"), rightGets(coach)),
            at(28, say(kenta, "えっ、俺も？"), leftGets(friend_)),
            at(29, say(onizuka, "ああ。", "今すぐ校長室へ行け。")),
            at(30, say(onizuka, "お偉方が来ているぞ。")),
        },
        .last = 31,
        .exit = to(ScreenId::StaffRoll),
    };
    return s;
}
// clang-format on

} // namespace game
