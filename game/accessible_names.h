// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says of the screens: one table of the controls that need more than the runtime's own
// rule (a label reads as its text, a button as its caption, a choice as a button, a picture only where the
// picture table names it), and one of the pictures by who or where they show.

#include "game/screen_table.h"
#include "runtime/accessibility.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace game {

// The row of a screen's control (an array member's own row, or the whole array's), translated.
std::optional<rt::Accessibility> accessibilityOf(ScreenId screen, const QString& control, int index);
// The rows every dialogue scene shares: the line, the portrait slots, OK.
std::optional<rt::Accessibility> sceneAccessibilityOf(const QString& control, int index);
// Who or where a picture shows, translated; empty for a decoration.
QString pictureName(const QString& picture);

// The explosion's countdown, told on its picture.
QString countdownToBlast(int seconds);

// The two halves of a line of talk as one: joined as the edition writes them, with a space between words of
// Latin script and none in Japanese.
QString joinedLine(const QString& first, const QString& second);
// A line of talk as it is told: its speaker (none for narration), then the line.
QString spokenLine(const QString& speaker, const QString& first, const QString& second = {});

// For checks: the controls a screen's rows list, the ones every scene's do, and the pictures named.
QStringList listedControls(ScreenId screen);
QStringList sceneControls();
QStringList namedPictures();

// The context the names are translated in.
inline constexpr char kAccessibleContext[] = "accessibility";

} // namespace game
