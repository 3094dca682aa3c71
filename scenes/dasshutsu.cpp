/*
 * An empty white screen that unloads the lasbos screen as soon as it loads.
 */
#include "scenes/dasshutsu.h"

#include "stages/lasbos.h"

namespace scr {

rt::Screen::Form dasshutsu::form() const { return {QStringLiteral("dasshutsu"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout dasshutsu::layout() { return {}; }

void dasshutsu::onLoad()
{
    unload<lasbos>();
}

} // namespace scr
