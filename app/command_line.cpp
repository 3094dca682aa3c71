// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "window_system.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace app {
namespace {

// Shared by the version line, the hint in fail(), the prefix in printError() and the fallback for
// a missing argv[0], so the name reads the same in each.
const QString kProgram = QStringLiteral("taskstopper");
// Appended to Qt's help text; the leading newline sets it apart from the option list. The numbers
// must agree with what writeOut(), fail() and main return.
const QString kExitStatuses =
    QStringLiteral("\nExit status: 0 when the game has ended, or after the help or the version;\n"
                   "1 when the game cannot start or go on (no window system can be reached, too\n"
                   "little memory) or the help or the version cannot be written; 2 when the\n"
                   "command line is not understood.\n");

// Writes the text on standard output; where it cannot be written (closed, a full disk), says so on standard
// error, as the GNU tools do, and gives status 1.
int writeOut(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    // Cleared first, so that the reason printed below comes from this write and not from an
    // earlier call.
    errno = 0;
    // fwrite may only fill the stream's buffer: a full disk can show up as late as the flush, so
    // both must succeed before status 0 is given.
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size())
        && std::fflush(stdout) == 0)
        return 0;
    printError(QStringLiteral("write error: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 1;
}

// Gives status 2 for the caller to store in exitStatus. The reason must be a whole sentence, as
// the hint follows it on the same line.
int fail(const QString& why)
{
    // Both markers are filled in one call, so that a %2 typed by the player and quoted in the
    // reason is not taken for a marker.
    printError(QStringLiteral("%1 Try '%2 --help'.").arg(why, kProgram));
    return 2;
}

} // namespace

// Goes through the text by UTF-16 units: the halves of a surrogate pair lie far above the ranges
// tested here and pass through unchanged, so characters outside the basic plane stay whole.
QString escapeControls(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Doubling the backslash keeps the result unambiguous: a typed backslash and n come out as
        // \\n, a real line feed as \n. Tab, line feed and carriage return must be tested before
        // the range below 0x20, which contains them and would give \x09 for a tab.
        if (u == u'\\')
            shown += QStringLiteral("\\\\");
        else if (u == u'\t')
            shown += QStringLiteral("\\t");
        else if (u == u'\n')
            shown += QStringLiteral("\\n");
        else if (u == u'\r')
            shown += QStringLiteral("\\r");
        else if (u < 0x20 || u == 0x7f)
            shown += QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'));
        else if (u >= 0x80 && u < 0xa0) // C1 controls, CSI among them
            shown += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

void printError(const QString& message)
{
    // The final newline is added after the escaping, so it is the only one written, even for a
    // message of several lines. The text goes through %s, so a percent sign in it is printed as it
    // is.
    std::fprintf(stderr, "%s\n", escapeControls(kProgram + QStringLiteral(": ") + message).toLocal8Bit().constData());
}

// The checks run in a fixed order, and the first that applies sets exitStatus and returns: syntax,
// stray arguments, help, version, platform, language. The members for playing are complete only
// when exitStatus is left empty.
CommandLine readCommandLine(int argc, char** argv)
{
    // Static setters, which need no application object; the version line below is put together
    // from these two values.
    QCoreApplication::setApplicationName(kProgram);
    QCoreApplication::setApplicationVersion(QStringLiteral(GAME_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Task Stopper (タスク・ストッパ): a short action adventure about a mercenary in training."));
    // Qt's own options are written with one dash (-platform); so are these, as well as with two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the game's version and exits."));
    // Where the game runs is the desktop's choice, passed on to Qt. Qt's options that change how the game
    // looks or behaves (-style, -reverse, -qwindowgeometry...) would bend its fixed layouts and are errors.
    const QCommandLineOption platform(
        QStringLiteral("platform"),
        QStringLiteral("Runs on Qt's window-system plugin <name>: xcb, wayland, offscreen..."), QStringLiteral("name"));
    const QCommandLineOption display(QStringLiteral("display"),
                                     QStringLiteral("On X11, the X server to show the game on."),
                                     QStringLiteral("display"));
    QCommandLineOption session(QStringLiteral("session"), QStringLiteral("Given by a session manager."),
                               QStringLiteral("id"));
    // Still accepted on the command line and passed on to Qt; only the help leaves it out.
    session.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption mute(QStringLiteral("mute"),
                                  QStringLiteral("Plays without sound (M mutes and unmutes while playing)."));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Plays in Japanese (ja) or English (en), whatever the locale and the "
                                                 "settings say. Without it, the settings' choice, else the locale's "
                                                 "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Japanese for ja, English for "
                                                 "any other language."),
                                  QStringLiteral("ja|en"));
    // An option that is not in this list makes parse() fail, which is how Qt's other options
    // become errors.
    parser.addOptions({help, version, platform, display, mute, lang, session});

    // Built by hand, as QCoreApplication::arguments() needs an application object and none exists
    // yet. The parser takes the first entry for the program's name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine line;
    // parse() only reports a failure, where process() would print and exit by itself; the message
    // and the status stay with fail().
    if (!parser.parse(arguments)) {
        line.exitStatus = fail(parser.errorText());
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.exitStatus = fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
        return line;
    }
    // Comes before the values are checked: --help --lang fr prints the help with status 0, while
    // --help with a stray word has already ended with status 2.
    if (parser.isSet(help)) {
        // Lives only within this block. main makes its QApplication only when exitStatus is empty,
        // so the two never exist together.
        QCoreApplication core(argc, argv); // names the program in the usage line
        line.exitStatus = writeOut(parser.helpText() + kExitStatuses);
        return line;
    }
    if (parser.isSet(version)) {
        line.exitStatus = writeOut(QCoreApplication::applicationName() + QLatin1Char(' ')
                                   + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return line;
    }
    if (parser.isSet(platform)) {
        // Gives the one name that failed, not the whole value: for "xcb;foo", with xcb installed,
        // the message names foo.
        if (const auto unknown = unknownPlatform(parser.value(platform))) {
            line.exitStatus = fail(QStringLiteral("No window-system plugin '%1' (there are: %2).")
                                       .arg(*unknown, platformPlugins().join(QStringLiteral(", "))));
            return line;
        }
    }

    if (parser.isSet(lang)) {
        // An empty result means an unknown code and ends with status 2. Without --lang the member
        // stays empty, and main falls back on the settings, then on the system's language.
        line.language = rt::languageFromCode(parser.value(lang));
        if (!line.language) {
            line.exitStatus = fail(QStringLiteral("No language '%1' (there are: ja, en).").arg(parser.value(lang)));
            return line;
        }
    }

    line.mute = parser.isSet(mute);
    // Qt skips the first argument as the program's name, and so does qtArgument(), so this place
    // must be filled even when argc is 0.
    line.qtArguments << (argc > 0 ? QByteArray(argv[0]) : kProgram.toLocal8Bit());
    // Rewrites each option as a name with one dash and a separate value, whichever way it was
    // typed: --platform=xcb becomes "-platform", "xcb". qtArgument() relies on these pairs.
    for (const QCommandLineOption& passed : {platform, display, session})
        if (parser.isSet(passed))
            line.qtArguments << '-' + passed.names().first().toLocal8Bit() << parser.value(passed).toLocal8Bit();
    return line;
}

} // namespace app
