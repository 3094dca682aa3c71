// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace rt {

// On X11, a top-level window of the game's that another client destroys (xdotool windowclose, as some
// tools and window managers do) is closed as its close box would close it: the screen in play ends the
// game, the name prompt is cancelled. Qt itself does not notice, and would go on drawing into a window
// that is gone, while the game waits for ever with nothing on screen. A hidden one destroyed could not be
// shown again: the windows on screen are closed instead.
void closeWindowsDestroyedElsewhere();

} // namespace rt
