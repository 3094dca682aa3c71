// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/screen.h"

#include <QStringList>

namespace test {

// The visible labels of the screen whose caption, as the label lays it out in the game's font, does not
// fit the label: wider than it, on more than one line where the label is one line high, or on more lines
// than it is high; and the visible buttons whose caption is wider than their face. Each as
// "Label7 `caption`: why".
QStringList captionsCut(rt::Screen& screen);

// The visible labels and buttons of the screen whose caption holds Japanese (kana, kanji, full-width
// forms) other than the player's name: what the English edition must not show. Each as "Label7 `caption`".
QStringList japaneseShown(rt::Screen& screen, const QString& playerName);

} // namespace test
