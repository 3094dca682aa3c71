/*
 * Gives a white screen with an empty layout that unloads Form7, then Form2, on loading.
 */
#include "scenes/talk3.h"

#include "enlistment/Form7.h"
#include "shell/Form2.h"

namespace scr {

rt::Screen::Form talk3::form() const { return {QStringLiteral("talk3"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout talk3::layout() { return {}; }

void talk3::onLoad()
{
    unload<Form7>();
    unload<Form2>();
}

} // namespace scr
