/*
 * A white screen of 9600 by 7200 without controls, which unloads Form8 and Form2 as it loads.
 */
#include "scenes/mission2.h"

#include "scenes/Form8.h"
#include "shell/Form2.h"

namespace scr {

rt::Screen::Form mission2::form() const { return {QStringLiteral("mission2"), Qt::white, 1800, 1800, 9600, 7200}; }

rt::Layout mission2::layout() { return {}; }

void mission2::onLoad()
{
    unload<Form8>();
    unload<Form2>();
}

} // namespace scr
