// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace app {

// Makes sure that descriptors 0, 1 and 2 are open, before the program opens anything; false where one that
// was closed could not be opened.
bool openStandardStreams();

} // namespace app
