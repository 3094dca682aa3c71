/*
 * An empty white screen that unloads the boom screen as soon as it loads.
 */
#include "scenes/ending.h"

#include "stages/boom.h"

namespace scr {

rt::Screen::Form ending::form() const { return {QStringLiteral("ending"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout ending::layout() { return {}; }

void ending::onLoad()
{
    unload<boom>();
}

} // namespace scr
