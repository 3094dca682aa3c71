// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/boss_duel.h"

#include "audio/audio.h"

#include <array>

namespace game {

using namespace rt;

namespace {

QString ideographicSpaces(int n) { return QString(n, QChar(0x3000)); }

// The rule and the key table, laid out by runs of ideographic spaces.
QString helpText()
{
    const QString sp = QStringLiteral(" ");
    return ideographicSpaces(11) + sp + QCoreApplication::translate("BossDuel", "操作説明") + sp + sp + sp
        + ideographicSpaces(10)
        + QCoreApplication::translate("BossDuel",
                                      "ボスが行動を起こす前に右側に文字が表示されます。その表示にあわせて、それに相当す"
                                      "るキーを押してください。"
                                      "入力ミスや押し忘れはダメージになります。")
        + ideographicSpaces(75) + sp + ideographicSpaces(4) + sp + ideographicSpaces(2)
        + QCoreApplication::translate("BossDuel", "操作") + ideographicSpaces(14)
        + QCoreApplication::translate("BossDuel", "左だ！") + ideographicSpaces(1)
        + QCoreApplication::translate("BossDuel", "←キー") + ideographicSpaces(5)
        + QCoreApplication::translate("BossDuel", "右だ！") + ideographicSpaces(1)
        + QCoreApplication::translate("BossDuel", "→キー") + ideographicSpaces(4)
        + QCoreApplication::translate("BossDuel", "下だ！") + ideographicSpaces(1)
        + QCoreApplication::translate("BossDuel", "↓キー") + ideographicSpaces(5)
        + QCoreApplication::translate("BossDuel", "撃て！") + ideographicSpaces(1)
        + QCoreApplication::translate("BossDuel", "↑キー");
}

// The four words, in the order of BossDuel::Word: the text, the key that answers it, and for a dodge where
// the room and the boss jump.
struct Prompt {
    const char* text;
    Qt::Key key;
    int dx, dy;
};
const std::array<Prompt, 4> kPrompts = {{
    {QT_TRANSLATE_NOOP("BossDuel", "右だ！"), Qt::Key_Right, -300, 0},
    {QT_TRANSLATE_NOOP("BossDuel", "左だ！"), Qt::Key_Left, 300, 0},
    {QT_TRANSLATE_NOOP("BossDuel", "下だ！"), Qt::Key_Down, 0, 300},
    {QT_TRANSLATE_NOOP("BossDuel", "撃て！"), Qt::Key_Up, 0, 0},
}};
const Prompt& promptFor(BossDuel::Word w) { return kPrompts[std::size_t(w)]; }

constexpr int kSteps = 11; // HP steps of either side

// Where the room and the boss stand between dodges.
constexpr int kRoomLeft = -600, kRoomTop = -600, kBossLeft = 3960, kBossTop = 1320;

bool isArrow(Qt::Key key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

QString hpPicture(int k) { return QStringLiteral("duel/hp%1.gif").arg(k, 2, 10, QLatin1Char('0')); }

} // namespace

Screen::Form BossDuel::form() const { return {QColor(0xf0, 0xf0, 0xf0), 3765, 2295, 8910, 6570}; }

// clang-format off
Layout BossDuel::layout()
{
    const QColor red(255, 0, 0);
    Layout rows = {
        button(lostButton, "Command3", "OK", 6600, 1560, 735, 615).hidden().font(18, true).click([this] {
            run().duelLost();
            show(ScreenId::GameOver);
        }),
        button(startButton, "Command1", tr("スタート"), 2640, 4680, 3735, 735).font(36, true).click([this] { onStartClicked(); }),
        button(winButton, "Command2", "Win", 2520, 2280, 3735, 1455).hidden().font(36, true).click([this] { show(ScreenId::Escape); }),
        timer(beatTimer, "Timer1", 500, false).tick([this] { onBeatTick(); }),
        label(help, "Label5", helpText(), 2280, 2280, 4335, 3255).font(11.25).transparentBack().titledTable().padded(6),
        // Pale coral letters in a narrow dark outline: they read on the light wall and on the boss alike, and
        // his face shows between them.
        label(fallenNotice, "Label4", tr("力尽きた…"), 2880, 1440, 3615, 735).hidden().font(36, true).foreColor(QColor(255, 214, 200))
            .transparentBack().halo(QColor(48, 8, 8), 2.5).shrinkToFit(),
    };
    // HP bar pictures 11 down to 0, parked below the client area in two columns of six.
    const int stockTops[] = {6480, 6840, 7200, 7560, 7920, 8280};
    for (int k = kSteps; k >= 0; --k)
        rows.push_back(image(hpBarPictures, "hp_m", k, hpPicture(k), k >= 6 ? 6480 : 0, stockTops[k % 6], 6615, 555));
    rows.insert(rows.end(), {
        label(bossCaption, "Label3", "BOSS", 360, 720, 1695, 495).font(20.25, true).foreColor(red).transparentBack(),
        label(nameField, "Label2", "NAME", 6840, 720, 1935, 495).font(20.25, true).foreColor(red).transparentBack().shrinkToFit(),
        image(playerHp, "hp2", "", 4680, 120, 4095, 495).stretched(),
        image(bossHp, "hp1", "", 120, 120, 4095, 495).stretched(),
        image(boss, "boss", 0, "portraits/boss.gif", kBossLeft, kBossTop, 885, 1095),
        label(wordShown, "Label1", "", 6000, 2640, 2895, 975).hidden().font(48).foreColor(red).transparentBack().shrinkToFit(),
        image(bubble, "Image1", "duel/bubble.gif", 5640, 2400, 3255, 1695).stretched(),
        panel("HelpCard", look::Panel::Card, 2160, 2175, 4575, 3465).behind("Label5"),
        image(room, "BKI", "scenes/office.jpg", kRoomLeft, kRoomTop, 9960, 7200).stretched(),
    });
    return rows;
}
// clang-format on

void BossDuel::onLoad()
{
    run().arriveAt(id());
    random().reseed();
    bossHp->setPicture(hpBarPictures[0]->picture());
    playerHp->setPicture(hpBarPictures[0]->picture());
    nameField->setCaption(run().playerName);
    awaitingKey = false;
    bossDamage = 0;
    playerDamage = 0;
}

void BossDuel::onStartClicked()
{
    beatTimer->setEnabled(true);
    startButton->setVisible(false);
    help->setVisible(false);
}

void BossDuel::onBeatTick()
{
    if (awaitingKey) { // the word went by without a key
        audio::play(audio::Sound::WrongAnswer);
        hurtPlayer();
        awaitingKey = false;
    }
    room->move(kRoomLeft, kRoomTop);
    boss->move(kBossLeft, kBossTop);
    if (!wordUp) {
        audio::play(audio::Sound::Prompt);
        word = Word(random().draw(int(kPrompts.size())));
        wordShown->setCaption(tr(promptFor(word).text));
        wordShown->setVisible(true);
        awaitingKey = true;
        wordUp = true;
    } else {
        wordShown->setVisible(false);
        wordShown->setCaption(QString());
        wordUp = false;
    }
    if (playerDamage == kSteps) { // the loss goes before a win on the same tick
        audio::play(audio::Sound::Defeat);
        beatTimer->setEnabled(false);
        prepare(ScreenId::GameOver);
        fallenNotice->setVisible(true);
        lostButton->setVisible(true);
    } else if (bossDamage == kSteps) {
        audio::play(audio::Sound::Victory);
        beatTimer->setEnabled(false);
        winButton->setVisible(true);
    }
}

void BossDuel::dodge(int dx, int dy)
{
    room->move(room->left() + dx, room->top() + dy);
    boss->move(boss->left() + dx, boss->top() + dy);
}

// A shot that counts: the boss's bar goes one step down, to empty at most.
void BossDuel::hurtBoss()
{
    run().withDuel.kills += 1;
    if (bossDamage < kSteps)
        bossDamage += 1;
    bossHp->setPicture(hpBarPictures[bossDamage]->picture());
}

// A wrong or missed answer: the player's bar likewise.
void BossDuel::hurtPlayer()
{
    run().withDuel.hits += 1;
    if (playerDamage < kSteps)
        playerDamage += 1;
    playerHp->setPicture(hpBarPictures[playerDamage]->picture());
}

// Every key while a word is shown is an answer; more than one per word all count.
void BossDuel::onKeyDown(Qt::Key key, Qt::KeyboardModifiers)
{
    if (!wordShown->visible())
        return;
    const Prompt& p = promptFor(word);
    if (key == p.key) {
        audio::play(audio::Sound::RightAnswer);
        if (word == Word::Shoot)
            hurtBoss();
        else
            dodge(p.dx, p.dy);
    } else if (isArrow(key)) {
        audio::play(audio::Sound::WrongAnswer);
        hurtPlayer();
    }
    awaitingKey = false;
}

} // namespace game
