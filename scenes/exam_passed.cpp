// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/exam_passed.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

rt::Screen::Form ExamPassed::form() const { return {backColour(), 3420, 2820, 9240, 5760}; }

// clang-format off
rt::Layout ExamPassed::layout()
{
    return withFaces({
        okButton("command1", 7200, 3720),
        speakerLabel(1080, 3720),
        firstLine(1320, 4200, 6975, "　結果発表"),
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

Script ExamPassed::makeScript() const
{
    const QString friendName = cast::friendGiven;
    return {
        .start = keep,
        .opening = {},
        .steps = {
            at(1, say(role::examinerB, "なかなかやるじゃないか。"), showLeft(), showRight(), rightGets(examinerB)),
            at(2, say(role::examinerB, "合格だ。"), skip(1)),
            at(4, say(player, "ありがとうございます！")),
            at(5, say(role::examinerA, "今日から君は、ここの訓練生だ。"), rightGets(examinerA)),
            at(6, say(role::examinerA, "この先、厳しい訓練と任務が待っている。")),
            at(7, say(role::examinerA, "弱音は一切吐くな。", "教官の指示と命令には必ず従え。")),
            at(8, say(player, "はっ！")),
            at(9, say(role::examinerB, "今日から２０２号室が君の部屋だ。"), rightGets(examinerB)),
            at(10, say(role::examinerB, "部屋に装備申込書が置いてある。", "希望の装備を記入して、入口の箱に")),
            at(11, say(role::examinerB, "入れておくように。")),
            at(12, say(player, "了解しました！")),
            at(13, say(role::examinerB, "以上、解散！")),
            at(14, say(role::unknown, "よう、久しぶり！"), rightGets(classmate)),
            at(15, say(friendName, "お前も来てたのかよ。", "言ってくれりゃ一緒に来たのにさ。")),
            at(16, say(player, "悪い悪い。", "まさかお前まで来るとは思わなくてさ。")),
            at(17, say(friendName, "ところで、受かったのか？")),
            at(18, say(player, "当たり前だろ。")),
            at(19, say(friendName, "で、部屋はどこだ？")),
            at(20, say(player, "２０２号室。")),
            at(21, say(friendName, "おっ、俺と同じじゃん！", "すげえ偶然だな。")),
            at(22, say(player, "じゃあ、", "今夜はとことん語り明かそうぜ。")),
            at(23, narrate(QString::fromUtf8(cast::friendFamily) + friendName + "は中学時代の同級生だ。")),
            at(24, narrate("卒業後は別々の高校に進んだが、", "メールのやり取りは一度も途切れなかった。")),
            at(25, narrate("そんな仲の二人である。")),
            at(26, narrate("その夜、二人は学生時代の話で", "大いに盛り上がった。")),
        },
        .last = 27,
        .exit = to(ScreenId::EquipmentRequest),
    };
}
// clang-format on

} // namespace game
