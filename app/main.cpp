// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"
#include "app/start_up.h"
#include "app/task_stopper.h"
#include "app/window_system.h"
#include "audio/audio.h"
#include "audio/sound_keys.h"
#include "runtime/app.h"
#include "runtime/language.h"
#include "runtime/settings.h"

#include <QApplication>
#include <vector>

int main(int argc, char** argv)
{
    if (!app::openStandardStreams())
        return 1; // with nowhere to say so
    app::endWhereAThreadCannotStart();
    const app::CommandLine line = app::readCommandLine(argc, argv);
    if (line.exitStatus)
        return *line.exitStatus;
    if (const auto why = app::unreachableWindowSystem(line.qtArguments)) {
        app::printError(*why);
        return 1;
    }
    app::watchStartUp();
    // Qt reads the window-system options; it keeps argc and argv for the application's lifetime.
    QByteArrayList qtArguments = line.qtArguments;
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv.push_back(argument.data());
    int qtArgc = int(qtArgv.size());
    qtArgv.push_back(nullptr);
    QApplication app(qtArgc, qtArgv.data());
    rt::setUpApplication(app);
    // The sound device opens on a thread of its own while the first screen comes up.
    audio::Audio sound({.muted = line.mute});
    audio::setCurrent(&sound);
    const audio::SoundKeys soundKeys(sound);
    const rt::Settings settings = rt::Settings::load();
    rt::useLanguage(line.language.value_or(settings.language.value_or(rt::systemLanguage())));
    game::TaskStopper game({.onEnded = [] { QCoreApplication::exit(0); },
                            .settings = settings,
                            .onSettingsChanged = [](const rt::Settings& chosen) { chosen.save(); }});
    game.start();
    app::startedUp();
    return app.exec();
}
