// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/boss_duel.h"

#include <array>

namespace game {

using namespace rt;

namespace {

QString ideographicSpaces(int n) { return QString(n, QChar(0x3000)); }

// The rule and the key table, laid out by runs of ideographic spaces.
QString helpText()
{
    const QString sp = QStringLiteral(" ");
    return ideographicSpaces(11) + sp + "操作説明" + sp + sp + sp + ideographicSpaces(10)
        + "ボスが行動を起こす前に右側に文字が表示されます。その表示にあわせて、それに相当するキーを押してください。"
          "入力ミスや押し忘れはダメージになります。"
        + ideographicSpaces(75) + sp + ideographicSpaces(4) + sp + ideographicSpaces(2) + "操作" + ideographicSpaces(14)
        + "左だ！" + ideographicSpaces(1) + "←キー" + ideographicSpaces(5) + "右だ！" + ideographicSpaces(1) + "→キー"
        + ideographicSpaces(4) + "下だ！" + ideographicSpaces(1) + "↓キー" + ideographicSpaces(5) + "撃て！"
        + ideographicSpaces(1) + "↑キー";
}

// The four prompts: the word, the key that answers it, and for a dodge where the room and the boss jump.
struct Prompt {
    const char* word;
    int key;
    int dx, dy;
};
constexpr int kShoot = 3;
const std::array<Prompt, 4> kPrompts = {{
    {"右だ！", KeyRight, -300, 0},
    {"左だ！", KeyLeft, 300, 0},
    {"下だ！", KeyDown, 0, 300},
    {"撃て！", KeyUp, 0, 0},
}};

constexpr int kSteps = 11; // HP steps of either side

// Where the room and the boss stand between dodges.
constexpr int kRoomLeft = -600, kRoomTop = -600, kBossLeft = 3960, kBossTop = 1320;

bool isArrow(int keyCode) { return keyCode >= KeyLeft && keyCode <= KeyDown; }

QString hpPicture(int k) { return QStringLiteral("duel/hp%1.gif").arg(k, 2, 10, QLatin1Char('0')); }

} // namespace

Screen::Form BossDuel::form() const { return {QColor(0xf0, 0xf0, 0xf0), 3765, 2295, 8910, 6570}; }

Layout BossDuel::layout()
{
    const QColor red(255, 0, 0);
    Layout rows = {
        button(Command3, "Command3", "OK", 6600, 1560, 735, 615).hidden().font(18, true).click([this] {
            run().checkpoint = Checkpoint::Endgame;
            show(ScreenId::GameOver);
        }),
        button(Command1, "Command1", "スタート", 2640, 4680, 3735, 735).font(36, true).click([this] { Command1_Click(); }),
        button(Command2, "Command2", "Win", 2520, 2280, 3735, 1455).hidden().font(36, true).click([this] { show(ScreenId::Escape); }),
        timer(Timer1, "Timer1", 500, false).tick([this] { Timer1_Timer(); }),
        label(Label5, "Label5", helpText(), 2280, 2280, 4335, 3255).font(11.25).backColor(Qt::white),
        label(Label4, "Label4", "力尽きた…", 2880, 1440, 3615, 735).hidden().font(36, true).foreColor(QColor(64, 0, 0))
            .transparentBack(),
    };
    // HP bar pictures 11 down to 0, parked below the client area in two columns of six.
    const int stockTops[] = {6480, 6840, 7200, 7560, 7920, 8280};
    for (int k = kSteps; k >= 0; --k)
        rows.push_back(image(hp_m, "hp_m", k, hpPicture(k), k >= 6 ? 6480 : 0, stockTops[k % 6], 6615, 555));
    rows.insert(rows.end(), {
        label(Label3, "Label3", "BOSS", 360, 720, 1695, 495).font(20.25, true).foreColor(red).transparentBack(),
        label(Label2, "Label2", "NAME", 6840, 720, 1935, 495).font(20.25, true).foreColor(red).transparentBack(),
        image(hp2, "hp2", "", 4680, 120, 4095, 495).stretched(),
        image(hp1, "hp1", "", 120, 120, 4095, 495).stretched(),
        image(boss, "boss", 0, "portraits/boss.gif", kBossLeft, kBossTop, 885, 1095),
        label(Label1, "Label1", "", 6000, 2640, 2895, 975).hidden().font(48).foreColor(red).transparentBack(),
        image(Image1, "Image1", "duel/bubble.gif", 5640, 2400, 3255, 1695).stretched(),
        image(BKI, "BKI", "scenes/office.jpg", kRoomLeft, kRoomTop, 9960, 7200).stretched(),
    });
    return rows;
}

void BossDuel::onLoad()
{
    random().reseed();
    hp1->setPicture(hp_m[0]->picture());
    hp2->setPicture(hp_m[0]->picture());
    Label2->setCaption(run().playerName);
    waiting = 0;
    run().withDuel = run().withGunfight;
    bossdmg = 0;
    mydmg = 0;
}

void BossDuel::Command1_Click()
{
    Timer1->setEnabled(true);
    Command1->setVisible(false);
    Label5->setVisible(false);
}

void BossDuel::Timer1_Timer()
{
    if (waiting == 1) { // the word went by without a key
        run().withDuel.hits += 1;
        if (mydmg < kSteps)
            mydmg += 1;
        hp2->setPicture(hp_m[mydmg]->picture());
        waiting = 0;
    }
    BKI->move(kRoomLeft, kRoomTop);
    boss[0]->move(kBossLeft, kBossTop);
    if (showing == 0) {
        prompt = random().draw(4);
        Label1->setCaption(QString::fromUtf8(kPrompts[prompt].word));
        Label1->setVisible(true);
        waiting = 1;
        showing = 1;
    } else {
        Label1->setVisible(false);
        Label1->setCaption(QString());
        showing = 0;
    }
    if (mydmg == kSteps) { // the loss goes before a win on the same tick
        Timer1->setEnabled(false);
        Label4->setVisible(true);
        Command3->setVisible(true);
    } else if (bossdmg == kSteps) {
        Timer1->setEnabled(false);
        Command2->setVisible(true);
    }
}

void BossDuel::dodge(int dx, int dy)
{
    BKI->move(BKI->left() + dx, BKI->top() + dy);
    boss[0]->move(boss[0]->left() + dx, boss[0]->top() + dy);
}

// Every key while a word is shown is an answer; more than one per word all count.
void BossDuel::onKeyDown(int keyCode, int)
{
    if (!Label1->visible())
        return;
    const Prompt& p = kPrompts[prompt];
    if (keyCode == p.key) {
        if (prompt == kShoot) {
            if (bossdmg < kSteps) {
                bossdmg += 1;
                hp1->setPicture(hp_m[bossdmg]->picture());
            }
            run().withDuel.kills += 1;
        } else {
            dodge(p.dx, p.dy);
        }
    } else if (isArrow(keyCode)) {
        if (mydmg < kSteps) {
            mydmg += 1;
            hp2->setPicture(hp_m[mydmg]->picture());
        }
        run().withDuel.hits += 1;
    }
    waiting = 0;
}

} // namespace game
