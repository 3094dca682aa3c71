/*
 * Gives a white screen with an empty layout that unloads clear on loading.
 */
#include "shell/endroll.h"

#include "scenes/clear.h"

namespace scr {

rt::Screen::Form endroll::form() const { return {QStringLiteral("endroll"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout endroll::layout() { return {}; }

void endroll::onLoad()
{
    unload<clear>();
}

} // namespace scr
