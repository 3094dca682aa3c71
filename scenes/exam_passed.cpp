// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/exam_passed.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The height of 5760 matters to the layout: a control whose top is at 5760 or more lies outside
// the form.
rt::Screen::Form ExamPassed::form() const { return {backColour(), 3420, 2820, 9240, 5760}; }

// clang-format off
rt::Layout ExamPassed::layout()
{
    // The friend's picture is marked as shown, yet its top of 5880 is past the form's height of
    // 5760, so it cannot be seen there. He appears in the scene when the script gives his picture
    // to the right slot at step 14.
    return withFaces({
        okButton("command1", 7200, 3720),
        speakerLabel(1080, 3720),
        firstLine(1320, 4200, 6975, tr("　結果発表")),
        secondLine(1320, 4680, 6975),
        leftSlot(1320, 840),
        rightSlot(6480, 840),
        panel(360, 3480, 8535, 2055),
        backdrop("Image9", pic::school, 0, 0, 9255, 5775),
        stock(examinerA, "Image4", pic::examinerA),
        stock(examinerB, "Image5", pic::examinerB),
        stock(classmate, "Image10", pic::friend_, 6480, 5880).shown(true), // below the client area
    });
}

// Step 2 carries skip(1), so the count goes from 2 past 3 to 4, and there is no step 3. Removing
// the skip without renumbering would leave a count with no step of its own.
Script ExamPassed::makeScript() const
{
    // A QString, since it is used both as the speaker's name and in the arg() call of step 23.
    // That call passes two strings at once, so Qt fills %1 and %2 in a single pass and a percent
    // sign within a name is not taken for a place marker.
    const QString friendName = cast::friendGiven;
    // At step 14 the friend's picture is already up while the speaker is still given as unknown;
    // his name appears from step 15 on. Steps 10 and 11 share one sentence, so nothing can go
    // between them. The last step is 26, and at 27 the scene leaves for the equipment request.
    return {
        .start = keep,
        .opening = {},
        .steps = {
            at(1, say(role::examinerB, tr("なかなかやるじゃないか。")), showLeft(), showRight(), rightGets(examinerB)),
            at(2, say(role::examinerB, tr("合格だ。")), skip(1)),
            at(4, say(player, tr("ありがとうございます！"))),
            at(5, say(role::examinerA, tr("今日から君は、ここの訓練生だ。")), rightGets(examinerA)),
            at(6, say(role::examinerA, tr("この先、厳しい訓練と任務が待っている。"))),
            at(7, say(role::examinerA, tr("弱音は一切吐くな。"), tr("教官の指示と命令には必ず従え。"))),
            at(8, say(player, tr("はっ！"))),
            at(9, say(role::examinerB, tr("今日から２０２号室が君の部屋だ。")), rightGets(examinerB)),
            at(10, say(role::examinerB, tr("部屋に装備申込書が置いてある。"), tr("希望の装備を記入して、入口の箱に"))),
            at(11, say(role::examinerB, tr("入れておくように。"))),
            at(12, say(player, tr("了解しました！"))),
            at(13, say(role::examinerB, tr("以上、解散！"))),
            at(14, say(role::unknown, tr("よう、久しぶり！")), rightGets(classmate)),
            at(15, say(friendName, tr("お前も来てたのかよ。"), tr("言ってくれりゃ一緒に来たのにさ。"))),
            at(16, say(player, tr("悪い悪い。"), tr("まさかお前まで来るとは思わなくてさ。"))),
            at(17, say(friendName, tr("ところで、受かったのか？"))),
            at(18, say(player, tr("当たり前だろ。"))),
            at(19, say(friendName, tr("で、部屋はどこだ？"))),
            at(20, say(player, tr("２０２号室。"))),
            at(21, say(friendName, tr("おっ、俺と同じじゃん！"), tr("すげえ偶然だな。"))),
            at(22, say(player, tr("じゃあ、"), tr("今夜はとことん語り明かそうぜ。"))),
            at(23, narrate(tr("%1%2は中学時代の同級生だ。").arg(QString(cast::friendFamily), friendName))),
            at(24, narrate(tr("卒業後は別々の高校に進んだが、"), tr("メールのやり取りは一度も途切れなかった。"))),
            at(25, narrate(tr("そんな仲の二人である。"))),
            at(26, narrate(tr("その夜、二人は学生時代の話で"), tr("大いに盛り上がった。"))),
        },
        .last = 27,
        .exit = to(ScreenId::EquipmentRequest),
    };
}
// clang-format on

} // namespace game
