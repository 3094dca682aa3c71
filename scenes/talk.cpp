/*
 * Gives a white screen with an empty layout that unloads Form3 on loading.
 */
#include "scenes/talk.h"

#include "enlistment/Form3.h"

namespace scr {

rt::Screen::Form talk::form() const { return {QStringLiteral("talk"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout talk::layout() { return {}; }

void talk::onLoad()
{
    unload<Form3>();
}

} // namespace scr
