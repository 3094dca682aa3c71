/*
 * A white form with an empty layout, whose load step just unloads mission2.
 */
#include "stages/game3.h"

#include "scenes/mission2.h"

namespace scr {

rt::Screen::Form game3::form() const { return {QStringLiteral("game3"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout game3::layout() { return {}; }

void game3::onLoad()
{
    unload<mission2>();
}

} // namespace scr
