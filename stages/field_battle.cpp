// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/field_battle.h"

#include "audio/audio.h"
#include "runtime/twips.h"

#include <array>

namespace game {

using namespace rt;

namespace {
constexpr std::array<int, 6> kLaneLeft = {600, 1920, 3240, 4680, 6120, 7440};
constexpr int kLanes = int(kLaneLeft.size());
constexpr int kEnemyWidth[kLanes] = {420, 420, 420, 420, 435, 435};
constexpr int kEnemyHeight[kLanes] = {765, 810, 810, 810, 810, 810};

constexpr int kForce = 300; // enemies at the start
constexpr int kLife = 3;
constexpr int kGunStep = 200;      // per arrow key
constexpr int kMuzzle = 360;       // the shot leaves the gun this far right of its left edge
constexpr int kGunTop = 6480;      // the gun's row; shots start here and bullets hit below it
constexpr int kShotStep = 500;     // per tick, up for the player's shot and down for the enemy's
constexpr int kBulletStart = 960;  // an enemy bullet's top when fired
constexpr int kParked = 2000;      // where a spent bullet waits
constexpr int kFieldBottom = 7080; // an enemy bullet below this has left the field
// How long the moments last, in bullet ticks: the enemy's firing pose and the gun's flash when hit.
constexpr int kFiringTicks = 2, kFlashTicks = 2;
// The allies' support: enemies taken per support tick, more once the army and then the air attack join
// in, below these counts of enemies left.
constexpr int kAlliesRate = 1, kArmyRate = 2, kAirRate = 3;
constexpr int kArmyBelow = 280, kArmyAfterKillBelow = 270, kAirBelow = 200;
// The enemy gives up when this many or fewer are left: drawn from 3 to 32 at every load.
constexpr int kSurrenderFewest = 3, kSurrenderChoices = 30;
// The fanfare follows the cease-fire whistle (two short blasts and a long one).
constexpr int kFanfareAfterMs = 1300;

const char* const kBriefing[] = {
    QT_TRANSLATE_NOOP("FieldBattle", "さあ、着いたぞ。"), QT_TRANSLATE_NOOP("FieldBattle", "じきに戦闘が始まる。"),
    QT_TRANSLATE_NOOP("FieldBattle", "配置につけ！"),     QT_TRANSLATE_NOOP("FieldBattle", "・・・・・・"),
    QT_TRANSLATE_NOOP("FieldBattle", "来たぞ！"),
};

const char* const kHelp = QT_TRANSLATE_NOOP(
    "FieldBattle",
    "\u3000\u3000\u3000 \u3000操作\u3000\u3000\u3000\u3000移動\u3000左 ← 右 →発射\u3000\u3000\u3000↑"
    "\u3000\u3000\u3000                      \u3000\u3000\u3000\u3000\u3000 説明\u3000\u3000\u3000\u3000"
    "弾が消えるまで弾は１回しか撃てません。\u3000\u3000\u3000\u3000\u3000\u3000\u3000");
} // namespace

Screen::Form FieldBattle::form() const { return {QColor(0xf0, 0xf0, 0xf0), 2355, 1935, 10935, 7050}; }

// clang-format off
Layout FieldBattle::layout()
{
    const QColor red = bgr(0x0000FF);
    // スタート, 任務終了 and 力尽きた・・・ are choices: Tab reaches them and Space or Enter presses them, while
    // every other key goes on to the gun.
    Layout rows = {
        button(briefingButton, "Command1", tr("はい！"), 7080, 2160, 1095, 615).font(15.75).click([this] { onBriefingClicked(); }),
        label(alliesNotice, "Label15", tr("仲間も応戦"), 8760, 2880, 2175, 255).hidden().font(9.75, true).transparentBack().tightenToFit().align(Align::Center).padded(6),
        label(fallenNotice, "Label14", tr("力尽きた・・・"), 3240, 3000, 3135, 615).hidden().font(27.75, true).foreColor(red).transparentBack().shrinkToFit().click([this] { show(ScreenId::GameOver); }),
        label(surrenderNotice, "Label13", tr("敵が降伏しました"), 1680, 1320, 5415, 735).hidden().font(36, true).transparentBack().shrinkToFit(),
        label(airNotice, "Label12", "", 8760, 3480, 2175, 255).hidden().font(9.75, true).transparentBack().align(Align::Center).tightenToFit().padded(6),
        label(infoCaption, "Label11", tr("情報"), 8760, 2400, 855, 375).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit().align(Align::Center),
        label(armyNotice, "Label10", "", 8760, 3240, 2175, 255).hidden().font(9.75, true).transparentBack().align(Align::Center).tightenToFit().padded(6),
        image(partnerPortrait, "Image1", "portraits/partner.gif", 1080, 2040, 885, 1065).stretched(),
        image(portraitCard, "Image2", "field/card.jpg", 1080, 2040, 915, 1155).stretched(),
        label(briefingLine, "Label9", "", 2400, 2280, 4215, 495).font(20.25).transparentBack().shrinkToFit(),
        label(clickPrompt, "Label8", tr("クリックしてください"), 2880, 3960, 3495, 495).hidden().font(20.25, true).underline().transparentBack().shrinkToFit(),
        label(help, "Label7", tr(kHelp), 8880, 5040, 2055, 1935).font(10.5).transparentBack().spacedTable().padded(6),
    };
    for (int k = 0; k < kLanes; ++k)
        rows.push_back(image(downedFigures, "yarare", k, "field/downed.gif", kLaneLeft[k], k == 0 ? 600 : 720, 495, 855).hidden().stretched());
    rows.insert(rows.end(), {
        label(startLabel, "Label5", tr("スタート"), 2880, 2640, 3255, 975).hidden().font(48, true).transparentBack().shrinkToFit().click([this] { onStartClicked(); }),
        label(missionOver, "Label3", tr("任務終了"), 1440, 2400, 6015, 1455).hidden().font(72, true).transparentBack().shrinkToFit().click([this] { show(ScreenId::ReturnToBase); }),
        label(nameField, "name1", "", 8760, 720, 2175, 495).font(21.75, true).transparentBack().align(Align::Center).shrinkToFit(),
        label(playerCaption, "Label2", tr("プレーヤー"), 8760, 120, 2055, 495).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit().align(Align::Center),
        label(enemiesUnit, "Label6", tr("人"), 10080, 4560, 495, 375).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit(),
        label(enemiesLeft, "ato", "", 9240, 4560, 855, 375).font(21.75, true).transparentBack().align(Align::Right),
        label(enemiesCaption, "Label4", tr("あと"), 9360, 3960, 975, 495).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit(),
        label(hitPoints, "hp", "", 9600, 1680, 1215, 375).font(21.75, true).transparentBack(),
        label(hpCaption, "Label1", "HP", 8760, 1560, 735, 495).font(15.75, true).foreColor(look::kAccent).transparentBack().align(Align::Center),
    });
    for (int k = 0; k < kLanes; ++k)
        rows.push_back(image(enemyBullets, "ballB", k, "", kLaneLeft[k], kBulletStart, 135, 135).hidden().stretched());
    for (int k = 0; k < kLanes; ++k)
        rows.push_back(image(enemies, "enemy", k, "field/enemy.gif", kLaneLeft[k], 720, kEnemyWidth[k], kEnemyHeight[k]).hidden().stretched());
    rows.insert(rows.end(), {
        image(bulletPicture, "ma_ball", "field/disc.gif", 11160, 6960, 135, 135).stretched(),
        // Picture stores for the moments, outside the field: the enemy firing, and the gun lit by a hit.
        image(standingPicture, "enemyStand", "field/enemy.gif", 11160, 0, 540, 1650),
        image(firingPicture, "enemyFire", "field/enemy_firing.gif", 11160, 1680, 540, 1650),
        image(gunPicture, "rifle", "field/rifle.gif", 11160, 3360, 660, 1140),
        image(gunHitPicture, "rifleHit", "field/rifle_hit.gif", 11160, 4560, 660, 1140),
        image(shot, "ballA", "", 2280, 6360, 135, 135).hidden().stretched(),
        image(gun, "i", "field/rifle.gif", 1920, kGunTop, 660, 1140),
        image(field, "back", "field/field.jpg", 0, 0, 8760, 7080).stretched(),
        panel("HelpCard", look::Panel::Card, 8820, 4980, 2085, 2025),
        panel("SidePanel", look::Panel::Plate, 8760, 0, 2175, 7050),
        timer(enemyTimer, "Timer1", 4000, false).tick([this] { onEnemyTick(); }),
        timer(shotTimer, "Timer2", 100, true).tick([this] { onShotTick(); }),
        timer(bulletTimer, "Timer3", 100, true).tick([this] { onBulletTick(); }),
        timer(downedTimer, "Timer4", 500, true).tick([this] { onDownedTick(); }),
        timer(alliesTimer, "Timer5", 1000, false).tick([this] { onAlliesTick(); }),
    });
    return rows;
}
// clang-format on

void FieldBattle::onLoad()
{
    run().arriveAt(id());
    random().reseed();
    lane = random().draw(kLanes);
    surrender = random().draw(kSurrenderChoices) + kSurrenderFewest;
    shot->setPicture(bulletPicture->picture());
    remain = kForce;
    life = kLife;
    enemiesLeft->setCaption(QString::number(remain));
    hitPoints->setCaption(QString::number(life));
    nameField->setCaption(run().playerName);
    rate = kAlliesRate;
    briefingStep = 0;
    briefingLine->setCaption(tr(kBriefing[0]));
}

void FieldBattle::onBriefingClicked()
{
    briefingStep += 1;
    if (briefingStep >= 1 && briefingStep <= 4) {
        briefingLine->setCaption(tr(kBriefing[briefingStep]));
    } else if (briefingStep == 5) {
        partnerPortrait->setVisible(false);
        portraitCard->setVisible(false);
        briefingButton->setVisible(false); // from now on the keys reach the screen
        briefingLine->setVisible(false);
        startLabel->setVisible(true);
        clickPrompt->setVisible(true);
    }
}

void FieldBattle::onStartClicked()
{
    clickPrompt->setVisible(false);
    startLabel->setVisible(false);
    enemyTimer->setEnabled(true);
    alliesTimer->setEnabled(true);
    alliesNotice->setVisible(true);
}

// The gun has no bounds; one bullet only, so a shot while it flies starts it again from the gun.
void FieldBattle::onKeyDown(Qt::Key key, Qt::KeyboardModifiers)
{
    switch (key) {
    case Qt::Key_Left: gun->setLeft(gun->left() - kGunStep); break;
    case Qt::Key_Right: gun->setLeft(gun->left() + kGunStep); break;
    case Qt::Key_Up:
        // A held key's repeats restart a shot that has not left the gun yet: that one is heard once.
        if (shotTimer->enabled() && !(shotFlying && shot->top() == kGunTop))
            audio::play(audio::Sound::RifleShot);
        shot->move(gun->left() + kMuzzle, kGunTop);
        shotFlying = true;
        break;
    default: break;
    }
}

// Enemy cycle: four seconds out, firing one bullet as he shows, then four seconds away.
void FieldBattle::onEnemyTick()
{
    if (!enemyOut) {
        enemies[lane]->setPicture(firingPicture->picture()); // his flash as the bullet leaves his rifle
        firingLeft = kFiringTicks;
        audio::play(audio::Sound::EnemyShot);
        enemies[lane]->setVisible(true);
        enemyOut = true;
        bulletFalling = true;
        enemyBullets[lane]->move(kLaneLeft[lane], kBulletStart);
    } else {
        enemies[lane]->setVisible(false);
        enemyOut = false;
        lane = random().draw(kLanes);
    }
}

// The player's bullet, and the surrender test.
void FieldBattle::onShotTick()
{
    if (shotFlying) {
        shot->setVisible(true);
        shot->setTop(shot->top() - kShotStep);
    }
    if (shot->top() < 0) {
        shot->setVisible(false);
        shot->setTop(kParked);
        shotFlying = false;
    }
    Image* e = enemies[lane];
    // The whole shot must lie strictly within the enemy's width, anywhere above his bottom edge.
    if (e->visible() && e->top() + e->height() > shot->top() && shot->left() > e->left()
        && e->left() + e->width() > shot->left() + shot->width()) {
        audio::play(audio::Sound::EnemyDown);
        e->setVisible(false);
        downedFigures[lane]->setVisible(true);
        downedShowing = true;
        shot->setVisible(false);
        shot->setTop(kParked);
        shotFlying = false;
        remain -= 1;
        enemiesLeft->setCaption(QString::number(remain));
        run().fieldBattle.kills += 1;
        if (remain < kArmyAfterKillBelow)
            armyDue = true;
        if (remain < kAirBelow)
            airDue = true;
    }
    if (remain <= surrender)
        surrendered();
}

// The enemy's bullet, and the fall test.
void FieldBattle::onBulletTick()
{
    Image* b = enemyBullets[lane];
    showMoments();
    if (bulletFalling) {
        b->setPicture(bulletPicture->picture());
        b->setVisible(true);
        b->setTop(b->top() + kShotStep);
    }
    if (b->top() > kFieldBottom) {
        b->setVisible(false);
        b->setTop(kParked);
        bulletFalling = false;
    }
    // A hit needs the whole bullet strictly within the gun's width, at the gun's row.
    if (b->top() + b->height() > kGunTop && b->left() > gun->left()
        && gun->left() + gun->width() > b->left() + b->width()) {
        audio::play(audio::Sound::PlayerHit);
        b->setVisible(false);
        life -= 1;
        hitPoints->setCaption(QString::number(life));
        b->setTop(kParked);
        bulletFalling = false;
        run().fieldBattle.hits += 1;
        gun->setPicture(gunHitPicture->picture());
        flashLeft = kFlashTicks;
    }
    if (life <= 0)
        fallen();
}

// The moments end on the bullet ticks after them: the enemy stands again, the gun stops flashing.
void FieldBattle::showMoments()
{
    if (firingLeft > 0 && --firingLeft == 0)
        for (Image* e : enemies)
            if (e->picture().name != standingPicture->picture().name)
                e->setPicture(standingPicture->picture());
    if (flashLeft > 0 && --flashLeft == 0)
        gun->setPicture(gunPicture->picture());
}

// Downed figures: the first kill of a run blinks on once; later ones go at the next tick.
void FieldBattle::onDownedTick()
{
    if (!downedShowing)
        return;
    if (!blinked) {
        downedFigures[lane]->setVisible(true);
        blinked = true;
    } else {
        downedFigures[lane]->setVisible(false);
        downedShowing = false;
    }
}

// The allies' support: one enemy a second, two once the army joins in, three with the air attack.
void FieldBattle::onAlliesTick()
{
    if (armyDue) {
        armyNotice->setCaption(tr("国衛軍の攻撃が始まった"));
        armyNotice->setVisible(true);
        rate = kArmyRate;
        armyDue = false;
        if (airNotice->visible())
            airDue = true;
    }
    if (airDue) {
        if (!airNotice->visible()) // set again on later kills: heard as it first shows
            audio::play(audio::Sound::AirAttack);
        airNotice->setCaption(tr("空からの攻撃が始まった"));
        airNotice->setVisible(true);
        rate = kAirRate;
        airDue = false;
    }
    remain -= rate;
    enemiesLeft->setCaption(QString::number(remain));
    if (remain < kArmyBelow)
        armyDue = true;
}

void FieldBattle::stopTimers()
{
    for (Timer* t : {enemyTimer, shotTimer, bulletTimer, downedTimer, alliesTimer})
        t->setEnabled(false);
}

void FieldBattle::surrendered()
{
    audio::play(audio::Sound::Surrender);
    audio::play(audio::Sound::Victory, 1.0f, kFanfareAfterMs);
    surrenderNotice->setVisible(true);
    missionOver->setVisible(true);
    clickPrompt->setVisible(true);
    stopTimers();
}

void FieldBattle::fallen()
{
    audio::play(audio::Sound::Defeat);
    stopTimers();
    prepare(ScreenId::GameOver);
    fallenNotice->setVisible(true);
    clickPrompt->setVisible(true);
}

} // namespace game
