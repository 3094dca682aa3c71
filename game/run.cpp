// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/run.h"

namespace game {

void Run::arriveAt(ScreenId screen)
{
    // The boss duel leaves the checkpoint alone, so duelLost() must run before the game over, or
    // Continue would still be offered.
    switch (screen) {
    case ScreenId::BalloonRange: checkpoint = Checkpoint::Exam; break;
    case ScreenId::FieldBattle: checkpoint = Checkpoint::FieldBattle; break;
    case ScreenId::Gunfight:
        checkpoint = Checkpoint::Gunfight;
        // A copy, so kills added to withGunfight in a lost attempt vanish on the next arrival.
        withGunfight = fieldBattle;
        break;
    case ScreenId::BossDuel: withDuel = withGunfight; break;
    case ScreenId::Escape: checkpoint = Checkpoint::Endgame; break;
    default: break;
    }
}

bool Run::continueOffered() const { return continuesAt().has_value(); }

std::optional<ScreenId> Run::continuesAt() const
{
    switch (checkpoint) {
    case Checkpoint::FieldBattle: return ScreenId::FirstBriefing;
    case Checkpoint::Gunfight: return ScreenId::SecondBriefing;
    case Checkpoint::Exam:
    case Checkpoint::Endgame: break;
    }
    return std::nullopt;
}

std::optional<ScreenId> Run::continueFrom()
{
    const auto briefing = continuesAt();
    // Gunfight (2) drops to FieldBattle (1). A second call before the stage loads would therefore
    // lead to the first briefing.
    if (briefing)
        checkpoint = Checkpoint(int(checkpoint) - 1);
    return briefing;
}

} // namespace game
