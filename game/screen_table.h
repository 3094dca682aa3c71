// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

namespace game {

// Every screen of the game, in the order of play.
enum class ScreenId {
    // Values run from 0 in this order and index kScreens directly, so a screen inserted here
    // shifts each one after it, and its row must go in at the same place in the table.
    Prologue,
    Title,
    EnlistmentApplication,
    ExamBriefing,
    BalloonRange,
    ExamFailed,
    ExamPassed,
    EquipmentRequest,
    FirstBriefing,
    FieldBattle,
    ReturnToBase,
    SecondBriefing,
    Gunfight,
    Infiltration,
    BossDuel,
    Escape,
    Explosion,
    Assessment,
    GoodEnding,
    BadEnding,
    StaffRoll,
    // GameOver is 21, which is why kScreens has 22 entries. A screen added after it needs the
    // array size raised as well as a row, because the check below walks the rows and not the
    // enumerators.
    GameOver,
};

// The rows fill this struct by position, and five fields in a row are plain strings, so two
// swapped texts would still compile: keep the field order and the rows in step. The pointers refer
// to string literals, so a copied entry stays valid and nothing has to be freed.
struct ScreenEntry {
    // Repeats the row's own index, which lets the compile-time check below compare the two.
    ScreenId id;
    // Unique in the table, but often unlike the enumerator: Title is "start" and BossDuel is
    // "lasbos".
    const char* name;      // the screen's id: what the runtime, the tests and the tools know it by
    // Not a key: several screens share "Form5", and ExamPassed has the title "Form7", which is
    // also the name of EquipmentRequest.
    const char* title;     // its window title
    const char* className; // the class that plays it, in namespace game
    const char* file;      // its handlers (the class is declared in the header beside it)
    const char* role;
};

// The README carries the same table; a test keeps the two alike.
// clang-format off
inline constexpr std::array<ScreenEntry, 22> kScreens = {{
    {ScreenId::Prologue,              "Form1",     "Form1", "Prologue",              "opening/prologue.cpp",                 "prologue; the game starts here"},
    {ScreenId::Title,                 "start",     "Form5", "Title",                 "opening/title.cpp",                    "title"},
    {ScreenId::EnlistmentApplication, "Form3",     "Form3", "EnlistmentApplication", "enlistment/enlistment_application.cpp", "enlistment application: name and face"},
    {ScreenId::ExamBriefing,          "talk",      "Form6", "ExamBriefing",          "scenes/exam_briefing.cpp",             "exam briefing"},
    {ScreenId::BalloonRange,          "game",      "Form4", "BalloonRange",          "stages/balloon_range.cpp",             "balloon range (the practical exam)"},
    {ScreenId::ExamFailed,            "gaov2",     "Form4", "ExamFailed",            "scenes/exam_failed.cpp",               "exam failed"},
    {ScreenId::ExamPassed,            "talk2",     "Form7", "ExamPassed",            "scenes/exam_passed.cpp",               "exam passed"},
    {ScreenId::EquipmentRequest,      "Form7",     "Form7", "EquipmentRequest",      "enlistment/equipment_request.cpp",     "equipment request"},
    {ScreenId::FirstBriefing,         "talk3",     "Form8", "FirstBriefing",         "scenes/first_briefing.cpp",            "first mission briefing"},
    {ScreenId::FieldBattle,           "game2",     "Form5", "FieldBattle",           "stages/field_battle.cpp",              "field battle"},
    {ScreenId::ReturnToBase,          "Form8",     "Form8", "ReturnToBase",          "scenes/return_to_base.cpp",            "return to base"},
    {ScreenId::SecondBriefing,        "mission2",  "Form5", "SecondBriefing",        "scenes/second_briefing.cpp",           "second mission briefing"},
    {ScreenId::Gunfight,              "game3",     "Form5", "Gunfight",              "stages/gunfight.cpp",                  "gunfight"},
    {ScreenId::Infiltration,          "talk4",     "Form5", "Infiltration",          "scenes/infiltration.cpp",              "in front of the enemy facility"},
    {ScreenId::BossDuel,              "lasbos",    "Form5", "BossDuel",              "stages/boss_duel.cpp",                 "boss duel"},
    {ScreenId::Escape,                "dasshutsu", "Form4", "Escape",                "scenes/escape.cpp",                    "escape"},
    {ScreenId::Explosion,             "boom",      "Form4", "Explosion",             "stages/explosion.cpp",                 "explosion"},
    {ScreenId::Assessment,            "ending",    "Form5", "Assessment",            "scenes/assessment.cpp",                "return and assessment"},
    {ScreenId::GoodEnding,            "clear",     "Form5", "GoodEnding",            "scenes/good_ending.cpp",               "good ending"},
    {ScreenId::BadEnding,             "ending2",   "Form5", "BadEnding",             "scenes/bad_ending.cpp",                "bad ending"},
    {ScreenId::StaffRoll,             "endroll",   "Form5", "StaffRoll",             "closing/staff_roll.cpp",               "staff roll"},
    {ScreenId::GameOver,              "Form2",     "Form2", "GameOver",              "closing/game_over.cpp",                "game over and continue"},
}};
// clang-format on

static_assert(
    [] {
        // With the rows of Title and EnlistmentApplication swapped, i = 1 would meet the value 2
        // and the build would stop. A row left out is caught too: the array's last entry is then
        // zero-filled, and its id reads as 0 (Prologue) instead of 21. Only id is compared, not
        // the texts.
        for (std::size_t i = 0; i < kScreens.size(); ++i)
            if (static_cast<std::size_t>(kScreens[i].id) != i)
                return false;
        return true;
    }(),
    "one row per screen, in the order of ScreenId");

// Indexes without a search or a range check, which the row order asserted above makes correct for
// each enumerator: BalloonRange is 4 and gives the row named "game". A number cast to ScreenId
// must lie within 0 to 21. The reference is to the constant table itself, so it stays valid for
// the whole run.
constexpr const ScreenEntry& screenEntry(ScreenId id) { return kScreens[static_cast<std::size_t>(id)]; }

} // namespace game
