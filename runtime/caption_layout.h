// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <utility>

namespace rt {

// Where a label's caption goes: the font it is drawn in, its lines (each one piece of the caption, as
// drawn) and the distance between their baselines, all in pixels.
struct CaptionLayout {
    QFont font;
    QStringList lines;
    qreal lineHeight = 0;
    qreal ascent = 0;       // of the first line's baseline below the label's top
    qreal widest = 0;       // the widest line's advance
    QList<qreal> baselines; // each line's, below the label's top
    QList<int> headings;    // the lines of a spaced table that head a group (its title not among them)
};

// How a caption is fitted to its label beyond wrapping.
struct CaptionFit {
    // A one-line caption wider than the label is drawn smaller, so that it shows whole.
    bool shrink = false;
    // Before it is drawn smaller, it is set tighter and then narrower, within what still reads well.
    bool tighten = false;
    // A help table with a title: its lines and groups spread over the label's height, with some air
    // between lines and more between the title, the table and each group's heading.
    bool spaced = false;
};

// Lays a caption out in a label of the given size (pixels), in its design font.
//
// A label less than two lines high holds one line: its caption is never wrapped. With `shrink`, a caption
// wider than the label is drawn in a smaller size of the font that fits, on the design size's baseline.
//
// A taller label holds a help table, written as one caption in which runs of ideographic spaces (U+3000)
// stand between the cells of the table. Such a run goes on the line as a gap only while the line holds a
// single cell (a heading, or the label of a row) and the text after the run fits whole beside it;
// otherwise the run ends the line and is not drawn. So each line holds a heading or a label and its value.
// A single ideographic space or ordinary spaces keep the words on either side together. A run at the very
// start indents the first line. Text too long for a line wraps between phrases (after punctuation, where
// kana gives way to kanji, katakana, digits or signs, and at spaces), and only where no such break fits
// between any two characters that may part.
//
// Tightening: the letters come closer, by at most a tenth of an em (a twentieth in Latin text), and then
// narrower, down to 88 % of their width; only then does the caption shrink. A spaced table's line holds a
// heading when it is a single cell that a gap follows, with more text after it.
CaptionLayout layOutCaption(const QString& caption, const QFont& font, qreal width, qreal height, CaptionFit fit);

// A line of a table: its name, and its value after the first run of ideographic spaces (empty when the line
// has no value).
std::pair<QString, QString> tableRow(const QString& line);

} // namespace rt
