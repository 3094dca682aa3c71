// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the edition ("ja" or "en") that the game chooses for the locale of its environment, for the
// tests' table of locales.
#include "runtime/language.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%s\n", qPrintable(rt::languageCode(rt::systemLanguage())));
    return 0;
}
