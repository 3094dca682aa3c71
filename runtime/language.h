// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rt {

// The two editions of the game. Its texts are written in Japanese; the English edition is their
// translation, embedded in the program and installed as Qt's translator.
enum class Language { Japanese, English };

// The edition for a user who reads these languages, most preferred first (as QLocale::uiLanguages gives
// them: "fr-FR", "ja", "en-GB"...): the first Japanese or English one decides, and English where there is
// neither.
Language languageFor(const QStringList& uiLanguages);
// The edition for the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), read as Qt reads it.
Language systemLanguage();

// "ja" and "en", as the command line and the settings write them.
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString& code);

// Makes the game speak the language from now on: texts built after this call are in it (a screen's as it
// loads). Japanese, the language the texts are written in, until it is first called.
void useLanguage(Language language);
Language currentLanguage();

// A size of a layout row that the English edition sets otherwise: the room a short caption's word needs.
inline int byEdition(int japanese, int english) { return currentLanguage() == Language::English ? english : japanese; }

} // namespace rt
