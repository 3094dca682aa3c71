// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's own look for what is not a picture: buttons, panels, form fields and choices, in the
// palette of the scenes' message panel (a dark slate frame, light grey fill, a mid grey rule), with an
// amber mark for the keyboard focus.

#include <QColor>
#include <QFont>
#include <QProxyStyle>
#include <QRectF>
#include <QString>

class QDialog;
class QPainter;

namespace rt::look {

// The shared palette.
inline const QColor kInk{0x23, 0x23, 0x2b};    // captions and text on light grounds
inline const QColor kFrame{0x3c, 0x3c, 0x44};  // outlines
inline const QColor kFill{0xe4, 0xe4, 0xe4};   // panel fill
inline const QColor kRule{0x9a, 0x9a, 0xa2};   // inner rules and hairlines
inline const QColor kPaper{0xfb, 0xfa, 0xf5};  // cards and form fields
inline const QColor kAccent{0x3f, 0x55, 0x7d}; // the buttons' lip, headings' rules
inline const QColor kFocus{0xe8, 0xa3, 0x17};  // the keyboard focus

// What a button shows besides its caption.
struct ButtonState {
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
};

// A button over `r` (logical pixels): a dark frame with rounded corners, a light face on an accent lip
// that the face sinks onto when pressed, and an amber ring inside the frame while it holds the focus.
void drawButton(QPainter& p, const QRectF& r, const QString& caption, const QFont& font, ButtonState s);

// How a panel behind a group of controls is drawn.
enum class Panel {
    Glass,   // the scenes' see-through message panel: every other pixel lets the picture through
    Plate,   // the stages' side columns: the panel's fill, edged on the left by its frame and rule
    Card,    // a white card with a hairline frame: help tables
    Sheet,   // the forms' page: a ruled border on paper
    Slot,    // a framed slot for a picture (the chosen face)
    Chip,    // an option of a form's list, behind its caption or picture
    Box,     // a group of a form's rows: a tinted box with a hairline
    Tray,    // where a form's list opens: a dashed outline
    Seal,    // the school's red seal, a form's mark in its empty corner
    Heading, // a form's section heading: its text centred between two rules
    Note,    // a line of a form's small print
};
// `text`, in `font`, is what a Heading or a Note prints; the other panels have none.
void drawPanel(QPainter& p, const QRectF& r, Panel look, qreal dpr, const QString& text = {}, const QFont& font = {});

// A form's field: written on a ruled line.
void drawRuledField(QPainter& p, const QRectF& r);

// The application's style: Fusion, with the game's buttons (also in dialogs) and line edits.
class GameStyle : public QProxyStyle {
public:
    GameStyle();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The name prompt in the game's look: a paper window with a framed field and the game's buttons.
void dressPrompt(QDialog& dialog);

} // namespace rt::look
