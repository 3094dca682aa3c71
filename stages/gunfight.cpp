// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/gunfight.h"

#include "runtime/language.h"

#include "audio/audio.h"
#include "game/accessible_names.h"
#include "game/cast.h"

#include <array>

namespace game {

using namespace rt;

namespace {

const char* const kFirstLine = QT_TRANSLATE_NOOP("Gunfight", "よし、着いたぞ。");

QString ideographicSpaces(int n) { return QString(n, QChar(0x3000)); }

// The controls and the task, laid out by runs of ideographic spaces.
QString helpText()
{
    const QString sp = QStringLiteral(" ");
    return ideographicSpaces(4) + sp + QCoreApplication::translate("Gunfight", "操作方法") + ideographicSpaces(3)
        + QCoreApplication::translate("Gunfight", "標的あわせ") + ideographicSpaces(2)
        + QCoreApplication::translate("Gunfight", "マウス") + ideographicSpaces(3)
        + QCoreApplication::translate("Gunfight", "発射") + ideographicSpaces(3)
        + QCoreApplication::translate("Gunfight", "左クリック") + ideographicSpaces(2)
        + QCoreApplication::translate("Gunfight", "回避") + ideographicSpaces(5) + sp + "↓" + ideographicSpaces(22)
        + QCoreApplication::translate("Gunfight", "説明") + ideographicSpaces(5)
        + QCoreApplication::translate("Gunfight", "敵の攻撃を回避しながら、敵を倒してください。");
}

// Where a fresh enemy comes up, and his size there.
constexpr int kEnemyLeft = 3240, kEnemyTop = 3240, kEnemyWidth = 540, kEnemyHeight = 1650;
// The rock, lowered and raised.
constexpr int kRockLeft = 1800, kRockDown = 5040, kRockUp = 1560;

// The bullet's flight per bullet tick, the line past which it hits a standing player, and the line below
// which a duck lets it pass.
constexpr int kBulletFall = 500, kHitLine = 6000, kDodgeLine = 3000;

constexpr int kLives = 10;

// The kills needed to win: drawn from 15 to 24 at every load.
constexpr int kTargetFewest = 15, kTargetChoices = 10;

// Leg 0: the enemy climbs the rise of the path by this much a tick (his bullet with him, also while it
// falls), fires once he is right of kRiseFireLine, and steps onto leg 1 once the middle cover hides his
// feet.
constexpr int kRiseDx = 20, kRiseDy = -300, kRiseFireLine = 3480, kOntoFirstLegDx = 75;
// At each turn he steps back from the cover he reached.
constexpr int kTurnDx = 50, kTurnDy = 10;
// The last leg: he stands in the open and fires every kFireEvery ticks.
constexpr int kLastLeg = 10, kFireEvery = 4;

// One leg of the weave between the covers: a move and a growth per tick, a fire test on the enemy's Left,
// and the turn at the side he heads for.
enum class Fire { None, LeftAbove, LeftBelow };
enum class Side { Right, Left };
enum class Cover { None, Left, Right };
struct Leg {
    int dx, dy, dw, dh;
    Fire fire;
    int fireLine;
    Side turn;
    Cover hides; // the cover hidden first, if any
};

// Legs 1 to 9 of the route.
const std::array<Leg, 9> kLegs = {{
    {200, 0, 5, 5, Fire::None, 0, Side::Right, Cover::None},
    {-200, 10, 0, 5, Fire::LeftAbove, 3480, Side::Left, Cover::None},
    {200, 0, 5, 5, Fire::LeftBelow, 3480, Side::Right, Cover::None},
    {-200, 10, 0, 5, Fire::None, 0, Side::Left, Cover::None},
    {200, 0, 5, 5, Fire::LeftBelow, 3360, Side::Right, Cover::None},
    {-200, 10, 0, 7, Fire::LeftAbove, 3360, Side::Left, Cover::Left},
    {200, 0, 5, 7, Fire::None, 0, Side::Right, Cover::None},
    {-200, 10, 0, 7, Fire::LeftAbove, 3360, Side::Left, Cover::Right},
    {200, 0, 5, 7, Fire::None, 0, Side::Right, Cover::None},
}};

} // namespace

Screen::Form Gunfight::form() const { return {QColor(0xf0, 0xf0, 0xf0), 2880, 3000, 10110, 5385}; }

// clang-format off
Layout Gunfight::layout()
{
    return {
        button(talkButton, "Command2", "OK", 6360, 1680, 615, 375).font(14.25, true).click([this] { onTalkClicked(); }),
        button(lostButton, "Command3", "OK", 6360, 1680, 615, 375).hidden().font(14.25, true).click([this] { onLostClicked(); }),
        button(startButton, "Command1", tr("スタート"), 2400, 2160, 2775, 1215).hidden().font(36, true).click([this] { onStartClicked(); }),
        timer(bulletTimer, "Timer2", 150, true).tick([this] { onBulletTick(); }),
        timer(routeTimer, "Timer1", 100, false).tick([this] { onRouteTick(); }),
        label(speakerName, "Label11", QString(cast::coach), 1320, 1200, byEdition(855, 2400), 375).font(18, true).transparentBack().shrinkToFit(),
        image(coachPortrait, "Image10", "portraits/coach.gif", 240, 1200, 885, 1125),
        image(majorPortrait, "Image12", "portraits/major.gif", 240, 1200, 855, 1095).hidden().stretched(),
        image(soldierPortrait, "Image11", "portraits/soldier.gif", 240, 1200, 855, 1095).hidden().stretched(),
        label(talkLine, "Label8", tr(kFirstLine), 1320, 1680, 4935, 375).font(15.75, true).transparentBack().shrinkToFit(),
        // In front of the covers, behind the talk.
        panel("TalkPanel", look::Panel::Glass, 120, 1080, 6975, 1380).behind("Label8"),
        image(rock, "Image9", "gunfight/rock.gif", 1800, 5040, 4500, 5250),
        image(bullet, "Image8", "gunfight/bullet.gif", 3240, 3240, 135, 135).hidden().stretched(),
        label(killCount, "Label7", "0", 8040, 2520, 975, 495).font(21.75, true).transparentBack(),
        label(killsCaption, "Label6", tr("倒した数"), 7560, 1920, 1935, 495).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit(),
        label(nameField, "Label5", "", 7320, 480, 2655, 495).font(21.75, true).transparentBack().align(Align::Center).shrinkToFit(),
        label(playerCaption, "Label4", tr("プレーヤー"), 7440, 0, 2055, 375).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit(),
        label(hitPoints, "Label3", "10", 8160, 1200, 1695, 495).font(21.75, true).transparentBack(),
        label(hpCaption, "Label2", "HP", 7440, 1200, 720, 495).font(15.75, true).foreColor(look::kAccent).transparentBack(),
        label(help, "Label1", helpText(), 7440, 3360, 2415, 1935).font(10.5).transparentBack().spacedTable().padded(4),
        image(rightCover, "Image3", "gunfight/cover_right.jpg", 3960, 0, 3180, 5385),
        image(leftCover, "Image2", "gunfight/cover_left.jpg", 0, 0, 2910, 5400),
        image(middleCover, "Image4", "gunfight/cover_middle.jpg", 2040, 3120, 2985, 2325),
        image(hitEnemyPicture, "Image6", "gunfight/enemy_hit.gif", 1080, 5640, 540, 1650),
        image(enemyPicture, "Image5", "gunfight/enemy.gif", 480, 5640, 540, 1650),
        image(enemy, "Image7", "", kEnemyLeft, kEnemyTop, kEnemyWidth, kEnemyHeight).hidden().stretched()
            .mouseTarget().click([this] { onEnemyClicked(); }),
        image(forest, "Image1", "gunfight/forest.jpg", 0, 0, 7200, 5400),
        panel("HelpCard", look::Panel::Card, 7350, 3285, 2640, 2070),
        panel("SidePanel", look::Panel::Plate, 7200, 0, 2910, 5385),
    };
}
// clang-format on

void Gunfight::onLoad()
{
    run().arriveAt(id());
    talkStep = 0;
    enemy->setPicture(enemyPicture->picture());
    leg = 0;
    life = kLives;
    kills = 0;
    hitPoints->setCaption(QString::number(life));
    killCount->setCaption(QString::number(kills));
    nameField->setCaption(run().playerName);
    random().reseed();
    target = random().draw(kTargetChoices) + kTargetFewest;
    talkLine->setCaption(tr(kFirstLine));
    tellLine();
}

// --- The intro talk

void Gunfight::setSpeaker(const QString& name, Image* portrait)
{
    speakerName->setCaption(name);
    for (Image* p : {coachPortrait, soldierPortrait, majorPortrait})
        if (p != portrait)
            p->setVisible(false);
    portrait->setVisible(true);
}

void Gunfight::onTalkClicked()
{
    talkStep += 1;
    switch (talkStep) {
    case 1: talkLine->setCaption(tr("目標はこの森の向こうだ。")); break;
    case 2: talkLine->setCaption(tr("では、行くぞ。")); break;
    case 3:
        setSpeaker(tr("兵士"), soldierPortrait);
        talkLine->setCaption(tr("誰か来てくれ！敵襲だ！"));
        break;
    case 4:
        setSpeaker(QString(cast::coach), coachPortrait);
        talkLine->setCaption(tr("今の声は森の中からだ。"));
        break;
    case 5:
        setSpeaker(tr("少佐"), majorPortrait);
        talkLine->setCaption(tr("そこの二人！"));
        break;
    case 6: talkLine->setCaption(tr("お前たちが爆破班か？")); break;
    case 7:
        setSpeaker(QString(cast::coach), coachPortrait);
        talkLine->setCaption(tr("いえ、我々は支援班です。"));
        break;
    case 8:
        setSpeaker(tr("少佐"), majorPortrait);
        talkLine->setCaption(tr("ぐずぐずするな、さっさと行け！"));
        break;
    case 9:
        setSpeaker(QString(cast::coach), coachPortrait);
        talkLine->setCaption(tr("了解！"));
        break;
    case 10: talkLine->setCaption(tr("敵がどこから来るかわからん。")); break;
    case 11: talkLine->setCaption(tr("操作方法と説明を読んで")); break;
    case 12: talkLine->setCaption(tr("テンキーの↓を")); break;
    case 13: talkLine->setCaption(tr("すぐに押せるようにしておけ")); break;
    case 14: talkLine->setCaption(tr("押せば敵の弾を回避できる")); break;
    case 15: talkLine->setCaption(tr("行くぞ！")); break;
    case 16:
        talkLine->setVisible(false);
        talkButton->setVisible(false);
        coachPortrait->setVisible(false);
        speakerName->setVisible(false);
        startButton->setVisible(true);
        break;
    case 17: show(ScreenId::Infiltration); break;
    default: break;
    }
    if (talkStep < 16)
        tellLine();
}

// The line with its speaker, told to a screen reader as a scene tells it.
void Gunfight::tellLine() { talkLine->announce(game::spokenLine(speakerName->caption(), talkLine->caption())); }

void Gunfight::onStartClicked()
{
    startButton->setVisible(false);
    routeTimer->setEnabled(true);
}

void Gunfight::onLostClicked() { show(ScreenId::GameOver); }

// --- The enemy's route

void Gunfight::onRouteTick()
{
    // Each block runs only on its own leg; a block that ends its leg lets the next one run in the same tick.
    if (leg == 0)
        routeStart();
    for (int n = 1; n <= int(kLegs.size()); ++n)
        if (leg == n)
            routeLeg(n);
    if (leg == kLastLeg)
        routeEnd();
}

// The enemy moves on; the bullet rides along unless it is falling.
void Gunfight::moveEnemy(int dx, int dy)
{
    enemy->move(enemy->left() + dx, enemy->top() + dy);
    if (!bulletFalling)
        bullet->move(bullet->left() + dx, bullet->top() + dy);
}

// Called on every tick past a fire line: only a bullet that starts to fall is a shot.
void Gunfight::fire()
{
    if (!bulletFalling)
        audio::play(audio::Sound::EnemyShot);
    bulletFalling = true;
}

// Leg 0: up from behind the rise of the path.
void Gunfight::routeStart()
{
    if (enemyDown) {
        enemy->move(kEnemyLeft, kEnemyTop);
        enemy->resize(kEnemyWidth, kEnemyHeight);
        enemy->setPicture(enemyPicture->picture());
        leftCover->setVisible(true);
        rightCover->setVisible(true);
        middleCover->setVisible(true);
        enemyDown = false;
    }
    enemy->setVisible(true);
    enemy->move(enemy->left() + kRiseDx, enemy->top() + kRiseDy);
    bullet->move(bullet->left() + kRiseDx, bullet->top() + kRiseDy); // also while it falls
    if (enemy->left() > kRiseFireLine)
        fire();
    if (middleCover->top() > enemy->top() + enemy->height()) {
        moveEnemy(kOntoFirstLegDx, 0);
        leg = 1;
    }
}

// Legs 1 to 9: across the path and back, a little lower and larger each time.
void Gunfight::routeLeg(int n)
{
    const Leg& l = kLegs[n - 1];
    if (l.hides == Cover::Left)
        leftCover->setVisible(false);
    else if (l.hides == Cover::Right)
        rightCover->setVisible(false);
    moveEnemy(l.dx, l.dy);
    enemy->resize(enemy->width() + l.dw, enemy->height() + l.dh);
    if ((l.fire == Fire::LeftAbove && enemy->left() > l.fireLine)
        || (l.fire == Fire::LeftBelow && enemy->left() < l.fireLine))
        fire();
    if (l.turn == Side::Right) {
        if (enemy->left() > rightCover->left()) {
            middleCover->setVisible(false);
            moveEnemy(-kTurnDx, kTurnDy);
            leg += 1;
        }
    } else if (leftCover->left() + leftCover->width() > enemy->left() + enemy->width()) {
        moveEnemy(kTurnDx, kTurnDy);
        leg += 1;
    }
}

// Leg 10: he stands in the open and fires on every fourth tick.
void Gunfight::routeEnd()
{
    if (reload == 0)
        fire();
    reload = (reload + 1) % kFireEvery;
}

// --- The bullet

void Gunfight::onBulletTick()
{
    if (!bulletFalling)
        return;
    bullet->setVisible(true);
    bullet->move(bullet->left(), bullet->top() + kBulletFall);
    if (bullet->top() > kHitLine) {
        if (!ducked) {
            audio::play(audio::Sound::PlayerHit);
            life -= 1;
            hitPoints->setCaption(QString::number(life));
            run().withGunfight.hits += 1;
            if (life <= 0)
                lose();
        }
        endShot();
        return;
    }
    if (ducked && bullet->top() >= kDodgeLine)
        endShot();
}

void Gunfight::endShot()
{
    bullet->move(enemy->left(), enemy->top());
    bullet->setVisible(false);
    bulletFalling = false;
}

// --- The player

void Gunfight::onEnemyClicked()
{
    // A downed enemy stays on show until the next route tick; a second shot at him counts nothing.
    if (!routeTimer->enabled() || enemyDown)
        return;
    audio::play(audio::Sound::PistolShot);
    audio::play(audio::Sound::EnemyDown);
    enemy->setPicture(hitEnemyPicture->picture());
    kills += 1;
    killCount->setCaption(QString::number(kills));
    run().withGunfight.kills += 1;
    if (kills >= target)
        win();
    enemyDown = true;
    leg = 0;
}

void Gunfight::onKeyDown(Qt::Key key, Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Down)
        return;
    if (!ducked) // a held key's repeats keep the rock up
        audio::play(audio::Sound::RockRaised);
    rock->move(kRockLeft, kRockUp);
    ducked = true;
}

// Any key let go stands the player up again.
void Gunfight::onKeyUp(Qt::Key, Qt::KeyboardModifiers)
{
    rock->move(kRockLeft, kRockDown);
    ducked = false;
}

void Gunfight::win()
{
    audio::play(audio::Sound::Victory);
    routeTimer->setEnabled(false);
    bulletTimer->setEnabled(false);
    coachPortrait->setVisible(true);
    speakerName->setVisible(true);
    talkLine->setVisible(true);
    talkLine->setCaption(tr("走れ！突破するぞ！"));
    talkButton->setVisible(true);
}

void Gunfight::lose()
{
    audio::play(audio::Sound::Defeat);
    prepare(ScreenId::GameOver);
    routeTimer->setEnabled(false);
    bulletTimer->setEnabled(false);
    talkLine->setVisible(true);
    talkLine->setCaption(tr("力尽きた・・・"));
    lostButton->setVisible(true);
}

} // namespace game
