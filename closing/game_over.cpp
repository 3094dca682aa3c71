#include "closing/game_over.h"

#include "scenes/bad_ending.h"
#include "scenes/exam_failed.h"
#include "scenes/second_briefing.h"
#include "scenes/first_briefing.h"
#include "runtime/twips.h"
#include "stages/balloon_range.h"
#include "stages/field_battle.h"
#include "stages/gunfight.h"
#include "stages/boss_duel.h"

namespace game {

using namespace rt;

namespace {
constexpr int kFall = 300; // twips per tick
// Checkpoints that may continue: a lost field battle, a lost gunfight.
constexpr int kFieldBattle = 1, kGunfight = 2;
} // namespace

Screen::Form GameOver::form() const { return {QStringLiteral("Form2"), bgr(0xFFFFFF), 3570, 2940, 9585, 6780}; }

Layout GameOver::layout()
{
    return {
        button(Command3, "Command3", "終了", 5280, 3360, 2775, 1215).hidden().font(27.75, true).click([this] { endGame(); }),
        button(Command2, "Command2", "Continue", 1560, 3360, 2775, 1215).hidden().font(27.75, true).click([this] { Command2_Click(); }),
        button(Command1, "Command1", "終了", 3480, 3360, 2775, 1215).hidden().font(27.75, true).click([this] { endGame(); }),
        timer(Timer1, "Timer1", 70, true).tick([this] { Timer1_Timer(); }),
        // 240 twips wider than designed: the substituted gothic sets "GAME OVER" wider, and it must not wrap.
        label(Label1, "Label1", "GAME OVER", 2040, 1800, 5655, 855).hidden().font(48, true).foreColor(bgr(0x000000)).transparentBack(),
        image(Image1, "Image1", "gameover/sheet.gif", 0, -7440, 9600, 8040).stretched(),
    };
}

void GameOver::onLoad()
{
    unload<ExamFailed>();
    unload<FieldBattle>();
    unload<Gunfight>();
    unload<BossDuel>();
    unload<BadEnding>();
}

void GameOver::Timer1_Timer()
{
    Image1->move(Image1->left(), Image1->top() + kFall);
    if (Image1->top() <= 0)
        return;
    Timer1->setEnabled(false);
    Label1->setVisible(true);
    const int checkpoint = get<BalloonRange>().continue_;
    if (checkpoint == kFieldBattle || checkpoint == kGunfight) {
        Command2->setVisible(true);
        Command3->setVisible(true);
    } else {
        Command1->setVisible(true);
    }
}

// One below the checkpoint: the stage's load brings it back up.
void GameOver::Command2_Click()
{
    int& checkpoint = get<BalloonRange>().continue_;
    if (checkpoint == kFieldBattle) {
        checkpoint = 0;
        show<FirstBriefing>();
    } else if (checkpoint == kGunfight) {
        checkpoint = 1;
        show<SecondBriefing>();
    }
}

} // namespace game
