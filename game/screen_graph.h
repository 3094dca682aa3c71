// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/screen_table.h"

#include <array>
#include <span>

namespace game {

// The screens each screen can go on to, as its handlers show them, the usual way first: while a screen plays,
// the runtime prepares the pictures of the screen it usually goes on to, and the screen prepares another's
// where play turns to it. The tests' screen graph, which plays every one of these ways, keeps it whole.
struct Ways {
    ScreenId from;
    std::array<ScreenId, 2> to;
    int count;
    constexpr std::span<const ScreenId> next() const { return {to.data(), std::size_t(count)}; }
};

// clang-format off
inline constexpr std::array<Ways, kScreens.size()> kWays = {{
    {ScreenId::Prologue,              {ScreenId::Title},                               1},
    {ScreenId::Title,                 {ScreenId::EnlistmentApplication},               1},
    {ScreenId::EnlistmentApplication, {ScreenId::ExamBriefing},                        1},
    {ScreenId::ExamBriefing,          {ScreenId::BalloonRange},                        1},
    {ScreenId::BalloonRange,          {ScreenId::ExamPassed, ScreenId::ExamFailed},    2},
    {ScreenId::ExamFailed,            {ScreenId::GameOver},                            1},
    {ScreenId::ExamPassed,            {ScreenId::EquipmentRequest},                    1},
    {ScreenId::EquipmentRequest,      {ScreenId::FirstBriefing},                       1},
    {ScreenId::FirstBriefing,         {ScreenId::FieldBattle},                         1},
    {ScreenId::FieldBattle,           {ScreenId::ReturnToBase, ScreenId::GameOver},    2},
    {ScreenId::ReturnToBase,          {ScreenId::SecondBriefing},                      1},
    {ScreenId::SecondBriefing,        {ScreenId::Gunfight},                            1},
    {ScreenId::Gunfight,              {ScreenId::Infiltration, ScreenId::GameOver},    2},
    {ScreenId::Infiltration,          {ScreenId::BossDuel},                            1},
    {ScreenId::BossDuel,              {ScreenId::Escape, ScreenId::GameOver},          2},
    {ScreenId::Escape,                {ScreenId::Explosion},                           1},
    {ScreenId::Explosion,             {ScreenId::Assessment},                          1},
    {ScreenId::Assessment,            {ScreenId::GoodEnding, ScreenId::BadEnding},     2},
    {ScreenId::GoodEnding,            {ScreenId::StaffRoll},                           1},
    {ScreenId::BadEnding,             {ScreenId::GameOver},                            1},
    {ScreenId::StaffRoll,             {},                                              0},
    {ScreenId::GameOver,              {ScreenId::FirstBriefing, ScreenId::SecondBriefing}, 2},
}};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < kWays.size(); ++i)
            if (static_cast<std::size_t>(kWays[i].from) != i)
                return false;
        return true;
    }(),
    "one row per screen, in the order of ScreenId");

constexpr std::span<const ScreenId> waysOn(ScreenId from) { return kWays[static_cast<std::size_t>(from)].next(); }

} // namespace game
