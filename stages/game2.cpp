/*
 * An empty white screen that, as it loads, unloads talk3 and does nothing else.
 */
#include "stages/game2.h"

#include "scenes/talk3.h"

namespace scr {

rt::Screen::Form game2::form() const { return {QStringLiteral("game2"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout game2::layout() { return {}; }

void game2::onLoad()
{
    unload<talk3>();
}

} // namespace scr
