/*
 * Gives a white screen with an empty layout that unloads game3 on loading.
 */
#include "scenes/talk4.h"

#include "stages/game3.h"

namespace scr {

rt::Screen::Form talk4::form() const { return {QStringLiteral("talk4"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout talk4::layout() { return {}; }

void talk4::onLoad()
{
    unload<game3>();
}

} // namespace scr
