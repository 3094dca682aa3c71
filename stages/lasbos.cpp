/*
 * Shows a blank white form and unloads talk4 as it loads.
 */
#include "stages/lasbos.h"

#include "scenes/talk4.h"

namespace scr {

rt::Screen::Form lasbos::form() const { return {QStringLiteral("lasbos"), Qt::white, 1800, 1800, 9600, 7200}; }

// Empty, so the form gets no controls from here.
rt::Layout lasbos::layout() { return {}; }

void lasbos::onLoad()
{
    unload<talk4>();
}

} // namespace scr
