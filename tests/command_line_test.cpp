// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a process the way a terminal or a launcher runs it, with no window
// system at hand unless an option names one: --help and --version answer without a display, a command
// line it does not understand ends with one line on standard error and status 2, and the window-system
// options reach Qt.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct Outcome {
    bool finished; // exited by itself, neither crashed nor still running
    bool running;  // still running after the time given, and ended then
    int status;
    QString out, err;
};

// How the game is started: the environment it finds (NAME=value sets, NAME alone removes), standard output
// sent to a file, and what the child does to itself before the program starts (closing descriptors).
struct Launch {
    QStringList arguments;
    QStringList environment = {};
    QString outputFile = {};
    std::function<void()> inChild = {};
    int playMs = 20000;
};

// Runs the game as the launch says, with no window system unless it names one; one still running after
// `playMs` is ended.
Outcome run(const Launch& launch)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* windowSystem : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(windowSystem));
    for (const QString& change : launch.environment) {
        if (change.contains('='))
            env.insert(change.section('=', 0, 0), change.section('=', 1));
        else
            env.remove(change);
    }
    p.setProcessEnvironment(env);
    if (!launch.outputFile.isEmpty())
        p.setStandardOutputFile(launch.outputFile);
    if (launch.inChild)
        p.setChildProcessModifier(launch.inChild);
    p.start(QStringLiteral(GAME_PROGRAM), launch.arguments);
    if (!p.waitForStarted())
        return {false, false, -1, {}, p.errorString()};
    const bool running = !p.waitForFinished(launch.playMs);
    if (running) {
        p.kill();
        p.waitForFinished();
    }
    const bool crashed = p.exitStatus() == QProcess::CrashExit;
    return {!running && !crashed, running, crashed || running ? -1 : p.exitCode(),
            QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

Outcome run(const QStringList& arguments, int playMs = 20000) { return run({arguments, {}, {}, {}, playMs}); }

std::string shown(const QStringList& arguments) { return arguments.join(' ').toStdString(); }

// The long options that the help lists, without their dashes.
QStringList helpOptions(const QString& help)
{
    QStringList names;
    static const QRegularExpression option(QStringLiteral("^ +(?:-\\w, )?--([\\w-]+)"),
                                           QRegularExpression::MultilineOption);
    for (auto it = option.globalMatch(help); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

TEST(CommandLine, HelpAnswersWithoutADisplayAndListsEveryOptionThatTheManPageExplains)
{
    QFile manPage(QStringLiteral(GAME_MAN_PAGE));
    ASSERT_TRUE(manPage.open(QIODevice::ReadOnly)) << GAME_MAN_PAGE;
    const QString man = QString::fromUtf8(manPage.readAll());
    for (const QStringList& arguments : {QStringList{"--help"}, {"-h"}, {"-help"}}) {
        SCOPED_TRACE(shown(arguments));
        const Outcome r = run(arguments);
        ASSERT_TRUE(r.finished) << r.err.toStdString();
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.out.startsWith("Usage: ")) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("タスク・ストッパ"))) << "the game's own name, whole";
        const QStringList options = helpOptions(r.out);
        EXPECT_EQ(options, (QStringList{"help", "version", "platform", "display", "mute", "lang"}))
            << r.out.toStdString();
        for (const QString& option : options)
            EXPECT_TRUE(man.contains("\\-\\-" + option)) << "the man page does not explain --" << option.toStdString();
    }
}

TEST(CommandLine, VersionIsTheNewestReleaseThatTheMetainfoAndManPageName)
{
    QFile metainfo(QStringLiteral(GAME_SOURCE_DIR "/data/" GAME_APP_ID ".metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    QString newest;
    while (!xml.atEnd() && newest.isEmpty())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("release"))
            newest = xml.attributes().value("version").toString();
    ASSERT_FALSE(newest.isEmpty());
    QFile manPage(QStringLiteral(GAME_MAN_PAGE));
    ASSERT_TRUE(manPage.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(manPage.readAll()).contains("\"taskstopper " + newest + '"'));

    for (const QStringList& arguments : {QStringList{"--version"}, {"-v"}}) {
        SCOPED_TRACE(shown(arguments));
        const Outcome r = run(arguments);
        ASSERT_TRUE(r.finished) << r.err.toStdString();
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "taskstopper " + newest + '\n');
        EXPECT_EQ(r.err, "");
    }
}

