// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace rt {

// A font as the layout rows give it: a face, a size in points and a style.
struct Font {
    QString face = QStringLiteral("ＭＳ Ｐゴシック");
    double points = 9;
    bool bold = false;
    bool underline = false;
    bool strike = false;
    QColor strikeColour; // the strike-through in its own colour (one line of text); invalid: the text's
};

// The family a layout's face is drawn in: the face itself if installed, else the first installed of its
// substitutes (QFont::insertSubstitutions), resolved once. Asking for an installed family directly spares
// Qt a search through every font for fallbacks each time a font is set.
QString fontFamily(const QString& face);

// The font drawn: its family resolved, its size in pixels so that the layout does not depend on the
// display's DPI.
QFont makeFont(const Font& f);

} // namespace rt
