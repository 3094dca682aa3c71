// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "closing/staff_roll.h"

#include <limits>

namespace game {

using namespace rt;

Screen::Form StaffRoll::form() const { return {QColor(0xf0, 0xf0, 0xf0), 3165, 2325, 9585, 7200}; }

Layout StaffRoll::layout()
{
    return {
        button(Command1, "Command1", "終わり", 3600, 5880, 2175, 975).font(36).hidden().click([this] { endGame(); }),
        timer(Timer1, "Timer1", 5000, true).tick([this] { next(); }),
        image(Image1, "Image1", "staffroll/slide1.jpg", 0, 0, 9600, 7200),
        image(Image4, "Image4", "staffroll/slide4.jpg", 0, 0, 9600, 7200).hidden(),
        image(Image3, "Image3", "staffroll/slide3.jpg", 0, 0, 9600, 7200).hidden(),
        image(Image2, "Image2", "staffroll/slide2.jpg", 0, 0, 9600, 7200).hidden(),
        image(Image5, "Image5", "staffroll/slide5.jpg", 0, 0, 9600, 7200).hidden(),
    };
}

void StaffRoll::onLoad()
{
    slide = 0;
}

void StaffRoll::next()
{
    if (slide < std::numeric_limits<qint16>::max())
        ++slide;
    switch (slide) {
    case 1:
        Image1->setVisible(false);
        Image2->setVisible(true);
        break;
    case 2:
        Image2->setVisible(false);
        Image3->setVisible(true);
        break;
    case 3:
        Image3->setVisible(false);
        Image4->setVisible(true);
        break;
    case 4: // the certificate
        Image4->setVisible(false);
        Image5->setVisible(true);
        Command1->setVisible(true);
        break;
    default: break;
    }
}

} // namespace game
