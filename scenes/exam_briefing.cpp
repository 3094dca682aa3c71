// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/exam_briefing.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The backdrop is as wide as this form and 45 units taller, 5640 against 5595, so it fills it.
rt::Screen::Form ExamBriefing::form() const { return {backColour(), 3210, 2760, 9120, 5595}; }

// clang-format off
rt::Layout ExamBriefing::layout()
{
    // The speaker label starts without a name because the first line is a caption telling where
    // the scene is set, not speech.
    return withFaces({
        okButton("Command1", 7440, 3720),
        speakerLabel(960, 3840),
        firstLine(960, 4320, 6975, tr("　某傭兵育成所にて・・・")),
        secondLine(960, 4800, 6975),
        leftSlot(1320, 840),
        rightSlot(5640, 840),
        panel(240, 3480, 8655, 2055),
        backdrop("Image9", pic::school, 0, 0, 9120, 5640),
        stock(examinerA, "Image4", pic::examinerA),
        stock(examinerB, "Image5", pic::examinerB),
    });
}

// The opening is empty, so the portrait slots are shown only at step 1, together with the first
// spoken line. The first examiner stays on the right until step 8, when the second takes over and
// gives his name.
Script ExamBriefing::makeScript() const
{
    // The rule in step 5, 20 balloons of which 15 must be hit, is plain text: a change to the
    // exam's numbers has to be made here by hand. After step 10 the count reaches 11 and the
    // balloon range follows.
    return {
        .start = keep,
        .opening = {},
        .steps = {
            at(1, say(role::examinerA, tr("昨日の筆記試験、合格おめでとう。"), tr("合格者は皆、なかなかの出来だったようだ。")),
               showLeft(), showRight(), rightGets(examinerA)),
            at(2, say(role::examinerA, tr("これより諸君には、"), tr("実技試験を受けてもらう。"))),
            at(3, say(role::examinerA, tr("この試験に合格した者だけが"), tr("傭兵訓練生になれる。"))),
            at(4, say(role::examinerA, tr("試験のルールは簡単だ。"))),
            at(5, say(role::examinerA, tr("２０個の風船を上げる、"), tr("１５個割ることができれば合格だ。"))),
            at(6, say(role::examinerA, tr("一人ずつ、試験官が試験場まで連れて行く。"), tr("失敗したらその時点で失格だ。"))),
            at(7, say(role::examinerA, tr("諸君の健闘を祈る。"))),
            at(8, say(role::examinerB, tr("本日の試験監督、%1だ。").arg(QString(cast::examinerB)), tr("各自、銃の準備はいいか？")),
               rightGets(examinerB)),
            at(9, say(role::examinerB, tr("では、始めるとしよう。"), tr("言っておくが、落ちた者は即刻退場だ。"))),
            at(10, say(player, tr("はっ！"))),
        },
        .last = 11,
        .exit = to(ScreenId::BalloonRange),
    };
}
// clang-format on

} // namespace game
