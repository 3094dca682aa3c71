/*
 * Fills the Game it is given with the screen classes of scr, one add() call for each class. The
 * class is passed as a template argument, so its full definition must be visible here: a new
 * screen needs both its include and its line in addScreens().
 */
#include "shell/game.h"

#include "enlistment/Form1.h"
#include "enlistment/start.h"
#include "shell/Form2.h"
#include "shell/endroll.h"
#include "enlistment/Form3.h"
#include "enlistment/Form7.h"
#include "scenes/talk.h"
#include "scenes/talk2.h"
#include "scenes/gaov2.h"
#include "scenes/talk3.h"
#include "scenes/Form8.h"
#include "scenes/mission2.h"
#include "scenes/talk4.h"
#include "scenes/dasshutsu.h"
#include "scenes/ending.h"
#include "scenes/ending2.h"
#include "scenes/clear.h"
#include "stages/game.h"
#include "stages/game2.h"
#include "stages/game3.h"
#include "stages/lasbos.h"
#include "stages/boom.h"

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
    // The game before the dot is the function's parameter, while scr::game is a screen class; the
    // prefix keeps the two apart.
    game.add<scr::game>();
    game.add<scr::game2>();
    game.add<scr::game3>();
    game.add<scr::lasbos>();
    game.add<scr::boom>();
}

} // namespace rt
