/*
 * An empty white screen that unloads the game screen as soon as it loads.
 */
#include "scenes/gaov2.h"

#include "stages/game.h"

namespace scr {

rt::Screen::Form gaov2::form() const { return {QStringLiteral("gaov2"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout gaov2::layout() { return {}; }

void gaov2::onLoad()
{
    unload<game>();
}

} // namespace scr
