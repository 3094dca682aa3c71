// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The characters' names, chosen once and used by every scene and stage that shows them.
// Plain UTF-8 literals: they turn into QString wherever a caption is expected.
namespace cast {

// Personal names.
inline constexpr char partner[] = "黒田";          // regular mercenary who leads the first mission
inline constexpr char coach[] = "鬼塚";            // regular mercenary who leads the second mission
inline constexpr char coachReading[] = "おにづか"; // how the coach spells his name out when he introduces himself
inline constexpr char examinerB[] = "三浦";        // exam supervisor; his speaker label stays the role name
// The friend, the player's classmate from junior high school and room mate, goes by two forms:
inline constexpr char friendGiven[] = "健太";  // what the player calls him; his label in talk2, ending2, clear
inline constexpr char friendFamily[] = "杉山"; // how the staff know him; his label where he turns up in the
                                               // field (talk4) and what the coach calls him

// Role names used as speaker labels, exactly as the game writes them.
namespace role {
inline constexpr char examinerA[] = "試験官A";
inline constexpr char examinerB[] = "試験官B";
inline constexpr char instructor[] = "教官";
inline constexpr char instructorA[] = "教官A";
inline constexpr char principal[] = "学校長";
inline constexpr char boss[] = "ボス";
inline constexpr char bossUnsure[] = "ボス(？)";
inline constexpr char unknown[] = "？？？"; // a speaker the player does not know yet
inline constexpr char eliteGuard[] = "エリート衛兵";
inline constexpr char guards[] = "ザコ衛兵たち";
inline constexpr char both[] = "２人"; // the player and the friend together
} // namespace role

} // namespace cast
