// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/bad_ending.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

rt::Screen::Form BadEnding::form() const { return {backColour(), 2880, 2295, 9360, 6135}; }

// clang-format off
rt::Layout BadEnding::layout()
{
    return withFaces({
        okButton("command1", 7920, 4320),
        speakerLabel(600, 4200, role::principal),
        firstLine(840, 4800, 7935, "・・・"),
        secondLine(840, 5280, 7935, "なるほど。"),
        leftSlot(1680, 960),
        rightSlot(6600, 960),
        panel(120, 3960, 9180, 2130),
        backdrop(meetingRoom, "Image12", pic::meetingRoom, 0, 0, 9375, 6135),
        backdrop(dormitory, "Image13", pic::dormitory, 0, 0, 9375, 6135).hidden(),
        backdrop(school, "Image9", pic::school, 0, 0, 9360, 6120).hidden(),
        stock(principal, "Image10", pic::examinerA),
        stock(coach, "Image5", pic::coach),
        stock(classmate, "Image11", pic::friend_),
    });
}

Script BadEnding::makeScript() const
{
    const QString onizuka = cast::coach;
    const QString kenta = cast::friendGiven;
    const QString sugiyama = cast::friendFamily; // what the coach calls him
    return {
        .start = keep,
        .opening = {rightGets(principal), showRight()},
        .steps = {
            at(1, say(role::principal, "このままでは・・・")),
            at(2, say(kenta, "・・・ってなわけでさ、", "まいっちゃったよ。"), background(meetingRoom, dormitory),
               rightGets(classmate)),
            at(3, say(player, "どうりでな。"), showLeft()),
            at(4, say(role::both, "あはははは！")),
            at(5, narrate("（コンコン）", "↑ドアをノックする音"), sound(audio::Sound::Knock)),
            at(6, say(onizuka, player, "の部屋だろ！？"), rightGets(coach)),
            at(7, say(player, "そうですけど・・・", "どうぞ。")),
            at(8, say(onizuka, "おめでとう、合格だ！"), rightGets(coach)),
            at(9, say(player, "本当ですか？")),
            at(10, say(kenta, "よかったな！"), rightGets(classmate)),
            at(11, say(onizuka, "いや、合格したのは" + sugiyama + "、", "お前だ。"), rightGets(coach)),
            at(12, say(kenta, "えっ？　俺？"), rightGets(classmate)),
            at(13, say(onizuka, "ああ、お前のパートナーも", "推薦していたぞ。"), rightGets(coach)),
            at(14, say(player, "あの、" + onizuka + "さん・・・", "自分は・・・？")),
            at(15, say(onizuka, "・・・そのことで話がある。", "ちょっと来てくれるか。"), rightGets(coach)),
            at(16, say(kenta, player, "　・・・"), rightGets(classmate)),
            at(17, say(onizuka, "残念だが、お前は不適格と判断された。"), background(dormitory, school), rightGets(coach)),
            at(18, say(player, "そんな・・・")),
            at(19, say(onizuka, "黙って最後まで聞け。", "お前は本日付で退学処分となる。")),
            at(20, say(onizuka, "これまでの成績を総合的に判断した結果、", "ここはお前のいる場所ではないと決まった。")),
            at(21, say(onizuka, "今から担任のところへ行け。", "詳しく説明してくれるはずだ。")),
        },
        .last = 22,
        .exit = to(ScreenId::GameOver),
    };
}
// clang-format on

} // namespace game
