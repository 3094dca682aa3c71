/*
 * Gives a white screen with an empty layout that unloads dasshutsu on loading.
 */
#include "stages/boom.h"

#include "scenes/dasshutsu.h"

namespace scr {

rt::Screen::Form boom::form() const { return {QStringLiteral("boom"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout boom::layout() { return {}; }

void boom::onLoad()
{
    unload<dasshutsu>();
}

} // namespace scr
