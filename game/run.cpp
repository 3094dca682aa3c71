// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/run.h"

namespace game {

void Run::arriveAt(ScreenId screen)
{
    switch (screen) {
    case ScreenId::BalloonRange: checkpoint = Checkpoint::Exam; break;
    case ScreenId::FieldBattle: checkpoint = Checkpoint::FieldBattle; break;
    case ScreenId::Gunfight:
        checkpoint = Checkpoint::Gunfight;
        withGunfight = fieldBattle;
        break;
    case ScreenId::BossDuel: withDuel = withGunfight; break;
    case ScreenId::Escape: checkpoint = Checkpoint::Endgame; break;
    default: break;
    }
}

bool Run::continueOffered() const
{
    return checkpoint == Checkpoint::FieldBattle || checkpoint == Checkpoint::Gunfight;
}

std::optional<ScreenId> Run::continueFrom()
{
    switch (checkpoint) {
    case Checkpoint::FieldBattle: checkpoint = Checkpoint::Exam; return ScreenId::FirstBriefing;
    case Checkpoint::Gunfight: checkpoint = Checkpoint::FieldBattle; return ScreenId::SecondBriefing;
    case Checkpoint::Exam:
    case Checkpoint::Endgame: break;
    }
    return std::nullopt;
}

} // namespace game
