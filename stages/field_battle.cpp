// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/field_battle.h"

#include "runtime/twips.h"

#include <array>

namespace game {

using namespace rt;

namespace {
constexpr std::array<int, 6> kLaneLeft = {600, 1920, 3240, 4680, 6120, 7440};
constexpr int kLanes = int(kLaneLeft.size());
constexpr int kEnemyWidth[kLanes] = {420, 420, 420, 420, 435, 435};
constexpr int kEnemyHeight[kLanes] = {765, 810, 810, 810, 810, 810};

constexpr int kForce = 300;        // enemies at the start
constexpr int kLife = 3;
constexpr int kGunStep = 200;      // per arrow key
constexpr int kMuzzle = 360;       // the shot leaves the gun this far right of its left edge
constexpr int kGunTop = 6480;      // the gun's row; shots start here and bullets hit below it
constexpr int kShotStep = 500;     // per tick, up for the player's shot and down for the enemy's
constexpr int kBulletStart = 960;  // an enemy bullet's top when fired
constexpr int kParked = 2000;      // where a spent bullet waits
constexpr int kFieldBottom = 7080; // an enemy bullet below this has left the field
constexpr int kArmyBelow = 280, kArmyAfterKillBelow = 270, kAirBelow = 200;

const char* const kBriefing[] = {
    "さあ、着いたぞ。",
    "じきに戦闘が始まる。",
    "配置につけ！",
    "・・・・・・",
    "来たぞ！",
};

const char* const kHelp = "\u3000\u3000\u3000 \u3000操作\u3000\u3000\u3000\u3000移動\u3000左 ← 右 →発射\u3000\u3000\u3000↑"
                          "\u3000\u3000\u3000                      \u3000\u3000\u3000\u3000\u3000 説明\u3000\u3000\u3000\u3000"
                          "弾が消えるまで弾は１回しか撃てません。\u3000\u3000\u3000\u3000\u3000\u3000\u3000";
} // namespace

Screen::Form FieldBattle::form() const { return {QColor(0xf0, 0xf0, 0xf0), 2355, 1935, 10935, 7050}; }

Layout FieldBattle::layout()
{
    const QColor red = bgr(0x0000FF);
    Layout rows = {
        button(Command1, "Command1", "はい！", 7080, 2160, 1095, 615).font(15.75).click([this] { Command1_Click(); }),
        label(Label15, "Label15", "仲間も応戦", 8760, 2880, 2175, 255).hidden().font(9, true),
        label(Label14, "Label14", "力尽きた・・・", 3240, 3000, 3135, 615).hidden().font(27.75, true).foreColor(red).transparentBack().click([this] { show(ScreenId::GameOver); }),
        label(Label13, "Label13", "敵が降伏しました", 1680, 1320, 5415, 735).hidden().font(36, true).transparentBack(),
        label(Label12, "Label12", "", 8760, 3480, 2175, 255).hidden().font(9, true),
        label(Label11, "Label11", "情報", 8760, 2400, 855, 375).font(18, true),
        label(Label10, "Label10", "", 8760, 3240, 2175, 255).hidden().font(9, true),
        image(Image1, "Image1", "portraits/partner.gif", 1080, 2040, 885, 1065).stretched(),
        image(Image2, "Image2", "field/card.jpg", 1080, 2040, 915, 1155).stretched(),
        label(Label9, "Label9", "", 2400, 2280, 4215, 495).font(20.25).transparentBack(),
        label(Label8, "Label8", "クリックしてください", 2880, 3960, 3495, 495).hidden().font(20.25, true).underline().transparentBack(),
        label(Label7, "Label7", kHelp, 8880, 5040, 2055, 1935).font(12, true).backColor(bgr(0xFFFFFF)),
    };
    for (int k = 0; k < kLanes; ++k)
        rows.push_back(image(yarare, "yarare", k, "field/downed.gif", kLaneLeft[k], k == 0 ? 600 : 720, 495, 855).hidden().stretched());
    rows.insert(rows.end(), {
        label(Label5, "Label5", "スタート", 2880, 2640, 3255, 975).hidden().font(48, true).transparentBack().click([this] { Label5_Click(); }),
        label(Label3, "Label3", "任務終了", 1440, 2400, 6015, 1455).hidden().font(72, true).transparentBack().click([this] { show(ScreenId::ReturnToBase); }),
        label(name1, "name1", "", 8760, 720, 2175, 495).font(20.25, true),
        label(Label2, "Label2", "プレーヤー", 8760, 120, 2055, 495).font(20.25, true),
        label(Label6, "Label6", "人", 10080, 4560, 495, 375).font(20.25, true),
        label(ato, "ato", "", 9240, 4560, 855, 375).font(20.25, true),
        label(Label4, "Label4", "あと", 9360, 3960, 975, 495).font(24, true),
        label(hp, "hp", "", 9600, 1680, 1215, 375).font(20.25, true),
        label(Label1, "Label1", "HP", 8760, 1560, 735, 495).font(24, true),
    });
    for (int k = 0; k < kLanes; ++k)
        rows.push_back(image(ballB, "ballB", k, "", kLaneLeft[k], kBulletStart, 135, 135).hidden().stretched());
    for (int k = 0; k < kLanes; ++k)
        rows.push_back(image(enemy, "enemy", k, "field/enemy.gif", kLaneLeft[k], 720, kEnemyWidth[k], kEnemyHeight[k]).hidden().stretched());
    rows.insert(rows.end(), {
        image(ma_ball, "ma_ball", "field/disc.gif", 11160, 6960, 135, 135).stretched(),
        image(ballA, "ballA", "", 2280, 6360, 135, 135).hidden().stretched(),
        image(i, "i", "field/rifle.gif", 1920, kGunTop, 660, 1140),
        image(back, "back", "field/field.jpg", 0, 0, 8760, 7080).stretched(),
        timer(Timer1, "Timer1", 4000, false).tick([this] { Timer1_Timer(); }),
        timer(Timer2, "Timer2", 100, true).tick([this] { Timer2_Timer(); }),
        timer(Timer3, "Timer3", 100, true).tick([this] { Timer3_Timer(); }),
        timer(Timer4, "Timer4", 500, true).tick([this] { Timer4_Timer(); }),
        timer(Timer5, "Timer5", 1000, false).tick([this] { Timer5_Timer(); }),
    });
    return rows;
}

void FieldBattle::onLoad()
{
    run().checkpoint = Checkpoint::FieldBattle;
    random().reseed();
    lane = random().draw(kLanes);
    surrender = random().draw(30) + 3;
    ballA->setPicture(ma_ball->picture());
    remain = kForce;
    life = kLife;
    ato->setCaption(QString::number(remain));
    hp->setCaption(QString::number(life));
    name1->setCaption(run().playerName);
    rate = 1;
    step = 0;
    Label9->setCaption(kBriefing[0]);
}

void FieldBattle::Command1_Click()
{
    step += 1;
    if (step >= 1 && step <= 4) {
        Label9->setCaption(kBriefing[step]);
    } else if (step == 5) {
        Image1->setVisible(false);
        Image2->setVisible(false);
        Command1->setVisible(false); // from now on the keys reach the screen
        Label9->setVisible(false);
        Label5->setVisible(true);
        Label8->setVisible(true);
    }
}

void FieldBattle::Label5_Click()
{
    Label8->setVisible(false);
    Label5->setVisible(false);
    Timer1->setEnabled(true);
    Timer5->setEnabled(true);
    Label15->setVisible(true);
}

// The gun has no bounds; one bullet only, so a shot while it flies starts it again from the gun.
void FieldBattle::onKeyDown(int keyCode, int)
{
    switch (keyCode) {
    case KeyLeft: i->setLeft(i->left() - kGunStep); break;
    case KeyRight: i->setLeft(i->left() + kGunStep); break;
    case KeyUp:
        ballA->move(i->left() + kMuzzle, kGunTop);
        flying = 1;
        break;
    default: break;
    }
}

// Enemy cycle: four seconds out, firing one bullet as he shows, then four seconds away.
void FieldBattle::Timer1_Timer()
{
    if (showing == 0) {
        enemy[lane]->setVisible(true);
        showing = 1;
        falling = 1;
        ballB[lane]->move(kLaneLeft[lane], kBulletStart);
    } else {
        enemy[lane]->setVisible(false);
        showing = 0;
        lane = random().draw(kLanes);
    }
}

// The player's bullet, and the surrender test.
void FieldBattle::Timer2_Timer()
{
    if (flying == 1) {
        ballA->setVisible(true);
        ballA->setTop(ballA->top() - kShotStep);
    }
    if (ballA->top() < 0) {
        ballA->setVisible(false);
        ballA->setTop(kParked);
        flying = 0;
    }
    Image* e = enemy[lane];
    // The whole shot must lie strictly within the enemy's width, anywhere above his bottom edge.
    if (e->visible() && e->top() + e->height() > ballA->top() && ballA->left() > e->left()
        && e->left() + e->width() > ballA->left() + ballA->width()) {
        e->setVisible(false);
        yarare[lane]->setVisible(true);
        downed = 1;
        ballA->setVisible(false);
        ballA->setTop(kParked);
        flying = 0;
        remain -= 1;
        ato->setCaption(QString::number(remain));
        run().fieldBattle.kills += 1;
        if (remain < kArmyAfterKillBelow)
            army = 1;
        if (remain < kAirBelow)
            air = 1;
    }
    if (remain <= surrender)
        surrendered();
}

// The enemy's bullet, and the fall test.
void FieldBattle::Timer3_Timer()
{
    Image* b = ballB[lane];
    if (falling == 1) {
        b->setPicture(ma_ball->picture());
        b->setVisible(true);
        b->setTop(b->top() + kShotStep);
    }
    if (b->top() > kFieldBottom) {
        b->setVisible(false);
        b->setTop(kParked);
        falling = 0;
    }
    // A hit needs the whole bullet strictly within the gun's width, at the gun's row.
    if (b->top() + b->height() > kGunTop && b->left() > i->left() && i->left() + i->width() > b->left() + b->width()) {
        b->setVisible(false);
        life -= 1;
        hp->setCaption(QString::number(life));
        b->setTop(kParked);
        falling = 0;
        run().fieldBattle.hits += 1;
    }
    if (life <= 0)
        fallen();
}

// Downed figures: the first kill of a run blinks on once; later ones go at the next tick.
void FieldBattle::Timer4_Timer()
{
    if (downed != 1)
        return;
    if (blink == 0) {
        yarare[lane]->setVisible(true);
        blink = 1;
    } else {
        yarare[lane]->setVisible(false);
        downed = 0;
    }
}

// The allies' support: one enemy a second, two once the army joins in, three with the air attack.
void FieldBattle::Timer5_Timer()
{
    if (army == 1) {
        Label10->setCaption("国衛軍の攻撃が始まった");
        Label10->setVisible(true);
        rate = 2;
        army = 0;
        if (Label12->visible())
            air = 1;
    }
    if (air == 1) {
        Label12->setCaption("空からの攻撃が始まった");
        Label12->setVisible(true);
        rate = 3;
        air = 0;
    }
    remain -= rate;
    ato->setCaption(QString::number(remain));
    if (remain < kArmyBelow)
        army = 1;
}

void FieldBattle::stopTimers()
{
    for (Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5})
        t->setEnabled(false);
}

void FieldBattle::surrendered()
{
    Label13->setVisible(true);
    Label3->setVisible(true);
    Label8->setVisible(true);
    stopTimers();
}

void FieldBattle::fallen()
{
    stopTimers();
    Label14->setVisible(true);
    Label8->setVisible(true);
}

} // namespace game
