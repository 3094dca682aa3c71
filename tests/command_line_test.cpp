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
#include <gtest/gtest.h>

namespace {

struct Outcome {
    bool finished; // exited by itself, neither crashed nor still running
    bool running;  // still running after the time given, and ended then
    int status;
    QString out, err;
};

// Runs the game with the arguments and the environment's variables set as given ("NAME=value"); one still
// running after `playMs` is ended.
Outcome run(const QStringList& arguments, int playMs = 20000, const QStringList& variables = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* windowSystem : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(windowSystem));
    for (const QString& variable : variables)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(GAME_PROGRAM), arguments);
    if (!p.waitForStarted())
        return {false, false, -1, {}, p.errorString()};
    const bool running = !p.waitForFinished(playMs);
    if (running) {
        p.kill();
        p.waitForFinished();
    }
    const bool crashed = p.exitStatus() == QProcess::CrashExit;
    return {!running && !crashed, running, crashed || running ? -1 : p.exitCode(),
            QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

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
        EXPECT_EQ(options, (QStringList{"help", "version", "platform", "display", "mute"})) << r.out.toStdString();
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
    const Outcome r = run({"-platform", "offscreen"}, 2500, {"PULSE_SERVER=unix:/nonexistent/pulse/native"});
    EXPECT_TRUE(r.running) << "status " << r.status << ": " << r.err.toStdString();
    const QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_LE(lines.filter(QStringLiteral("sound")).size(), 1) << r.err.toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("ALSA")).filter(QStringLiteral("taskstopper")).size()
                == lines.filter(QStringLiteral("ALSA")).size())
        << r.err.toStdString();
}

} // namespace
