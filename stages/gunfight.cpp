// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/gunfight.h"

#include "scenes/cast.h"

#include <array>

namespace game {

using namespace rt;

namespace {

const QString kCoach = QString::fromUtf8(cast::coach);
const QString kFirstLine = QStringLiteral("よし、着いたぞ。");

QString ideographicSpaces(int n) { return QString(n, QChar(0x3000)); }

// The controls and the task, laid out by runs of ideographic spaces.
QString helpText()
{
    const QString sp = QStringLiteral(" ");
    return ideographicSpaces(4) + sp + "操作方法" + ideographicSpaces(3) + "標的あわせ" + ideographicSpaces(2) + "マウス"
        + ideographicSpaces(3) + "発射" + ideographicSpaces(3) + "左クリック" + ideographicSpaces(2) + "回避"
        + ideographicSpaces(5) + sp + "↓" + ideographicSpaces(22) + "説明" + ideographicSpaces(5)
        + "敵の攻撃を回避しながら、敵を倒してください。";
}

// Where a fresh enemy comes up, and his size there.
constexpr int kEnemyLeft = 3240, kEnemyTop = 3240, kEnemyWidth = 540, kEnemyHeight = 1650;
// The rock, lowered and raised.
constexpr int kRockLeft = 1800, kRockDown = 5040, kRockUp = 1560;

// The bullet's flight per Timer2 tick, the line past which it hits a standing player, and the line below
// which a duck lets it pass.
constexpr int kBulletFall = 500, kHitLine = 6000, kDodgeLine = 3000;

constexpr int kLives = 10;

// One leg of the weave between the covers: a move and a growth per tick, a fire test on the enemy's Left,
// and the turn at the side he heads for.
enum class Fire { None, LeftAbove, LeftBelow };
enum class Side { Right, Left };
struct Leg {
    int dx, dy, dw, dh;
    Fire fire;
    int fireLine;
    Side turn;
    int hides; // cover hidden first: 2 (Image2), 3 (Image3) or 0
};

// Legs 1 to 9 of the route.
const std::array<Leg, 9> kLegs = {{
    {200, 0, 5, 5, Fire::None, 0, Side::Right, 0},
    {-200, 10, 0, 5, Fire::LeftAbove, 3480, Side::Left, 0},
    {200, 0, 5, 5, Fire::LeftBelow, 3480, Side::Right, 0},
    {-200, 10, 0, 5, Fire::None, 0, Side::Left, 0},
    {200, 0, 5, 5, Fire::LeftBelow, 3360, Side::Right, 0},
    {-200, 10, 0, 7, Fire::LeftAbove, 3360, Side::Left, 2},
    {200, 0, 5, 7, Fire::None, 0, Side::Right, 0},
    {-200, 10, 0, 7, Fire::LeftAbove, 3360, Side::Left, 3},
    {200, 0, 5, 7, Fire::None, 0, Side::Right, 0},
}};

} // namespace

Screen::Form Gunfight::form() const { return {QColor(0xf0, 0xf0, 0xf0), 2880, 3000, 10110, 5385}; }

Layout Gunfight::layout()
{
    const QColor white = Qt::white;
    return {
        button(Command2, "Command2", "OK", 6360, 1680, 615, 375).font(14.25, true).click([this] { Command2_Click(); }),
        button(Command3, "Command3", "OK", 6360, 1680, 615, 375).hidden().font(14.25, true).click([this] { Command3_Click(); }),
        button(Command1, "Command1", "スタート", 2400, 2160, 2775, 1215).hidden().font(36, true).click([this] { Command1_Click(); }),
        timer(Timer2, "Timer2", 150, true).tick([this] { Timer2_Timer(); }),
        timer(Timer1, "Timer1", 100, false).tick([this] { Timer1_Timer(); }),
        label(Label11, "Label11", kCoach, 1320, 1200, 855, 375).font(18, true).backColor(white),
        image(Image10, "Image10", "portraits/coach.gif", 240, 1200, 885, 1125),
        image(Image12, "Image12", "portraits/major.gif", 240, 1200, 855, 1095).hidden().stretched(),
        image(Image11, "Image11", "portraits/soldier.gif", 240, 1200, 855, 1095).hidden().stretched(),
        label(Label8, "Label8", kFirstLine, 1320, 1680, 4935, 375).font(14.25, true).backColor(white),
        image(Image9, "Image9", "gunfight/rock.gif", 1800, 5040, 4500, 5250),
        image(Image8, "Image8", "gunfight/bullet.gif", 3240, 3240, 135, 135).hidden().stretched(),
        label(Label7, "Label7", "0", 8040, 2520, 975, 495).font(24, true),
        label(Label6, "Label6", "倒した数", 7560, 1920, 1935, 495).font(24, true),
        label(Label5, "Label5", "", 7320, 480, 2655, 495).font(24, true),
        label(Label4, "Label4", "プレーヤー", 7440, 0, 2055, 375).font(20.25, true),
        label(Label3, "Label3", "10", 8160, 1200, 1695, 495).font(24, true),
        label(Label2, "Label2", "HP", 7440, 1200, 615, 495).font(24, true),
        label(Label1, "Label1", helpText(), 7440, 3360, 2415, 1935).font(12).backColor(white),
        image(Image3, "Image3", "gunfight/cover_right.jpg", 3960, 0, 3180, 5385),
        image(Image2, "Image2", "gunfight/cover_left.jpg", 0, 0, 2910, 5400),
        image(Image4, "Image4", "gunfight/cover_middle.jpg", 2040, 3120, 2985, 2325),
        image(Image6, "Image6", "gunfight/enemy_hit.gif", 1080, 5640, 540, 1650),
        image(Image5, "Image5", "gunfight/enemy.gif", 480, 5640, 540, 1650),
        image(Image7, "Image7", "", kEnemyLeft, kEnemyTop, kEnemyWidth, kEnemyHeight).hidden().stretched()
            .click([this] { Image7_Click(); }),
        image(Image1, "Image1", "gunfight/forest.jpg", 0, 0, 7200, 5400),
    };
}

void Gunfight::onLoad()
{
    step = 0;
    run().checkpoint = Checkpoint::Gunfight;
    Image7->setPicture(Image5->picture());
    leg = 0;
    life = kLives;
    kills = 0;
    Label3->setCaption(QString::number(life));
    Label7->setCaption(QString::number(kills));
    Label5->setCaption(run().playerName);
    run().withGunfight = run().fieldBattle; // a retry starts again from the field battle's totals
    random().reseed();
    target = random().draw(10) + 15;
    Label8->setCaption(kFirstLine);
}

// --- The intro talk

void Gunfight::speaker(const QString& name, Image* portrait)
{
    Label11->setCaption(name);
    for (Image* p : {Image10, Image11, Image12})
        if (p != portrait)
            p->setVisible(false);
    portrait->setVisible(true);
}

void Gunfight::Command2_Click()
{
    step += 1;
    switch (step) {
    case 1: Label8->setCaption("目標はこの森の向こうだ。"); break;
    case 2: Label8->setCaption("では、行くぞ。"); break;
    case 3:
        speaker("兵士", Image11);
        Label8->setCaption("誰か来てくれ！敵襲だ！");
        break;
    case 4:
        speaker(kCoach, Image10);
        Label8->setCaption("今の声は森の中からだ。");
        break;
    case 5:
        speaker("少佐", Image12);
        Label8->setCaption("そこの二人！");
        break;
    case 6: Label8->setCaption("お前たちが爆破班か？"); break;
    case 7:
        speaker(kCoach, Image10);
        Label8->setCaption("いえ、我々は支援班です。");
        break;
    case 8:
        speaker("少佐", Image12);
        Label8->setCaption("ぐずぐずするな、さっさと行け！");
        break;
    case 9:
        speaker(kCoach, Image10);
        Label8->setCaption("了解！");
        break;
    case 10: Label8->setCaption("敵がどこから来るかわからん。"); break;
    case 11: Label8->setCaption("操作方法と説明を読んで"); break;
    case 12: Label8->setCaption("テンキーの↓を"); break;
    case 13: Label8->setCaption("すぐに押せるようにしておけ"); break;
    case 14: Label8->setCaption("押せば敵の弾を回避できる"); break;
    case 15: Label8->setCaption("行くぞ！"); break;
    case 16:
        Label8->setVisible(false);
        Command2->setVisible(false);
        Image10->setVisible(false);
        Label11->setVisible(false);
        Command1->setVisible(true);
        break;
    case 17: show(ScreenId::Infiltration); break;
    default: break;
    }
}

void Gunfight::Command1_Click()
{
    Command1->setVisible(false);
    Timer1->setEnabled(true);
}

void Gunfight::Command3_Click() { show(ScreenId::GameOver); }

// --- The enemy's route

void Gunfight::Timer1_Timer()
{
    // Each block runs only on its own leg; a block that ends its leg lets the next one run in the same tick.
    if (leg == 0)
        routeStart();
    for (int n = 1; n <= int(kLegs.size()); ++n)
        if (leg == n)
            routeLeg(n);
    if (leg == 10)
        routeEnd();
}

// The enemy moves on; the bullet rides along unless it is falling.
void Gunfight::moveEnemy(int dx, int dy)
{
    Image7->move(Image7->left() + dx, Image7->top() + dy);
    if (falling != 1)
        Image8->move(Image8->left() + dx, Image8->top() + dy);
}

void Gunfight::fire()
{
    if (falling != 1)
        falling = 1;
}

// Leg 0: up from behind the rise of the path.
void Gunfight::routeStart()
{
    if (respawn == 1) {
        Image7->move(kEnemyLeft, kEnemyTop);
        Image7->resize(kEnemyWidth, kEnemyHeight);
        Image7->setPicture(Image5->picture());
        Image2->setVisible(true);
        Image3->setVisible(true);
        Image4->setVisible(true);
        respawn = 0;
    }
    Image7->setVisible(true);
    Image7->move(Image7->left() + 20, Image7->top() - 300);
    Image8->move(Image8->left() + 20, Image8->top() - 300); // also while it falls
    if (Image7->left() > 3480)
        fire();
    if (Image4->top() > Image7->top() + Image7->height()) {
        moveEnemy(75, 0);
        leg = 1;
    }
}

// Legs 1 to 9: across the path and back, a little lower and larger each time.
void Gunfight::routeLeg(int n)
{
    const Leg& l = kLegs[n - 1];
    if (l.hides == 2)
        Image2->setVisible(false);
    else if (l.hides == 3)
        Image3->setVisible(false);
    moveEnemy(l.dx, l.dy);
    Image7->resize(Image7->width() + l.dw, Image7->height() + l.dh);
    if ((l.fire == Fire::LeftAbove && Image7->left() > l.fireLine)
        || (l.fire == Fire::LeftBelow && Image7->left() < l.fireLine))
        fire();
    if (l.turn == Side::Right) {
        if (Image7->left() > Image3->left()) {
            Image4->setVisible(false);
            moveEnemy(-50, 10);
            leg += 1;
        }
    } else if (Image2->left() + Image2->width() > Image7->left() + Image7->width()) {
        moveEnemy(50, 10);
        leg += 1;
    }
}

// Leg 10: he stands in the open and fires on every fourth tick.
void Gunfight::routeEnd()
{
    if (reload == 0)
        fire();
    reload = (reload + 1) % 4;
}

// --- The bullet

void Gunfight::Timer2_Timer()
{
    if (falling != 1)
        return;
    Image8->setVisible(true);
    Image8->move(Image8->left(), Image8->top() + kBulletFall);
    if (Image8->top() > kHitLine) {
        if (duck == 0) {
            life -= 1;
            Label3->setCaption(QString::number(life));
            run().withGunfight.hits += 1;
            if (life <= 0)
                lose();
        }
        endShot();
        return;
    }
    if (duck == 1 && Image8->top() >= kDodgeLine)
        endShot();
}

void Gunfight::endShot()
{
    Image8->move(Image7->left(), Image7->top());
    Image8->setVisible(false);
    falling = 0;
}

// --- The player

void Gunfight::Image7_Click()
{
    // A downed enemy stays on show until the next route tick; a second shot at him counts nothing.
    if (!Timer1->enabled() || respawn == 1)
        return;
    Image7->setPicture(Image6->picture());
    kills += 1;
    Label7->setCaption(QString::number(kills));
    run().withGunfight.kills += 1;
    if (kills >= target)
        win();
    respawn = 1;
    leg = 0;
}

void Gunfight::onKeyDown(int keyCode, int)
{
    if (keyCode != KeyDown)
        return;
    Image9->move(kRockLeft, kRockUp);
    duck = 1;
}

void Gunfight::onKeyUp(int, int)
{
    Image9->move(kRockLeft, kRockDown);
    duck = 0;
}

void Gunfight::win()
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Image10->setVisible(true);
    Label11->setVisible(true);
    Label8->setVisible(true);
    Label8->setCaption("走れ！突破するぞ！");
    Command2->setVisible(true);
}

void Gunfight::lose()
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Label8->setVisible(true);
    Label8->setCaption("力尽きた・・・");
    Command3->setVisible(true);
}

} // namespace game