TEST(CommandLine, WhatItDoesNotUnderstandEndsWithOneLineAndStatusTwo)
{
    struct Case {
        QStringList arguments;
        const char* named; // what the message must name
    };
    const Case cases[] = {
        {{"--nosuch"}, "nosuch"},
        {{"-x"}, "x"},
        {{"--help", "--nosuch"}, "nosuch"}, // an error is not buried under the help
        {{"stray"}, "stray"},
        {{"--version", "--", "stray"}, "stray"},
        {{"--help=1"}, "help"},
        {{"--platform"}, "platform"},
        // Qt would abort on a plugin it cannot find; the game names what there is instead.
        {{"-platform", "nosuch"}, "nosuch"},
        {{"--platform=nosuch"}, "nosuch"},
        {{"-platform", "offscreen;nosuch:arg"}, "nosuch"},
        {{"-platform", ""}, "''"},
        // Qt's options that would change how the game looks are not passed on.
        {{"-style", "windows"}, "style"},
        {{"-reverse"}, "reverse"},
        {{"-qwindowgeometry", "100x100"}, "qwindowgeometry"},
        // Two editions, named by their language codes.
        {{"--lang", "fr"}, "fr"},
        {{"--lang", "JA"}, "JA"},
        {{"--lang"}, "lang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.arguments));
        const Outcome r = run(c.arguments);
        ASSERT_TRUE(r.finished) << r.err.toStdString();
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.startsWith("taskstopper: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.named))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("--help")) << "where to read more";
    }
    const Outcome unknown = run({"-platform", "nosuch"});
    EXPECT_TRUE(unknown.err.contains("offscreen")) << "the plugins that are there: " << unknown.err.toStdString();
}

// Nothing but the message reaches the terminal: what was typed is shown with its control characters
// escaped, so that an escape sequence in an argument is never played by the terminal.
TEST(CommandLine, WhatItDoesNotUnderstandIsShownWithItsControlCharactersEscaped)
{
    const struct {
        QString argument;
        const char* shown;
    } cases[] = {
        {QStringLiteral("\x1b[2J\x1b[31mred"), R"(\x1b[2J\x1b[31mred)"},
        {QStringLiteral("--\x1b]0;title\x07"), R"(\x1b]0;title\x07)"},
        {QStringLiteral("two\nlines\r"), R"(two\nlines\r)"},
        {QStringLiteral("tab\tand\x7f"), R"(tab\tand\x7f)"},
        {QStringLiteral("csi\u009b2J"), R"(csi\u009b2J)"}, // the one-character introducer of C1
        {QStringLiteral("back\\slash"), R"(back\\slash)"},
        {QStringLiteral("名前"), "名前"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const Outcome r = run(QStringList{c.argument});
        ASSERT_TRUE(r.finished) << r.err.toStdString();
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.shown))) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith('\n'));
        for (QChar ch : r.err.chopped(1))
            EXPECT_FALSE(ch.category() == QChar::Other_Control)
                << "U+" << std::hex << int(ch.unicode()) << " reached the terminal";
    }
}

// Help or version that could not be written is an error, as for the GNU tools: status 1 and the reason.
TEST(CommandLine, HelpOrVersionThatCannotBeWrittenEndsWithAWriteErrorAndStatusOne)
{
    const auto closeOutput = [] { ::close(STDOUT_FILENO); };
    const struct {
        Launch launch;
        const char* reason;
    } cases[] = {
        {{{"--help"}, {}, {}, closeOutput}, "Bad file descriptor"},
        {{{"--version"}, {}, {}, closeOutput}, "Bad file descriptor"},
        {{{"--help"}, {}, "/dev/full"}, "No space left on device"},
        {{{"-v"}, {}, "/dev/full"}, "No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.launch.arguments) + (c.launch.outputFile.isEmpty() ? " >&-" : " >/dev/full"));
        const Outcome r = run(c.launch);
        ASSERT_TRUE(r.finished) << r.err.toStdString();
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.startsWith("taskstopper: write error: ")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.reason))) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
}

