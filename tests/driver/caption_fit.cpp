// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_fit.h"

#include "runtime/controls.h"
#include "runtime/twips.h"

#include <QFontMetricsF>
#include <QHash>
#include <QWidget>

#include <algorithm>

namespace test {

namespace {

// Measures captions against the controls that show them and finds Japanese text left on a screen.
// Both public checks walk the screen's controls, pass over hidden ones and write one line for each
// finding, so an empty list means nothing was found. Labels are judged by the layout they really
// draw, buttons by font metrics on a single line. Label results are kept for the life of the
// program, keyed by what identifies the label, its size and its text.
QString cut(const rt::Label& label)
{
    const rt::CaptionLayout drawn = label.drawn();
    const qreal width = rt::toPixels(label.width()) - 2 * label.padding(), height = rt::toPixels(label.height());
    // A label counts as one line high until two full lines fit: with lines of 12 px, a height of
    // 20 is one line and a height of 24 is not.
    const bool oneLine = height < 2 * drawn.lineHeight;
    if (drawn.widest > width)
        return QStringLiteral("%1 px wide in %2").arg(drawn.widest).arg(width);
    if (oneLine && drawn.lines.size() > 1)
        return QStringLiteral("%1 lines in a label one line high").arg(drawn.lines.size());
    // The lines' tops and bottoms, one em from the top of the letters: a spaced table's are spread out.
    const qreal top = drawn.baselines.value(0) - drawn.ascent;
    // Subtracting the ascent turns a baseline into the top of its line, and adding the line height
    // then gives the bottom of the last line.
    const qreal bottom = drawn.baselines.value(drawn.lines.size() - 1) - drawn.ascent + drawn.lineHeight;
    if (!oneLine && (top < 0 || bottom > height))
        return QStringLiteral("%1 lines of %2 px from %3 to %4 in %5")
            .arg(drawn.lines.size())
            .arg(drawn.lineHeight)
            .arg(top)
            .arg(bottom)
            .arg(height);
    // An empty string means the caption fits; captionsCut relies on this.
    return {};
}

constexpr int kButtonMargin = 3; // pixels the button's frame takes on either side

bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    // The ideographic space (0x3000) is left out, so a caption that uses it only for spacing does
    // not count as Japanese.
    return (u >= 0x3000 && u <= 0x30ff && u != 0x3000) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff01 && u <= 0xffef);
}

QString shownName(const rt::Control& c)
{
    // A negative index marks a control outside an array, so index 0 is still written out, as in
    // "Label7(0)".
    return c.index() < 0 ? c.name() : QStringLiteral("%1(%2)").arg(c.name()).arg(c.index());
}

} // namespace

QStringList japaneseShown(rt::Screen& screen, const QString& playerName)
{
    QStringList out;
    for (const auto& c : screen.controls()) {
        QString caption;
        if (const auto* label = dynamic_cast<const rt::Label*>(c.get()))
            caption = label->visible() ? label->caption() : QString();
        else if (const auto* button = dynamic_cast<const rt::Button*>(c.get()))
            caption = button->visible() ? button->caption() : QString();
        // The name goes before the test, so kana or kanji in it raise no finding. The reported
        // caption is also the one without the name.
        if (!playerName.isEmpty())
            caption.replace(playerName, QString());
        if (std::any_of(caption.begin(), caption.end(), isJapanese))
            out << QStringLiteral("%1 `%2`").arg(shownName(*c), caption);
    }
    return out;
}

QStringList captionsCut(rt::Screen& screen)
{
    // Long help captions are laid out once per size, not after every event.
    static QHash<QString, QString> seen;
    QStringList out;
    for (const auto& c : screen.controls()) {
        // A button's caption is drawn on one line, centred, clipped by the button's face.
        if (const auto* button = dynamic_cast<const rt::Button*>(c.get());
            button && button->visible() && button->widget()) {
            const QWidget* w = button->widget();
            const qreal wide = QFontMetricsF(w->font()).horizontalAdvance(button->caption());
            // The margin comes off both sides: a face 80 px wide has room for 74 px of text. The
            // message gives the full 80.
            if (wide > w->width() - 2 * kButtonMargin)
                out << QStringLiteral("%1 `%2`: %3 px wide in a button of %4")
                           .arg(shownName(*c), button->caption())
                           .arg(wide)
                           .arg(w->width());
            continue;
        }
        // Hidden buttons get here too; they fail this cast and are skipped like any other control
        // that is not a label.
        const auto* label = dynamic_cast<const rt::Label*>(c.get());
        if (!label || !label->visible() || label->caption().isEmpty())
            continue;
        // The caption is filled in last, so a percent sign and digit inside it cannot be taken for
        // a place still to be filled.
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(screen.name(), label->name())
                                .arg(label->index())
                                .arg(label->width())
                                .arg(label->height())
                                .arg(label->caption());
        auto it = seen.find(key);
        if (it == seen.end())
            it = seen.insert(key, cut(*label));
        if (!it->isEmpty()) {
            const QString name =
                label->index() < 0 ? label->name() : QStringLiteral("%1(%2)").arg(label->name()).arg(label->index());
            out << QStringLiteral("%1 `%2`: %3").arg(name, label->caption(), *it);
        }
    }
    return out;
}

} // namespace test
