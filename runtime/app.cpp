// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QStyleFactory>

namespace rt {

void setUpApplication(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("taskstopper"));
    QGuiApplication::setDesktopFileName(QStringLiteral(GAME_APP_ID)); // the installed .desktop entry
    QIcon icon; // every window's icon, one drawing per size
    for (const QString& file : QDir(QStringLiteral(":/icon")).entryList(QDir::Files))
        icon.addFile(QStringLiteral(":/icon/") + file);
    QApplication::setWindowIcon(icon);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The layouts are designed for a Japanese proportional gothic; without a substitution Qt would draw
    // Japanese in a fixed-width face.
    const QStringList gothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                                QStringLiteral("IPAGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothic);
    QFont base(QStringLiteral("ＭＳ Ｐゴシック"));
    base.setPixelSize(12);
    QApplication::setFont(base);
    app.setQuitOnLastWindowClosed(false); // the game ends itself, screens change windows
}

} // namespace rt
