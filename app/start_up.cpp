// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_up.h"

#include <cerrno>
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

} // namespace app
