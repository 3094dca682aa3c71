/*
 * Fills a screen runtime that the caller owns with the game's screens. addScreens() calls add once
 * for each of 22 screen types, none of them twice, and passes no arguments on to them. It keeps no
 * state and shows no screen itself.
 */
#include "runtime/game.h"

#include "opening/prologue.h"
#include "opening/title.h"
#include "closing/game_over.h"
#include "closing/staff_roll.h"
#include "enlistment/enlistment_application.h"
#include "enlistment/equipment_request.h"
#include "scenes/exam_briefing.h"
#include "scenes/exam_passed.h"
#include "scenes/exam_failed.h"
#include "scenes/first_briefing.h"
#include "scenes/return_to_base.h"
#include "scenes/second_briefing.h"
#include "scenes/infiltration.h"
#include "scenes/escape.h"
#include "scenes/assessment.h"
#include "scenes/bad_ending.h"
#include "scenes/good_ending.h"
#include "stages/balloon_range.h"
#include "stages/field_battle.h"
#include "stages/gunfight.h"
#include "stages/boss_duel.h"
#include "stages/explosion.h"

namespace rt {

// Every screen of the game, created once for the whole run.
void addScreens(Game& g)
{
    // The calls follow the includes above, folder by folder: opening, closing, enlistment, scenes,
    // stages. That is why GameOver stands third. A further screen takes both an include and a line
    // here.
    g.add<game::Prologue>();
    g.add<game::Title>();
    g.add<game::GameOver>();
    g.add<game::StaffRoll>();
    g.add<game::EnlistmentApplication>();
    g.add<game::EquipmentRequest>();
    g.add<game::ExamBriefing>();
    g.add<game::ExamPassed>();
    g.add<game::ExamFailed>();
    g.add<game::FirstBriefing>();
    g.add<game::ReturnToBase>();
    g.add<game::SecondBriefing>();
    g.add<game::Infiltration>();
    g.add<game::Escape>();
    g.add<game::Assessment>();
    g.add<game::BadEnding>();
    g.add<game::GoodEnding>();
    g.add<game::BalloonRange>();
    g.add<game::FieldBattle>();
    g.add<game::Gunfight>();
    g.add<game::BossDuel>();
    g.add<game::Explosion>();
}

} // namespace rt
