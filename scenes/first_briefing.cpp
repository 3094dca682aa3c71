// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/first_briefing.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The backdrop has exactly the size of this form, 9120 by 5520, so enlarging the form means
// enlarging the backdrop too.
rt::Screen::Form FirstBriefing::form() const { return {backColour(), 3390, 2940, 9120, 5520}; }

// clang-format off
rt::Layout FirstBriefing::layout()
{
    // The first line is a caption naming the room, so the speaker label starts empty. Only the two
    // portraits have members, as the script swaps those and leaves the backdrop alone.
    return withFaces({
        okButton("Command1", 6960, 3480),
        speakerLabel(1080, 3480),
        firstLine(1200, 4080, 6975, tr("　第一会議室にて")),
        secondLine(1200, 4560, 6975),
        leftSlot(1440, 600),
        rightSlot(6480, 600),
        panel(480, 3240, 8220, 2130),
        backdrop("Image9", pic::meetingRoom, 0, 0, 9120, 5520),
        stock(instructor, "Image4", pic::instructor),
        stock(partner, "Image5", pic::partner),
    });
}

// The instructor has the right slot until step 8, when the partner takes it for the mission
// details. Step 16 gives it back to the instructor, so step 17 puts the partner in the left slot
// instead, and both stay in view for the last line.
Script FirstBriefing::makeScript() const
{
    // A QString because step 7 puts the name into its text with arg(), while other steps use it as
    // the speaker.
    const QString kuroda = cast::partner;
    // The count starts at 0, with the layout's caption on screen, and step 1 shows both slots.
    // Steps 3 to 5 are one long sentence split to fit two lines at a time, so they must stay
    // together and in order. After step 17 the count reaches 18 and the field battle follows.
    return {
        .start = 0,
        .opening = {},
        .steps = {
            at(1, say(role::instructor, tr("これより諸君には、"), tr("実地訓練任務に就いてもらう。")),
               showLeft(), showRight(), rightGets(instructor)),
            at(2, say(role::instructor, tr("訓練生とはいえ、"), tr("任務は本物の敵地で行われる。"))),
            at(3, say(role::instructor, tr("本校で正規の傭兵となった者、"), tr("つまり先輩たちは、"))),
            at(4, say(role::instructor, tr("本校付属の傭兵派遣所に所属するのが"), tr("原則であり、"))),
            at(5, say(role::instructor, tr("依頼が入り次第、派遣される。"), tr("そういう仕組みだ。"))),
            at(6, say(role::instructor, tr("訓練生は、その正規傭兵の"), tr("補佐として同行する。"))),
            at(7, say(role::instructor, tr("今回お前には、%1と").arg(kuroda), tr("共に行動してもらう。"))),
            at(8, say(kuroda, tr("よろしくな。"), tr("戦場の厳しさってやつを教えてやるよ。")), rightGets(partner)),
            at(9, say(player, tr("よろしくお願いします。"))),
            at(10, say(kuroda, tr("さて、今回の任務だが、"), tr("なに、単純な話だ。"))),
            at(11, say(kuroda, tr("ある国の島で、国軍と分離独立派が"), tr("にらみ合っている。"))),
            at(12, say(kuroda, tr("先発隊の俺たちが正面からぶつかり、"), tr("その間に国軍が島の北から攻め込む。"))),
            at(13, say(kuroda, tr("要するに挟み撃ちだ。"), tr("最後は空爆して、降伏を待つ。"))),
            at(14, say(kuroda, tr("ざっとこんなところだ。"), tr("敵の総数は約300人だそうだ"))),
            at(15, say(player, tr("了解しました。"))),
            at(16, say(role::instructor, tr("では、頼んだぞ。")), rightGets(instructor)),
            at(17, say(kuroda, tr("よし、行くか。")), leftGets(partner)),
        },
        .last = 18,
        .exit = to(ScreenId::FieldBattle),
    };
}
// clang-format on

} // namespace game
