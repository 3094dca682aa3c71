/*
 * Gives a white screen with an empty layout that, on loading, unloads five others: gaov2, game2,
 * game3, lasbos and ending2.
 */
#include "shell/Form2.h"

#include "scenes/gaov2.h"
#include "stages/game2.h"
#include "stages/game3.h"
#include "stages/lasbos.h"
#include "scenes/ending2.h"

namespace scr {

rt::Screen::Form Form2::form() const { return {QStringLiteral("Form2"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout Form2::layout() { return {}; }

void Form2::onLoad()
{
    unload<gaov2>();
    unload<game2>();
    unload<game3>();
    unload<lasbos>();
    unload<ending2>();
}

} // namespace scr