// Where no window system can be reached the game says so in one line and ends with status 1, before Qt
// would abort (a core dump, and advice to reinstall that does not help).
TEST(CommandLine, NoWindowSystemToShowTheGameOnEndsWithOneLineAndStatusOne)
{
    const struct {
        QStringList environment;
        QStringList arguments;
        QStringList named; // what the message must name (any case)
    } cases[] = {
        {{}, {}, {"DISPLAY"}},
        {{"DISPLAY=:999"}, {}, {":999"}},
        {{}, {"--display", "junk::::"}, {"junk::::"}},
        {{"DISPLAY=:999"}, {"-display", "junk::::"}, {"junk::::"}},
        {{"DISPLAY=:999"}, {"--platform", "xcb"}, {":999"}},
        {{"QT_QPA_PLATFORM=xcb"}, {}, {"DISPLAY"}},
        {{"QT_QPA_PLATFORM=bogus"}, {}, {"bogus", "QT_QPA_PLATFORM", "offscreen"}},
        {{"QT_QPA_PLATFORM=bogus;xcb", "DISPLAY=:999"}, {}, {"bogus", ":999"}},
        {{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=nosuch-0"}, {}, {"wayland"}},
        {{"XDG_SESSION_TYPE=wayland", "DISPLAY=:999"}, {}, {"wayland", ":999"}},
        {{"DISPLAY=:999\x1b[2J"}, {}, {":999\\x1b[2J"}}, // shown escaped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.environment + c.arguments).join(' ').toStdString());
        const Outcome r = run({c.arguments, c.environment});
        ASSERT_TRUE(r.finished) << "status " << r.status << ": " << r.err.toStdString();
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.startsWith("taskstopper: ")) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        for (const QString& name : c.named)
            EXPECT_TRUE(r.err.contains(name, Qt::CaseInsensitive)) << name.toStdString() << ": " << r.err.toStdString();
    }
}

// With no display in the environment, the game can only keep running if the window system named on the
// command line reached Qt (without it, Qt gives up at once).
TEST(CommandLine, TheWindowSystemNamedReachesQtAndTheGamePlays)
{
    const QStringList runs[] = {
        {"-platform", "offscreen"},
        {"--platform=offscreen"},
        {"-platform", "OFFSCREEN"},
        {"-platform", "offscreen", "-session", "1a2b_3c"},
        {"-platform", "offscreen", "-display", ":9"},
        {"-platform", "offscreen", "--mute"},
        {"-platform", "offscreen", "--lang", "en"},
        {"-platform", "offscreen", "--lang=ja"},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(shown(arguments));
        const Outcome r = run(arguments, 1500);
        EXPECT_TRUE(r.running) << "status " << r.status << ": " << r.err.toStdString();
    }
}

// With no sound server (and, on a machine without sound cards, no device either) the game plays on in
// silence, and says so in one line; the sound library's own complaints do not reach the terminal.
TEST(CommandLine, WithoutASoundServerTheGamePlaysOnAndSaysSoOnce)
{
    const Outcome r = run({{"-platform", "offscreen"}, {"PULSE_SERVER=unix:/nonexistent/pulse/native"}, {}, {}, 2500});
    EXPECT_TRUE(r.running) << "status " << r.status << ": " << r.err.toStdString();
    const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_LE(lines.filter(QStringLiteral("sound")).size(), 1) << r.err.toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("ALSA")).filter(QStringLiteral("taskstopper")).size()
                == lines.filter(QStringLiteral("ALSA")).size())
        << r.err.toStdString();
}

} // namespace
