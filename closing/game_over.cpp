// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "closing/game_over.h"

#include "audio/audio.h"
#include "runtime/twips.h"

namespace game {

using namespace rt;

namespace {
constexpr int kFall = 300; // twips per tick
} // namespace

Screen::Form GameOver::form() const { return {bgr(0xFFFFFF), 3570, 2940, 9585, 6780}; }

// clang-format off
Layout GameOver::layout()
{
    return {
        button(quitBesideContinue, "Command3", tr("終了"), 5280, 3360, 2775, 1215).hidden().font(27.75, true).click([this] { endGame(); }),
        button(continueButton, "Command2", "Continue", 1560, 3360, 2775, 1215).hidden().font(27.75, true).click([this] { onContinueClicked(); }),
        button(quitButton, "Command1", tr("終了"), 3480, 3360, 2775, 1215).hidden().font(27.75, true).click([this] { endGame(); }),
        timer(fallTimer, "Timer1", 70, true).tick([this] { onFallTick(); }),
        // Wide enough for "GAME OVER" on one line in the substituted gothic, which sets it wider than a
        // Western face would.
        label(gameOverText, "Label1", "GAME OVER", 2040, 1800, 5655, 855).hidden().font(48, true).foreColor(bgr(0x000000)).transparentBack(),
        image(sheet, "Image1", "gameover/sheet.gif", 0, -7440, 9600, 8040).stretched(),
    };
}
// clang-format on

// The sheet's rush of air lands as the sheet does, after its 25 ticks.
void GameOver::onLoad() { audio::play(audio::Sound::SheetFall); }

void GameOver::onFallTick()
{
    sheet->move(sheet->left(), sheet->top() + kFall);
    if (sheet->top() <= 0)
        return;
    fallTimer->setEnabled(false);
    gameOverText->setVisible(true);
    if (run().continueOffered()) {
        continueButton->setVisible(true);
        quitBesideContinue->setVisible(true);
    } else {
        quitButton->setVisible(true);
    }
}

rt::Screen* GameOver::comesNext() const
{
    const auto briefing = run().continuesAt();
    return briefing ? screenOf(*briefing) : nullptr;
}

void GameOver::onContinueClicked()
{
    if (const auto briefing = run().continueFrom())
        show(*briefing);
}

} // namespace game
