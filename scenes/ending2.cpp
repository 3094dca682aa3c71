/*
 * An empty white screen that, like clear, unloads the ending screen when it loads.
 */
#include "scenes/ending2.h"

#include "scenes/ending.h"

namespace scr {

rt::Screen::Form ending2::form() const { return {QStringLiteral("ending2"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout ending2::layout() { return {}; }

void ending2::onLoad()
{
    unload<ending>();
}

} // namespace scr
