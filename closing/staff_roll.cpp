// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "closing/staff_roll.h"

#include <limits>

namespace game {

using namespace rt;

Screen::Form StaffRoll::form() const { return {QColor(0xf0, 0xf0, 0xf0), 3165, 2325, 9585, 7200}; }

// clang-format off
Layout StaffRoll::layout()
{
    // Only slides[0] starts visible, matching slide = 0; the other slides and the button stay
    // hidden until onSlideTick() reveals them.
    return {
        button(endButton, "Command1", tr("終わり"), 3600, 5880, 2175, 975).font(36).hidden().click([this] { endGame(); }),
        timer(slideTimer, "Timer1", 5000, true).tick([this] { onSlideTick(); }),
        image(slides[0], "Image1", "staffroll/slide1.jpg", 0, 0, 9600, 7200),
        image(slides[3], "Image4", "staffroll/slide4.jpg", 0, 0, 9600, 7200).hidden(),
        image(slides[2], "Image3", "staffroll/slide3.jpg", 0, 0, 9600, 7200).hidden(),
        image(slides[1], "Image2", "staffroll/slide2.jpg", 0, 0, 9600, 7200).hidden(),
        image(slides[4], "Image5", "staffroll/slide5.jpg", 0, 0, 9600, 7200).hidden(),
    };
}
// clang-format on

void StaffRoll::onLoad() { slide = 0; }

// Tick n swaps slides[n - 1] for slides[n]: the first, after 5 s, replaces slides[0] with
// slides[1]; the fourth, after about 20 s, shows slides[4] together with the end button.
void StaffRoll::onSlideTick()
{
    if (slide < std::numeric_limits<qint16>::max())
        ++slide;
    // The timer keeps running after the last slide, so from the fifth tick on slide is 5 or more
    // and would index past the array.
    if (slide < 1 || slide >= int(slides.size()))
        return; // the certificate stays
    slides[slide - 1]->setVisible(false);
    slides[slide]->setVisible(true);
    if (slide == int(slides.size()) - 1)
        endButton->setVisible(true);
}

} // namespace game
