// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayList>
#include <QStringList>
#include <optional>

namespace app {

// The names of the window-system plugins that QGuiApplication can load, read from the plugins' metadata
// without loading them, in the folders it searches; lower-case and sorted.
QStringList platformPlugins();

// Qt takes a list of plugins to try in turn ("wayland;xcb"), each optionally with its own arguments
// ("xcb:nograb"); gives the first name that no plugin provides, or nothing when each is there.
std::optional<QString> unknownPlatform(const QString& value);

// Why none of the window systems that Qt would try can be reached, given Qt's arguments ("-platform",
// "-display") and the environment; nothing when one can. Qt itself would abort there, after a message
// that blames the installation. An X server and a Wayland compositor are tried by connecting to them;
// any other plugin that is installed counts as reachable.
std::optional<QString> unreachableWindowSystem(const QByteArrayList& qtArguments);

} // namespace app
