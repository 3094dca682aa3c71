/*
 * Gives a white screen with an empty layout that unloads the class scr::game on loading.
 */
#include "scenes/talk2.h"

#include "stages/game.h"

namespace scr {

rt::Screen::Form talk2::form() const { return {QStringLiteral("talk2"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout talk2::layout() { return {}; }

void talk2::onLoad()
{
    unload<game>();
}

} // namespace scr
