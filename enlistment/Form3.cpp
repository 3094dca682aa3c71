/*
 * Sets up a white form with no controls, which unloads the start screen on loading.
 */
#include "enlistment/Form3.h"

#include "enlistment/start.h"

namespace scr {

rt::Screen::Form Form3::form() const { return {QStringLiteral("Form3"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout Form3::layout() { return {}; }

void Form3::onLoad()
{
    unload<start>();
}

} // namespace scr
