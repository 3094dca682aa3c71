// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/return_to_base.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The client area is 9375 by 6120 twips. The stock pictures in layout() are placed by these
// numbers, so a larger window would bring them into view.
rt::Screen::Form ReturnToBase::form() const { return {backColour(), 3240, 2655, 9375, 6120}; }

// clang-format off
rt::Layout ReturnToBase::layout()
{
    // stock() hides its row, and shown(true) undoes that here, so position alone keeps these
    // pictures out of sight: left 9480 is past the width of 9375, and top 6240 is past the height
    // of 6120. Both backdrops start visible; the script's opening hides the dormitory.
    return withFaces({
        okButton("command1", 7920, 4200),
        speakerLabel(600, 4200),
        firstLine(840, 4800, 7935, tr("　帰還")),
        secondLine(840, 5280, 7935),
        leftSlot(1680, 960),
        rightSlot(6600, 960),
        panel(120, 3960, 9180, 2130),
        backdrop(school, "Image9", pic::school, 0, 0, 9375, 6135),
        backdrop(dormitory, "Image10", pic::dormitory, 0, 0, 9360, 6120),
        stock(instructor, "Image4", pic::instructor, 9480, 0).shown(true), // right of the client area
        stock(partner, "Image5", pic::partner, 9480, 1200).shown(true),
        stock(classmate, "Image11", pic::friend_, 6600, 6240).shown(true), // below the client area
    });
}

// With start at 0 the first OK plays step 1, and the click after step 17 makes 18 and leaves. The
// two men share the right slot, so each change of speaker up to step 9 needs its own rightGets(),
// while steps 6 to 8 keep the partner's picture. The player's slot stays hidden until step 4. Step
// 11 changes background and portrait together, and the classmate then stays to the end.
Script ReturnToBase::makeScript() const
{
    const QString kuroda = cast::partner;
    const QString kenta = cast::friendGiven;
    return {
        .start = 0,
        .opening = {hideBackdrop(dormitory)},
        .steps = {
            at(1, say(kuroda, tr("ただいま戻りました。")), showRight(), rightGets(partner)),
            at(2, say(role::instructorA, tr("うまくいったようだな。")), rightGets(instructor)),
            at(3, say(kuroda, tr("報告はこいつから聞いてください。"), tr("俺はこれで失礼します。")), rightGets(partner)),
            at(4, say(role::instructorA, tr("ご苦労だった。")), rightGets(instructor), showLeft()),
            at(5, say(kuroda, tr("これ、俺の電話番号だ。"), tr("任務中以外なら、いつでもかけてこい。")), rightGets(partner)),
            at(6, say(player, tr("ありがとうございます。"))),
            at(7, say(kuroda, tr("じゃあな。"))),
            at(8, narrate(tr("%1の電話番号を手に入れた。").arg(kuroda))),
            at(9, say(role::instructorA, tr("報告書を書いて提出しろ。"), tr("明日の朝までに仕上げておけ。")), rightGets(instructor)),
            at(10, say(player, tr("はっ！"))),
            at(11, say(kenta, tr("おっ、おかえり。"), tr("本番はどうだった？")), background(school, dormitory), rightGets(classmate)),
            at(12, say(player, tr("聞いてくれよ。"), tr("すごかったんだって。"))),
            at(13, narrate(tr("それから二人は、互いの任務について"), tr("長いこと語り合った。"))),
            at(14, say(kenta, tr("明日からまた厳しい訓練だな。"))),
            at(15, say(player, tr("ああ・・・"), tr("ま、一流の戦士になるためだ、頑張ろうぜ。"))),
            at(16, narrate(tr("こうして二人は、楽しい訓練生活を送った。"))),
            at(17, narrate(tr("・・・次の任務までは。"))),
        },
        .last = 18,
        .exit = to(ScreenId::SecondBriefing),
    };
}
// clang-format on

} // namespace game
