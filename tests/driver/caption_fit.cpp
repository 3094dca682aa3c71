// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_fit.h"

#include "runtime/controls.h"
#include "runtime/twips.h"

#include <QHash>

namespace test {

namespace {

QString cut(const rt::Label& label)
{
    const rt::CaptionLayout drawn = label.drawn();
    const qreal width = rt::toPixels(label.width()) - 2 * label.padding(), height = rt::toPixels(label.height());
    const bool oneLine = height < 2 * drawn.lineHeight;
    if (drawn.widest > width)
        return QStringLiteral("%1 px wide in %2").arg(drawn.widest).arg(width);
    if (oneLine && drawn.lines.size() > 1)
        return QStringLiteral("%1 lines in a label one line high").arg(drawn.lines.size());
    if (!oneLine && drawn.lines.size() * drawn.lineHeight > height)
        return QStringLiteral("%1 lines of %2 px in %3").arg(drawn.lines.size()).arg(drawn.lineHeight).arg(height);
    return {};
}

} // namespace

QStringList captionsCut(rt::Screen& screen)
{
    // Long help captions are laid out once per size, not after every event.
    static QHash<QString, QString> seen;
    QStringList out;
    for (const auto& c : screen.controls()) {
        const auto* label = dynamic_cast<const rt::Label*>(c.get());
        if (!label || !label->visible() || label->caption().isEmpty())
            continue;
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
