// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/bad_ending.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The meeting room, which is visible first, measures 9375 by 6135 and so covers the whole 9360 by
// 6135 form.
rt::Screen::Form BadEnding::form() const { return {backColour(), 2880, 2295, 9360, 6135}; }

// clang-format off
rt::Layout BadEnding::layout()
{
    // The backdrops are listed front to back. Only the meeting room starts visible, because the
    // scene opens there; the script uncovers the other two in turn. The speaker and both lines are
    // filled in already, so the principal is speaking before the first step runs.
    return withFaces({
        okButton("command1", 7920, 4320),
        speakerLabel(600, 4200, role::principal),
        firstLine(840, 4800, 7935, tr("・・・")),
        secondLine(840, 5280, 7935, tr("なるほど。")),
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

// The opening gives the right slot the principal's picture before showing it, to match the speaker
// set in the layout. The scene then moves twice, at step 2 to the dormitory and at step 17 to the
// school. Each background() call names the backdrop being left and then the new one, so a place
// added between them means changing the next call too.
Script BadEnding::makeScript() const
{
    // These are QString copies so that they can serve both as speaker names and as values for
    // arg(), which keeps the names out of the translated text.
    const QString onizuka = cast::coach;
    const QString kenta = cast::friendGiven;
    const QString sugiyama = cast::friendFamily; // what the coach calls him
    // Steps run from 1 to 21 and last is one more, 22, where the exit to GameOver is taken; a step
    // added at the end must move last as well. In steps 6 and 16 the player's name is passed ahead
    // of the text, which at step 6 is a fragment that only reads properly after a name.
    return {
        .start = keep,
        .opening = {rightGets(principal), showRight()},
        .steps = {
            at(1, say(role::principal, tr("このままでは・・・"))),
            at(2, say(kenta, tr("・・・ってなわけでさ、"), tr("まいっちゃったよ。")), background(meetingRoom, dormitory),
               rightGets(classmate)),
            at(3, say(player, tr("どうりでな。")), showLeft()),
            at(4, say(role::both, tr("あはははは！"))),
            at(5, narrate(tr("（コンコン）"), tr("↑ドアをノックする音")), sound(audio::Sound::Knock)),
            at(6, say(onizuka, player, tr("の部屋だろ！？")), rightGets(coach)),
            at(7, say(player, tr("そうですけど・・・"), tr("どうぞ。"))),
            at(8, say(onizuka, tr("おめでとう、合格だ！")), rightGets(coach)),
            at(9, say(player, tr("本当ですか？"))),
            at(10, say(kenta, tr("よかったな！")), rightGets(classmate)),
            at(11, say(onizuka, tr("いや、合格したのは%1、").arg(sugiyama), tr("お前だ。")), rightGets(coach)),
            at(12, say(kenta, tr("えっ？　俺？")), rightGets(classmate)),
            at(13, say(onizuka, tr("ああ、お前のパートナーも"), tr("推薦していたぞ。")), rightGets(coach)),
            at(14, say(player, tr("あの、%1さん・・・").arg(onizuka), tr("自分は・・・？"))),
            at(15, say(onizuka, tr("・・・そのことで話がある。"), tr("ちょっと来てくれるか。")), rightGets(coach)),
            at(16, say(kenta, player, tr("　・・・")), rightGets(classmate)),
            at(17, say(onizuka, tr("残念だが、お前は不適格と判断された。")), background(dormitory, school), rightGets(coach)),
            at(18, say(player, tr("そんな・・・"))),
            at(19, say(onizuka, tr("黙って最後まで聞け。"), tr("お前は本日付で退学処分となる。"))),
            at(20, say(onizuka, tr("これまでの成績を総合的に判断した結果、"), tr("ここはお前のいる場所ではないと決まった。"))),
            at(21, say(onizuka, tr("今から担任のところへ行け。"), tr("詳しく説明してくれるはずだ。"))),
        },
        .last = 22,
        .exit = to(ScreenId::GameOver),
    };
}
// clang-format on

} // namespace game
