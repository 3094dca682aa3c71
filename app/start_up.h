// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace app {

// Makes sure that descriptors 0, 1 and 2 are open, before the program opens anything; false where one that
// was closed could not be opened.
bool openStandardStreams();

// Qt does not go on without a thread that it starts: where one cannot be created (the address space runs
// out, as under ulimit -v) it says so in a warning and waits for the thread for ever (the drawing threads,
// the D-Bus connection's), on a blank window that ignores its close box. From here on that warning ends
// the program instead, with one line on standard error and status 1.
void endWhereAThreadCannotStart();

// Qt's start-up can also wait for ever inside itself: where its connection to the X server fails half made
// for too little memory, it waits for the connection's reader thread, which waits for the server. Until
// startedUp() is called, a start-up that takes longer than any real one ends the program with one line on
// standard error and status 1.
void watchStartUp();
void startedUp();

} // namespace app
