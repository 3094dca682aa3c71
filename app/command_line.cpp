// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStaticPlugin>
#include <cstdio>
#include <optional>

namespace app {
namespace {

const QString kProgram = QStringLiteral("taskstopper");

// The names of the window-system plugins that QGuiApplication can load, read from the plugins' metadata
// without loading them, in the folders it searches.
QStringList platformPlugins()
{
    QStringList names;
    const auto collect = [&names](const QJsonObject& meta) {
        if (!meta.value(QLatin1String("IID"))
                 .toString()
                 .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
            return;
        for (const QJsonValue key :
             meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
            names << key.toString().toLower();
    };
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        collect(plugin.metaData());
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            collect(QPluginLoader(file.absoluteFilePath()).metaData());
    names.removeDuplicates();
    names.sort();
    return names;
}

// Qt takes a list of plugins to try in turn ("wayland;xcb"), each optionally with its own arguments
// ("xcb:nograb"); gives the first name that no plugin provides, or nothing when each is there.
std::optional<QString> unknownPlatform(const QString& value)
{
    const QStringList known = platformPlugins();
    const QStringList tries = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (tries.isEmpty())
        return value;
    for (const QString& one : tries) {
        const QString name = one.section(QLatin1Char(':'), 0, 0);
        if (!known.contains(name.toLower()))
            return name;
    }
    return std::nullopt;
}

int fail(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(QStringLiteral("%1: %2 Try '%1 --help'.").arg(kProgram, why)));
    return 2;
}

} // namespace

CommandLine readCommandLine(int argc, char** argv)
{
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
    session.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption mute(QStringLiteral("mute"),
                                  QStringLiteral("Plays without sound (M mutes and unmutes while playing)."));
    parser.addOptions({help, version, platform, display, mute, session});

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.exitStatus = fail(parser.errorText());
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.exitStatus = fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
        return line;
    }
    if (parser.isSet(help)) {
        QCoreApplication core(argc, argv); // names the program in the usage line
        std::fputs(qPrintable(parser.helpText()), stdout);
        line.exitStatus = 0;
        return line;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        line.exitStatus = 0;
        return line;
    }
    if (parser.isSet(platform)) {
        if (const auto unknown = unknownPlatform(parser.value(platform))) {
            line.exitStatus = fail(QStringLiteral("No window-system plugin '%1' (there are: %2).")
                                       .arg(*unknown, platformPlugins().join(QStringLiteral(", "))));
            return line;
        }
    }

    line.mute = parser.isSet(mute);
    line.qtArguments << (argc > 0 ? QByteArray(argv[0]) : kProgram.toLocal8Bit());
    for (const QCommandLineOption& passed : {platform, display, session})
        if (parser.isSet(passed))
            line.qtArguments << '-' + passed.names().first().toLocal8Bit() << parser.value(passed).toLocal8Bit();
    return line;
}

} // namespace app
