// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace rt {

namespace {
// Picks the game's edition and switches its texts by installing or removing a single Qt
// translator. The choice and the translator are kept here for the whole process: useLanguage
// changes the two together, and currentLanguage reads the choice back. The translator is built on
// the first switch to English and used again after that.
Language current = Language::Japanese;
std::unique_ptr<QTranslator> english;
} // namespace

Language languageFor(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // What stands before the first hyphen or underscore counts, in lower case: "en-GB" and
        // "en_US" both give "en".
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("ja"))
            return Language::Japanese;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::English;
}

Language systemLanguage() { return languageFor(QLocale::system().uiLanguages()); }

QString languageCode(Language language)
{
    return language == Language::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

std::optional<Language> languageFromCode(const QString& code)
{
    if (code == QLatin1String("ja"))
        return Language::Japanese;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

void useLanguage(Language language)
{
    if (language == current)
        return;
    current = language;
    if (language == Language::Japanese) {
        // Reached only from English, since the check above drops Japanese to Japanese, so the
        // translator has been made by now.
        QCoreApplication::removeTranslator(english.get());
        return;
    }
    if (!english) {
        english = std::make_unique<QTranslator>();
        if (!english->load(QStringLiteral(":/i18n/taskstopper_en.qm")))
            qWarning("The English texts could not be loaded: the game shows them in Japanese");
    }
    QCoreApplication::installTranslator(english.get());
}

Language currentLanguage() { return current; }

} // namespace rt
