// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "overlays.h"
#include "settings.h"

#include <QCoreApplication>
#include <functional>

namespace rt {

// The settings, as a panel over the screen in play: the sound's volume and mute, full screen, the window's
// scale, how fast a scene's lines go by on auto-advance, and whether a stage pauses when its window loses
// the focus. Each change takes effect at once, through `changed`; 閉じる (or Esc) closes it, through `close`.
class SettingsPanel : public Overlay {
    Q_DECLARE_TR_FUNCTIONS(SettingsPanel)

public:
    SettingsPanel(QWidget* screenWindow, Settings& settings, std::function<void()> changed,
                  std::function<void()> close);

private:
    Settings& settings_;
    std::function<void()> changed_;
};

} // namespace rt
