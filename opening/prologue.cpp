// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opening/prologue.h"

#include "runtime/twips.h"

namespace game {

using namespace rt;

// Shows a short text line by line on a black form: the layout creates all the labels at once with
// only the top one visible, and a click counter decides which label appears next or when to go on
// to the title.
Screen::Form Prologue::form() const { return {bgr(0x000000), 2535, 1935, 10440, 7560}; }

// clang-format off
Layout Prologue::layout()
{
    const QColor white = bgr(0xFFFFFF);
    return {
        button(okButton, "Command1", "OK", 9120, 6120, 975, 855).font(20.25, true).click([this] { onOkClicked(); }),
        label(lines[4], "Label5", tr("そしてこれからも・・・"), 2760, 5280, 8655, 615).hidden().font(27.75, true).foreColor(white).transparentBack().shrinkToFit(),
        label(lines[3], "Label4", tr("争いが絶えたことは一度もない。"), 1920, 4320, 8655, 975).hidden().font(27.75, true).foreColor(white).transparentBack().shrinkToFit(),
        label(lines[2], "Label3", tr("・・・いや、それよりも前から"), 2880, 3240, 8655, 975).hidden().font(27.75, true).foreColor(white).transparentBack().shrinkToFit(),
        label(lines[1], "Label2", tr("初めて道具を作った時・・・"), 2760, 2160, 8655, 975).hidden().font(27.75, true).foreColor(white).transparentBack().shrinkToFit(),
        label(lines[0], "Label1", tr("戦いは今に始まったことではない。"), 1560, 1080, 7935, 975).font(27.75, true).foreColor(white).transparentBack().shrinkToFit(),
    };
}
// clang-format on

void Prologue::onOkClicked()
{
    // Counted before the test because lines[0] already shows: clicks 1 to 4 reveal lines[1] to
    // lines[4], and click 5 opens the title. Past 5 neither branch runs, so a further click does
    // nothing.
    step += 1;
    if (step >= 1 && step < int(lines.size()))
        lines[step]->setVisible(true);
    else if (step == int(lines.size()))
        show(ScreenId::Title);
}

} // namespace game
