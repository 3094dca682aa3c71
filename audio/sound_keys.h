// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sound's keys, on every screen: M mutes and unmutes, - and + turn the volume down and up a step. They
// are the game's own and no screen sees them, but where the focus is in a text field (the name), where
// they are typed as letters.

#include <QObject>

namespace audio {

class Audio;

class SoundKeys : public QObject {
public:
    static constexpr int kStep = 10; // % of the volume per key

    // Watches the keys of the whole application.
    explicit SoundKeys(Audio& audio);
    ~SoundKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Audio& audio_;
};

} // namespace audio
