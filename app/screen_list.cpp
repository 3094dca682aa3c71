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
void addScreens(Game& game)
{
    game.add<scr::Form1>();
    game.add<scr::start>();
    game.add<scr::Form2>();
    game.add<scr::endroll>();
    game.add<scr::Form3>();
    game.add<scr::Form7>();
    game.add<scr::talk>();
    game.add<scr::talk2>();
    game.add<scr::gaov2>();
    game.add<scr::talk3>();
    game.add<scr::Form8>();
    game.add<scr::mission2>();
    game.add<scr::talk4>();
    game.add<scr::dasshutsu>();
    game.add<scr::ending>();
    game.add<scr::ending2>();
    game.add<scr::clear>();
    game.add<scr::game>();
    game.add<scr::game2>();
    game.add<scr::game3>();
    game.add<scr::lasbos>();
    game.add<scr::boom>();
}

} // namespace rt
