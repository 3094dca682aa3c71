// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opening/title.h"

namespace game {

using namespace rt;

Screen::Form Title::form() const { return {QColor(0xf0, 0xf0, 0xf0), 3420, 2655, 8820, 6015}; }

namespace {
// The middle word is struck out in red, by its font and by the line: black strokes across ノ would read
// as ナ.
const QColor kStrikeRed(0xc6, 0x28, 0x28);
} // namespace

// clang-format off
Layout Title::layout()
{
    return {
        button(quitButton, "Command2", tr("やめる"), 4800, 3600, 1935, 735).font(20.25, true).click([this] { endGame(); }),
        button(startButton, "Command1", tr("開始"), 2040, 3600, 1935, 735).font(20.25, true).click([this] { show(ScreenId::EnlistmentApplication); }),
        line(strikeLine, "Line1", 3960, 1200, 5160, 1200, 2, kStrikeRed),
        label(titleStopper, "Label3", tr("ストッパ"), 5280, 960, 2775, 735).font(36).transparentBack().shrinkToFit(),
        label(titleStruck, "Label2", tr("ノン"), 3960, 960, 1335, 735).font(36).strike(kStrikeRed).transparentBack().shrinkToFit(),
        label(titleTask, "Label1", tr("タスク・"), 720, 960, 3135, 735).font(36).transparentBack().shrinkToFit(),
        image(commandRoom, "Image1", "title/command_room.jpg", 0, 0, 8880, 6000).stretched(),
    };
}
// clang-format on

} // namespace game
