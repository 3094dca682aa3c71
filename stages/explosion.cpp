// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/explosion.h"

namespace game {

using namespace rt;

Screen::Form Explosion::form() const { return {QColor(0xf0, 0xf0, 0xf0), 3945, 2475, 8235, 6015}; }

// clang-format off
Layout Explosion::layout()
{
    return {
        timer(panTimer, "Timer1", 100, true).tick([this] { onPanTick(); }),
        image(views, "Image1", 0, "explosion/town.jpg", -7080, -5400, 15360, 11520).stretched(),
        image(views, "Image1", 1, "explosion/blast.jpg", -7080, -5400, 15360, 11520).stretched().hidden(),
    };
}
// clang-format on

void Explosion::onLoad()
{
    dx = 10;
    dy = 100;
    dw = 0;
    dh = 0;
}

void Explosion::onPanTick()
{
    // Both pictures take every move, so the switch from one to the other shows no jump.
    for (Image* im : views) {
        im->move(im->left() + dx, im->top() + dy);
        im->resize(im->width() - dw, im->height() - dh);
    }
    Image* town = views[0];
    Image* blast = views[1];
    if (town->top() > -30) { // the view has reached the town: zoom out
        dx = 50;
        dy = -10;
        dw = 50;
        dh = 50;
        zooming = 1;
    }
    if (zooming == 1 && town->top() + town->height() < 6500) { // zoomed out far enough: the blast, then pan
        town->setVisible(false);
        blast->setVisible(true);
        dx = 50;
        dy = 0;
        dw = 0;
        dh = 0;
    }
    if (blast->left() > 0)
        show(ScreenId::Assessment); // unloads this screen
}

} // namespace game
