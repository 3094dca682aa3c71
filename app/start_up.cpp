// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_up.h"

#include "command_line.h"

#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace app {

// Every library takes descriptors 0, 1 and 2 for the standard streams: one left closed by whoever started
// the program would be handed to the next file or socket opened (the X connection, say), and a warning
// meant for standard error would be written into it. A closed one is given a device opened the other way
// round, as glibc does for set-user-ID programs: the number is taken, and the stream fails as it did while
// closed (standard input is /dev/full for writing, the outputs /dev/null for reading).
bool openStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = fd == STDIN_FILENO ? ::open("/dev/full", O_WRONLY | O_NOFOLLOW)
                                              : ::open("/dev/null", O_RDONLY | O_NOFOLLOW);
        if (opened != fd) { // the lowest free number, unless the device could not be opened
            if (opened >= 0)
                ::close(opened);
            return false;
        }
    }
    return true;
}

namespace {

QtMessageHandler passOn = nullptr;

// QThread::start reports a thread that it could not create only in this warning, in the thread that
// asked for it, which then waits for the new thread with no time limit.
void endWhereAThreadFails(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QLatin1String failed("QThread::start: Thread creation error");
    if (!message.startsWith(failed)) {
        passOn(type, context, message);
        return;
    }
    printError(QStringLiteral("A thread could not be started%1: too little memory, or too many processes.")
                   .arg(message.mid(failed.size())));
    std::_Exit(1); // the thread is counted as running: the way out would wait for it too
}

} // namespace

void endWhereAThreadCannotStart()
{
    passOn = qInstallMessageHandler(endWhereAThreadFails);
    // Qt fills large areas and converts large pictures on the threads of its global pool, made as they are
    // first needed and ended after 30 s idle: those made are kept, so that play does not make them anew.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

namespace {
constexpr unsigned kStartUpSeconds = 15;

void startUpTooLong(int)
{
    static const char message[] = "taskstopper: The game could not start: its window system or its threads "
                                  "did not come up (too little memory?).\n";
    [[maybe_unused]] const auto written = write(2, message, sizeof message - 1);
    _exit(1);
}
} // namespace

void watchStartUp()
{
    std::signal(SIGALRM, startUpTooLong);
    alarm(kStartUpSeconds);
}

void startedUp()
{
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}

} // namespace app
