/*
 * An empty white screen that unloads the ending screen as soon as it loads.
 */
#include "scenes/clear.h"

#include "scenes/ending.h"

namespace scr {

rt::Screen::Form clear::form() const { return {QStringLiteral("clear"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout clear::layout() { return {}; }

void clear::onLoad()
{
    unload<ending>();
}

} // namespace scr
