// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game_screen.h"

#include <array>

namespace game {

// The enlistment application: the player's name through the name prompt, and one of three faces.
class EnlistmentApplication : public GameScreen {
    Q_DECLARE_TR_FUNCTIONS(EnlistmentApplication)

public:
    EnlistmentApplication(rt::Game& g, Run& run) : GameScreen(g, run, ScreenId::EnlistmentApplication) {}
    Form form() const override;

    // Longest name, in UTF-16 units (the prompt counts those of what shows: invisible characters, dropped
    // afterwards, take no room there): seven full-width characters fill the name field
    // (Label6, 18 pt) without being cut, and the scenes' speaker label is as wide. The stages' name
    // labels are narrower and cut a long name at their edge (four or five full-width characters show).
    static constexpr int kMaxName = 7;

    // The name as the game keeps it: one line of plain text of at most kMaxName units, without control
    // characters (newlines and tabs included), line or paragraph separators, halves of broken surrogate
    // pairs, or invisible format characters (zero-width spaces, soft hyphens, byte-order marks, directional
    // marks, embeddings, overrides and isolates, emoji tags), but for a zero-width joiner inside an emoji
    // sequence and a joiner or non-joiner between two letters of a script that they shape. Everything
    // else, markup included, stays exactly as typed; labels always show it as plain text. A name of
    // nothing but such characters comes out empty, as if none had been typed.
    static QString plainName(const QString& typed);

protected:
    rt::Layout layout() override;

private:
    void onNameClicked();
    void onFaceButtonClicked();
    void onFacePicked(int face);

    rt::Button *doneButton{}, *faceButton{}, *nameButton{};
    rt::Image* chosenFace{};
    rt::Label *nameField{}, *faceHint{}, *heading{}, *nameCaption{}, *faceCaption{};
    std::array<rt::Image*, 3> faces{}; // the choice, shown by the face button
};

} // namespace game
