/*
 * An empty white screen that unloads the game2 screen as soon as it loads.
 */
#include "scenes/Form8.h"

#include "stages/game2.h"

namespace scr {

rt::Screen::Form Form8::form() const { return {QStringLiteral("Form8"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout Form8::layout() { return {}; }

void Form8::onLoad()
{
    unload<game2>();
}

} // namespace scr
