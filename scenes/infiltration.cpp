// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenes/infiltration.h"

namespace game {

using namespace scene;

namespace {
namespace role = cast::role;
} // namespace

// The client area is 9180 by 6120 twips. The backdrops in layout() are 9240 wide and 6120 high, so
// they reach past the right edge and leave no strip of back colour.
rt::Screen::Form Infiltration::form() const { return {backColour(), 3585, 2820, 9180, 6120}; }

// clang-format off
rt::Layout Infiltration::layout()
{
    // Earlier rows lie over later ones, so the backdrops come after the panel and text. The
    // courtyard covers the office, which is visible from the start, and the alley stays hidden
    // until step 11 swaps it in. Step 40 then hides the alley, and the office is what remains. The
    // caption given to firstLine() stands on the panel before the first click, and onLoad()
    // records it as the first line of the backlog.
    return withFaces({
        okButton("Command1", 7320, 3960),
        speakerLabel(1200, 3960),
        firstLine(1200, 4560, 6975, tr("　敵の施設前")),
        secondLine(1200, 5040, 6975),
        leftSlot(1440, 1080),
        rightSlot(6480, 1080),
        panel(480, 3720, 8220, 2130),
        backdrop(courtyard, "Image9", pic::courtyard, 0, 0, 9240, 6120),
        backdrop(alley, "Image13", pic::alley, 0, 0, 9240, 6120).hidden(),
        backdrop(office, "Image12", pic::office, 0, 0, 9240, 6120),
        stock(eliteGuard, "Image4", pic::eliteGuard),
        stock(coach, "Image5", pic::coach),
        stock(classmate, "Image10", pic::friend_),
        stock(boss, "Image11", pic::boss),
    });
}

// Loading sets step to 1, so the first OK plays step 2. Steps run without a gap up to 44, and the
// click that makes 45 leaves for the duel. The slots keep their state between steps: step 11 hides
// the right slot, step 31 gives it the guard and shows it, and step 33 can swap in the classmate
// without showRight(). Step 40 copies the boss while the slot is still hidden from step 39, so
// that he appears with his first words at step 41.
Script Infiltration::makeScript() const
{
    // These names become plain strings when the script is built, and stay so until script() builds
    // it again for another language. The player's name works differently: `player` is passed as a
    // Text, as in the first line of step 33, and is read from the run when that step plays.
    const QString onizuka = cast::coach;
    const QString sugiyama = cast::friendFamily; // his label out here
    const QString kenta = cast::friendGiven;     // what the player calls him
    return {
        .start = 1,
        .opening = {},
        .steps = {
            at(2, say(onizuka, tr("ここからは別行動だ。")), showLeft(), rightGets(coach), showRight()),
            at(3, say(player, tr("了解！"))),
            at(4, say(onizuka, tr("危ないと思ったら、すぐに逃げろ。"))),
            at(5, say(onizuka, tr("何かあったら"), tr("すぐに連絡しろ。"))),
            at(6, say(player, tr("でも、無線機を持っていません。"))),
            at(7, say(onizuka, tr("なら、これを使え。"))),
            at(8, narrate(tr("小型無線機を手に入れた！"))),
            at(9, say(onizuka, tr("お前はあっちへ行け。"))),
            at(10, say(player, tr("了解！"))),
            at(11, narrate(tr("　・・・")), hideRight(), background(courtyard, alley)),
            at(12, say(player, tr("（人の気配がする・・・）"))),
            at(13, narrate(tr("（この部屋か・・・？）"), tr("（ん？）"))),
            at(14, say(role::unknown, tr("Some mercenaries have broken in."), tr("（傭兵が何人か侵入しました）"))),
            at(15, say(player, tr("（英語・・・？）"))),
            at(16, say(role::unknown, tr("One of them is heading this way."), tr("（そのうちの一人がこちらへ向かっています）"))),
            at(17, say(role::bossUnsure, tr("Then I'll hide in here."), tr("（では、私はここに隠れていよう）"))),
            at(18, say(player, tr("（ここにボスが・・・？）"))),
            at(19, say(player, tr("%1さん、ボスの居場所がわかりました。").arg(onizuka), tr("Ｂ棟の３０２号室です。"))),
            at(20, say(onizuka, tr("よくやった！"), tr("一人で行けるか？"))),
            at(21, say(player, tr("えっ、一人でですか？"))),
            at(22, say(onizuka, tr("一番近い仲間でも、建物一つ向こうだ。"), tr("お前の近くには誰もいない。"))),
            at(23, say(player, tr("（仕方ない・・・）"), tr("では、行きます。"))),
            at(24, say(onizuka, tr("よし、健闘を祈る。"), tr("ブツッ（無線の切れる音）")), sound(audio::Sound::RadioCut)),
            at(25, say(player, tr("（一人でやれるだろうか・・・）"), tr("（英語も話せないのに・・・）"))),
            at(26, narrate(tr("（とにかく、ボスは奥の部屋だ）"), tr("（まずは護衛を片付けよう）"))),
            at(27, narrate(tr("ドガッ！（ドアを蹴破る音）")), sound(audio::Sound::DoorKicked)),
            at(28, narrate(tr("　ダダダダダダダッ！！")), sound(audio::Sound::GunfireBurst)),
            at(29, say(role::guards, tr("Argh!  Ugh!  Gaah!"), tr("（うわっ！）（ぐはっ！）（ぎゃあっ！）"))),
            at(30, say(player, tr("ふう・・・"))),
            at(31, say(role::eliteGuard, tr("Freeze!"), tr("（動くな！）")), rightGets(eliteGuard), showRight()),
            at(32, narrate(tr("パーン！"), tr("ぐあっ・・・！（ドサッ）")), sound(audio::Sound::Gunshot)),
            at(33, say(sugiyama, player, tr("大丈夫か？")), rightGets(classmate)),
            at(34, say(player, tr("あっ、"), tr("%1！　お前も来てたのか。").arg(kenta))),
            at(35, say(sugiyama, tr("たまたま通りかかっただけさ。"))),
            at(36, say(player, tr("借りができたな。"))),
            at(37, say(sugiyama, tr("いいってことよ。"), tr("じゃ、俺は行くぜ。"))),
            at(38, say(player, tr("ああ。"))),
            at(39, narrate(tr("（この扉の向こうにボスが・・・）"), tr("（よし、行くぞ）")), hideRight()),
            at(40, say(player, tr("いるのはわかっている。"), tr("出てこい！")), background(alley, office), rightGets(boss)),
            at(41, say(role::boss, tr("Who are you?"), tr("（何者だ？）")), showRight()),
            at(42, say(player, tr("ﾏｲ ﾈｲﾑ ｲｽﾞ･･･"))),
            at(43, narrate(tr("バキューン！"), tr("※銃を撃った音")), sound(audio::Sound::Gunshot)),
            at(44, say(player, tr("うわっ！"), tr("反撃だ！"))),
        },
        .last = 45,
        .exit = to(ScreenId::BossDuel),
    };
}
// clang-format on

} // namespace game
