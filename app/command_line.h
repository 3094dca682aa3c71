// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/language.h"

#include <QByteArrayList>
#include <optional>

namespace app {

// What the command line asks of the program, read before the window system is touched, so that --help
// and --version answer without a display.
struct CommandLine {
    // Set when the program is not to play: 0 after the help or the version was printed, 1 where it could not
    // be written, 2 after a one-line error on standard error.
    std::optional<int> exitStatus;
    // The program's name followed by the window-system options, in the form Qt reads them
    // ("-platform", "xcb"), for the QApplication.
    QByteArrayList qtArguments;
    // --mute: no sound this run, whatever the player last chose.
    bool mute = false;
    // --lang ja|en: the edition this run, whatever the locale and the settings say.
    std::optional<rt::Language> language;
};

// Reads argv; prints the help, the version or the error where it asks for one.
CommandLine readCommandLine(int argc, char** argv);

// The text with its control characters escaped as in C (\x1b, \n, \u009b) and its backslashes doubled: what
// a terminal shows as it is, whatever was typed.
QString escapeControls(const QString& text);

// Writes "taskstopper: <message>" on standard error, as one line with its control characters escaped.
void printError(const QString& message);

} // namespace app
