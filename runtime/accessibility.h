// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader finds on a screen: each control's role, name and description, and which controls
// it passes over. Nothing here changes what is drawn.

#include <QString>

class QWidget;

namespace rt {

struct Accessibility {
    enum class Role {
        Hidden,  // left out of the tree: decoration, picture stores, parts another control reads out
        Default, // as Qt gives it: a label by its text, a button by its caption
        Choice,  // a label or picture clicked to make a choice: a button with a press action
        Picture, // a picture that shows someone or somewhere
        Notice,  // a label read out as it appears (a notification)
    };
    Role role = Role::Hidden;
    // %1 stands for the caption (labels) or the picture's name (pictures); empty: the caption or the
    // picture's name as it is.
    QString name;
    QString description;
    int order = 0; // place in the screen's reading order
    QString blank; // said for %1 while the caption or picture is empty: a field not filled in yet
};

// Installs the roles above into Qt's accessibility; once, before the first window is built.
void installAccessibility();

// Marks the game's window, a frame titled by the screen in play, for a screen reader.
void markGameWindow(QWidget* w);
// Marks a screen's window (its controls in reading order, those hidden left out) and each control's widget.
void markScreenWindow(QWidget* w);
void markWidget(QWidget* w, const Accessibility& a);
void hideFromAccessibility(QWidget* w);

// Gives a notice's widget its name and, while it shows, tells the screen reader it has appeared, once, even
// when the name is the one it had: Qt 6.4 has no announcement, and Orca reads a notification as it shows.
void announceName(QWidget* w, const QString& name);

} // namespace rt
