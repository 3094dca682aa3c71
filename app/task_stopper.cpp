// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/task_stopper.h"

#include "closing/game_over.h"
#include "closing/staff_roll.h"
#include "enlistment/enlistment_application.h"
#include "enlistment/equipment_request.h"
#include "game/game_screen.h"
#include "opening/prologue.h"
#include "opening/title.h"
#include "scenes/assessment.h"
#include "scenes/bad_ending.h"
#include "scenes/escape.h"
#include "scenes/exam_briefing.h"
#include "scenes/exam_failed.h"
#include "scenes/exam_passed.h"
#include "scenes/first_briefing.h"
#include "scenes/good_ending.h"
#include "scenes/infiltration.h"
#include "scenes/return_to_base.h"
#include "scenes/second_briefing.h"
#include "stages/balloon_range.h"
#include "stages/boss_duel.h"
#include "stages/explosion.h"
#include "stages/field_battle.h"
#include "stages/gunfight.h"

namespace game {

// Every screen of the game, created once for the whole run, in the order of play.
TaskStopper::TaskStopper(rt::Game::Options options) : runtime_(std::move(options))
{
    // Members are constructed before this body runs, so run_ and runtime_ are both ready here. The
    // same run_ goes to each of the 22 screens, which work on one run and not on copies. Adding
    // shows nothing yet: that waits for start().
    runtime_.add<Prologue>(run_);
    runtime_.add<Title>(run_);
    runtime_.add<EnlistmentApplication>(run_);
    runtime_.add<ExamBriefing>(run_);
    runtime_.add<BalloonRange>(run_);
    runtime_.add<ExamFailed>(run_);
    runtime_.add<ExamPassed>(run_);
    runtime_.add<EquipmentRequest>(run_);
    runtime_.add<FirstBriefing>(run_);
    runtime_.add<FieldBattle>(run_);
    runtime_.add<ReturnToBase>(run_);
    runtime_.add<SecondBriefing>(run_);
    runtime_.add<Gunfight>(run_);
    runtime_.add<Infiltration>(run_);
    runtime_.add<BossDuel>(run_);
    runtime_.add<Escape>(run_);
    runtime_.add<Explosion>(run_);
    runtime_.add<Assessment>(run_);
    // Both endings are created up front, like the two results of the exam above, whichever of them
    // the play comes to.
    runtime_.add<GoodEnding>(run_);
    runtime_.add<BadEnding>(run_);
    runtime_.add<StaffRoll>(run_);
    runtime_.add<GameOver>(run_);
}

// Needs the Prologue added by the constructor. main calls this after the language is chosen and
// before the event loop runs.
void TaskStopper::start() { show(runtime_, ScreenId::Prologue); }

} // namespace game
