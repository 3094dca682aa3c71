// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/exam_failed.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The backdrop, 9255 by 5775, reaches past this 9225 by 5730 form on the right and at the bottom.
rt::Screen::Form ExamFailed::form() const { return {backColour(), 3330, 2325, 9225, 5730}; }

// clang-format off
rt::Layout ExamFailed::layout()
{
    // Control names belong to one scene only: Image9 is the meeting room here but the school in
    // ExamPassed.
    return withFaces({
        okButton("command1", 7200, 3840),
        speakerLabel(1080, 3840),
        firstLine(1320, 4320, 6975, tr("　結果発表")),
        secondLine(1320, 4800, 6975),
        leftSlot(1680, 1080),
        rightSlot(6000, 1080),
        panel(360, 3600, 8535, 2055),
        backdrop("Image9", pic::meetingRoom, 0, 0, 9255, 5775),
        stock(examinerA, "Image4", pic::examinerA),
    });
}

// The examiner is the only one given to the right slot, so his picture is set once, at step 1, and
// stays through the player's replies. Step 5 is the final line; at 6 the scene leaves for
// GameOver.
Script ExamFailed::makeScript() const
{
    return {
        .start = keep,
        .opening = {},
        .steps = {
            at(1, say(role::examinerA, tr("残念だが、君は失格だ。")), showLeft(), showRight(), rightGets(examinerA)),
            at(2, say(player, tr("そんな・・・"))),
            at(3, say(role::examinerA, tr("君には戦いのセンスがない。"))),
            at(4, say(role::examinerA, tr("別の仕事を探すことだな。"))),
            at(5, say(player, tr("・・・・・・"))),
        },
        .last = 6,
        .exit = to(ScreenId::GameOver),
    };
}
// clang-format on

} // namespace game
