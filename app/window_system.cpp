// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_system.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStaticPlugin>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace app {

// Gathers names from three places: plugins linked into the program, the folder in
// QT_QPA_PLATFORM_PLUGIN_PATH, and the platforms folder under each library path. Nothing is
// cached: each call reads the folders again.
QStringList platformPlugins()
{
    QStringList names;
    const auto collect = [&names](const QJsonObject& meta) {
        // Compares only the start of the interface name, so the version after it does not matter.
        // A file that is no Qt plugin has no such entry and is dropped here.
        if (!meta.value(QLatin1String("IID"))
                 .toString()
                 .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
            return;
        // One plugin can answer to several keys. They are lowered because the callers lower the
        // name they look for.
        for (const QJsonValue key :
             meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
            names << key.toString().toLower();
    };
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        collect(plugin.metaData());
    QStringList folders;
    // This folder holds the plugins directly, so no /platforms is added, unlike for the library
    // paths below.
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    for (const QString& folder : folders)
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            collect(QPluginLoader(file.absoluteFilePath()).metaData());
    // The same plugin may be found in more than one folder; the error messages list it once.
    names.removeDuplicates();
    names.sort();
    return names;
}

std::optional<QString> unknownPlatform(const QString& value)
{
    const QStringList known = platformPlugins();
    const QStringList tries = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // With no name at all, as for ";", the value itself is the answer. Even an empty string counts
    // as a failure, since the caller tests whether the optional is set, not its text.
    if (tries.isEmpty())
        return value;
    for (const QString& one : tries) {
        // Cuts off the plugin's own arguments: "xcb:nograb" is looked up as xcb. The case is
        // ignored for the comparison, but the name is returned as typed, for the message.
        const QString name = one.section(QLatin1Char(':'), 0, 0);
        if (!known.contains(name.toLower()))
            return name;
    }
    return std::nullopt;
}

namespace {

// Finds the value that follows "-name". The search starts after the program's name and stops one
// short of the end, so a last argument without a value is never matched.
std::optional<QByteArray> qtArgument(const QByteArrayList& qtArguments, const char* name)
{
    for (qsizetype i = 1; i + 1 < qtArguments.size(); ++i)
        if (qtArguments[i] == QByteArray("-") + name)
            return qtArguments[i + 1];
    return std::nullopt;
}

// The plugins Qt tries in turn, chosen as QGuiApplication chooses them, and where the choice comes from: the
// -platform option, else QT_QPA_PLATFORM, else Wayland where the session is one and then X11, Qt's default
// here (empty source).
std::pair<QString, QString> platformsTried(const QByteArrayList& qtArguments)
{
    if (const auto platform = qtArgument(qtArguments, "platform"))
        return {QString::fromLocal8Bit(*platform), QStringLiteral("--platform")};
    // A variable that is set but empty counts as no choice and falls through to the defaults.
    if (const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM"); !chosen.isEmpty())
        return {chosen, QStringLiteral("QT_QPA_PLATFORM")};
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        return {QStringLiteral("wayland;xcb"), {}};
    return {QStringLiteral("xcb"), {}};
}

// Why the X server that the xcb plugin would open cannot be reached, or nothing.
std::optional<QString> unreachableX(const std::optional<QByteArray>& display)
{
    // Used for the message and the check below; a display given as an option takes precedence over
    // DISPLAY.
    const QByteArray name = display ? *display : qgetenv("DISPLAY");
    if (!display && name.isEmpty())
        return QStringLiteral("no X display is set (DISPLAY)");
    // With a null name xcb reads DISPLAY itself.
    xcb_connection_t* connection = xcb_connect(display ? display->constData() : nullptr, nullptr);
    // xcb_connect never returns null: a failed attempt also gives an object, which has to be asked
    // for its error and then released by xcb_disconnect.
    const bool failed = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("cannot open the X display '%1'").arg(QString::fromLocal8Bit(name));
    return std::nullopt;
}

// Why the Wayland compositor that the wayland plugins would connect to cannot be reached, or nothing: its
// socket is found as libwayland-client finds it.
std::optional<QString> unreachableWayland()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt; // a connection handed over by the compositor
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    // A relative name is looked up in the runtime folder: with XDG_RUNTIME_DIR at /run/user/1000,
    // wayland-0 becomes /run/user/1000/wayland-0. An absolute path is used as it is.
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QStringLiteral("no Wayland compositor, as XDG_RUNTIME_DIR is not set");
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool reached = false;
    // The strict comparison leaves room for the closing zero, which the zero-filled address
    // already holds. A longer path is not cut short but counts as not reached.
    if (std::size_t(path.size()) < sizeof address.sun_path) {
        std::copy(path.cbegin(), path.cend(), address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        reached = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    if (!reached)
        return QStringLiteral("cannot reach the Wayland compositor at '%1'").arg(QString::fromLocal8Bit(path));
    return std::nullopt;
}

} // namespace

// Tries the names in Qt's order and stops at the first without a problem. The reasons are reported
// only when every name fails, joined in the order tried.
std::optional<QString> unreachableWindowSystem(const QByteArrayList& qtArguments)
{
    const auto [tried, source] = platformsTried(qtArguments);
    const QStringList installed = platformPlugins();
    QStringList why;
    for (const QString& one : tried.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Skips empty fields, so ":xcb" gives xcb, while ":" gives nothing and is passed over.
        const QString name = one.section(QLatin1Char(':'), 0, 0, QString::SectionSkipEmpty).toLower();
        if (name.isEmpty())
            continue;
        // Stays empty for an installed plugin that is neither xcb nor a wayland one, such as
        // offscreen, which ends the search with success.
        std::optional<QString> problem;
        if (installed.contains(name) && name == QLatin1String("xcb"))
            problem = unreachableX(qtArgument(qtArguments, "display"));
        else if (installed.contains(name) && name.startsWith(QLatin1String("wayland")))
            problem = unreachableWayland();
        else if (!installed.contains(name) && source.isEmpty())
            problem = QStringLiteral("the window-system plugin '%1' is not installed").arg(name);
        else if (!installed.contains(name))
            problem = QStringLiteral("%1 names no window-system plugin '%2' (there are: %3)")
                          .arg(source, name, installed.join(QStringLiteral(", ")));
        if (!problem)
            return std::nullopt;
        why << *problem;
    }
    // Reached when the choice held no name, as with QT_QPA_PLATFORM=";". The source is not empty
    // then, since the built-in defaults always hold a name.
    if (why.isEmpty())
        why << QStringLiteral("%1 names no window-system plugin ('%2')").arg(source, tried);
    return QStringLiteral("Cannot show the game: %1.").arg(why.join(QStringLiteral("; ")));
}

} // namespace app
