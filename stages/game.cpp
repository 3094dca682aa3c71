/*
 * A white screen with no controls of its own; loading it unloads the talk screen.
 */
#include "stages/game.h"

#include "scenes/talk.h"

namespace scr {

rt::Screen::Form game::form() const { return {QStringLiteral("game"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout game::layout() { return {}; }

void game::onLoad()
{
    unload<talk>();
}

} // namespace scr
