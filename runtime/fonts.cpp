// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "twips.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace rt {

namespace {
// The installed family of that name as the font database spells it (substitutes come lower-cased), or
// nothing.
QString installedFamily(const QString& name)
{
    if (!QFontDatabase::hasFamily(name))
        return {};
    for (const QString& family : QFontDatabase::families())
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    return name;
}
} // namespace

QString fontFamily(const QString& face)
{
    static QHash<QString, QString> resolved;
    auto it = resolved.constFind(face);
    if (it != resolved.cend())
        return *it;
    QString family = installedFamily(face);
    const QStringList substitutes = QFont::substitutes(face);
    for (auto s = substitutes.begin(); family.isEmpty() && s != substitutes.end(); ++s)
        family = installedFamily(*s);
    return *resolved.insert(face, family.isEmpty() ? face : family);
}

QFont makeFont(const Font& f)
{
    QFont font(fontFamily(f.face));
    font.setPixelSize(pointsToPixels(f.points));
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strike);
    return font;
}

} // namespace rt
