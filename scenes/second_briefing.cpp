// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/second_briefing.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The backdrop in layout() is 9255 by 5775, 15 units more each way than the 9240 by 5760 given
// here, so a change of size has to be made in both places.
rt::Screen::Form SecondBriefing::form() const { return {backColour(), 3240, 3000, 9240, 5760}; }

// clang-format off
rt::Layout SecondBriefing::layout()
{
    // Rows run from front to back: the button, the text and the two portrait slots come before the
    // panel, and the backdrop comes after it, or it would cover them. The two stock() rows tie
    // instructor and coach to the pictures that makeScript() later hands to rightGets().
    return withFaces({
        okButton("command1", 7200, 3840),
        speakerLabel(1080, 3840),
        firstLine(1320, 4320, 6975, tr("　第２会議室にて")),
        secondLine(1320, 4800, 6975),
        leftSlot(1680, 1080),
        rightSlot(6000, 1080),
        panel(360, 3600, 8535, 2055),
        backdrop("Image9", pic::meetingRoom, 0, 0, 9255, 5775),
        stock(instructor, "Image4", pic::examinerA),
        stock(coach, "Image5", pic::coach),
    });
}

// Steps run from 1 to 24 and last is 25, one past the final line, so an added line shifts the
// numbers after it and last too. Step 1 shows both slots and puts the instructor on the right;
// step 8 swaps in the coach, who speaks as role::unknown there and under his name from step 10.
// Some sentences run on into the next step, as from 17 to 18.
Script SecondBriefing::makeScript() const
{
    // The member coach, a portrait, hides the name cast::coach in here, so the name is qualified
    // and kept under another one. It serves as speaker and as %1 in step 8.
    const QString onizuka = cast::coach;
    return {
        .start = 0,
        .opening = {},
        .steps = {
            at(1, say(role::instructor, tr("今日は新たな実地訓練任務の日だ。")), showLeft(), showRight(), rightGets(instructor)),
            at(2, say(role::instructor, tr("今回も諸君には一人ずつ、"), tr("正規傭兵の補佐として参加してもらう。"))),
            at(3, say(role::instructor, tr("何度も言うが、"), tr("足手まといにならんよう気をつけろ。"))),
            at(4, say(role::instructor, tr("任務では一瞬の判断ミスが生死を分ける。"), tr("十分に注意しろ。"))),
            at(5, say(role::instructor, tr("任務の詳細は、"), tr("各自、担当の正規傭兵に聞け。"))),
            at(6, say(role::instructor, tr("今回は前回に比べて、"), tr("難度が高い。"))),
            at(7, say(role::instructor, tr("指示にはきちんと従え。"))),
            at(8, say(role::unknown, tr("今回お前の指導にあたる、"),
                      tr("%1（%2）だ。").arg(onizuka, QString(cast::coachReading))),
               rightGets(coach)),
            at(9, say(player, tr("未熟者ですが、"), tr("よろしくお願いします。"))),
            at(10, say(onizuka, tr("では、今回の任務を説明する。"))),
            at(11, say(onizuka, tr("４２時間前、海外のある共和国から"), tr("本校に増援の要請があった。"))),
            at(12, say(onizuka, tr("国内にテロリストの本拠地を見つけ、"), tr("軍で叩き出そうとしたらしいが、"))),
            at(13, say(onizuka, tr("返り討ちにあって壊滅寸前だそうだ。"), tr("そこで俺たち正規傭兵１００人が、"))),
            at(14, say(onizuka, tr("輸送機で敵地の近くまで運ばれ、"), tr("森を抜けて内部に潜入する。"))),
            at(15, say(onizuka, tr("隊は二手に分かれる。"), tr("一方は爆弾を仕掛ける。"))),
            at(16, say(onizuka, tr("もう一方はザコを蹴散らす。"))),
            at(17, say(onizuka, tr("俺たちはザコを蹴散らす方だ。"), tr("共和国軍から撤退命令が出たら、"))),
            at(18, say(onizuka, tr("すぐに引き揚げ、"), tr("一気に爆破する。"))),
            at(19, say(onizuka, tr("準備はいいか？"))),
            at(20, say(player, tr("ＯＫです！"))),
            at(21, say(onizuka, tr("Ｂ飛行場で輸送機が待っている。"), tr("まもなく出発だ。"))),
            at(22, say(onizuka, tr("トイレに行きたい奴は、"), tr("今のうちに行っておけ。"))),
            at(23, say(onizuka, tr("それから、おやつは"), tr("持っていくなよ。"))),
            at(24, say(player, tr("（小学生じゃないんだから・・・）"))),
        },
        .last = 25,
        .exit = to(ScreenId::Gunfight),
    };
}
// clang-format on

} // namespace game
