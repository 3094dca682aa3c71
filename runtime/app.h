// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace rt {

// Application-wide set-up shared by the game and its tests: style, fonts, names.
void setUpApplication(QApplication& app);

// The application font id of the gothic the program carries, registered at set-up where no installed copy
// is found; -1 where the installed one serves.
int bundledGothic();

} // namespace rt
