// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// The characters' names, chosen once and used by every scene and stage that shows them. Each turns into
// a QString wherever a caption is expected, as the edition in play writes it (romanised in English).
namespace cast {

struct Name {
    const char* japanese;
    operator QString() const { return QCoreApplication::translate("cast", japanese); }
};

// Personal names.
inline constexpr Name partner{QT_TRANSLATE_NOOP("cast", "黒田")}; // regular mercenary who leads the first mission
inline constexpr Name coach{QT_TRANSLATE_NOOP("cast", "鬼塚")};   // regular mercenary who leads the second mission
inline constexpr Name coachReading{
    QT_TRANSLATE_NOOP("cast", "おにづか")}; // how the coach spells his name out when he introduces himself
inline constexpr Name examinerB{
    QT_TRANSLATE_NOOP("cast", "三浦")}; // exam supervisor; his speaker label stays the role name
// The friend, the player's classmate from junior high school and room mate, goes by two forms:
inline constexpr Name friendGiven{
    QT_TRANSLATE_NOOP("cast", "健太")}; // what the player calls him; his label in talk2, ending2, clear
inline constexpr Name friendFamily{
    QT_TRANSLATE_NOOP("cast", "杉山")}; // how the staff know him; his label where he turns up in the
                                        // field (talk4) and what the coach calls him

// Role names used as speaker labels, exactly as the game writes them.
namespace role {
inline constexpr Name examinerA{QT_TRANSLATE_NOOP("cast", "試験官A")};
inline constexpr Name examinerB{QT_TRANSLATE_NOOP("cast", "試験官B")};
inline constexpr Name instructor{QT_TRANSLATE_NOOP("cast", "教官")};
inline constexpr Name instructorA{QT_TRANSLATE_NOOP("cast", "教官A")};
inline constexpr Name principal{QT_TRANSLATE_NOOP("cast", "学校長")};
inline constexpr Name boss{QT_TRANSLATE_NOOP("cast", "ボス")};
inline constexpr Name bossUnsure{QT_TRANSLATE_NOOP("cast", "ボス(？)")};
inline constexpr Name unknown{QT_TRANSLATE_NOOP("cast", "？？？")}; // a speaker the player does not know yet
inline constexpr Name eliteGuard{QT_TRANSLATE_NOOP("cast", "エリート衛兵")};
inline constexpr Name guards{QT_TRANSLATE_NOOP("cast", "ザコ衛兵たち")};
inline constexpr Name both{QT_TRANSLATE_NOOP("cast", "２人")}; // the player and the friend together
} // namespace role

} // namespace cast
