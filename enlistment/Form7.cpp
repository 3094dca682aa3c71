/*
 * Sets up a white form with no controls, which unloads talk2 on loading.
 */
#include "enlistment/Form7.h"

#include "scenes/talk2.h"

namespace scr {

rt::Screen::Form Form7::form() const { return {QStringLiteral("Form7"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout Form7::layout() { return {}; }

void Form7::onLoad()
{
    unload<talk2>();
}

} // namespace scr
