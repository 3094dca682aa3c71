// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/assessment.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The school backdrop, 9360 by 6120, is slightly taller than this 9360 by 6105 form, so it covers
// the form to its edges.
rt::Screen::Form Assessment::form() const { return {backColour(), 2880, 2295, 9360, 6105}; }

// clang-format off
rt::Layout Assessment::layout()
{
    // Only the school starts visible; step 10 of the script swaps it for the meeting room. Each
    // picture the script refers to is bound here to a member, beside its control name, and the
    // script works through that member.
    return withFaces({
        okButton("command1", 7920, 4320),
        speakerLabel(600, 4200),
        firstLine(840, 4800, 7935, tr("　帰還")),
        secondLine(840, 5280, 7935),
        leftSlot(1680, 960),
        rightSlot(6600, 960),
        panel(120, 3960, 9180, 2130),
        backdrop(school, "Image9", pic::school, 0, 0, 9360, 6120),
        backdrop(meetingRoom, "Image12", pic::meetingRoom, 0, 0, 9375, 6135).hidden(),
        stock(principal, "Image10", pic::examinerA),
        stock(coach, "Image5", pic::coach),
        stock(instructor, "Image4", pic::instructor),
    });
}
// clang-format on

// clang-format off
Script Assessment::makeScript() const
{
    // A portrait stays until another rightGets replaces it, so step 8 needs none: the coach is
    // still there from step 6. Steps 11 to 13 are one sentence cut in three, and their order
    // matters. The lambdas read the figures from the run they are handed: with 40 kills and 7
    // hits, 40 goes before the text of step 12 and 7 before that of step 13. The exit asks the run
    // for its ending in the same way, so it must agree with comesNext().
    const QString onizuka = cast::coach;
    return {
        .start = keep,
        .opening = {},
        .steps = {
            at(1, say(onizuka, tr("ただいま戻りました。")), showRight(), rightGets(coach)),
            at(2, say(role::instructorA, tr("ご苦労だった。"), tr("先ほど共和国から連絡があった。")), rightGets(instructor)),
            at(3, say(role::instructorA, tr("深く感謝している、"), tr("とのことだ。"))),
            at(4, say(onizuka, tr("教官。")), rightGets(coach)),
            at(5, say(role::instructorA, tr("何だ？")), rightGets(instructor)),
            at(6, say(onizuka, tr("彼を正規傭兵に推薦します。")), rightGets(coach)),
            at(7, say(player, tr("えっ？")), showLeft()),
            at(8, say(onizuka, tr("彼なら必ずやれます。"))),
            at(9, say(role::instructorA, tr("そうか。"), tr("では、適性会議を開くとしよう。")), rightGets(instructor)),
            at(10, say(role::principal, tr("これより適性会議を始める。"), tr("候補者とその成績を述べよ。")),
               background(school, meetingRoom), hideLeft(), rightGets(principal)),
            at(11, say(role::instructorA, player, tr("はこれまでの訓練において敵を…")), rightGets(instructor)),
            at(12, say(role::instructorA, count([](const Run& r) { return r.withDuel.kills; }), tr("倒し、"))),
            at(13, say(role::instructorA, count([](const Run& r) { return r.withDuel.hits; }),
                       tr("回ダメージを受けました"))),
        },
        .last = 14,
        .exit = {[](const Run& r) { return r.ending(); }},
    };
}
// clang-format on

} // namespace game
