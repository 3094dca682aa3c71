// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include <QSettings>

#include <algorithm>

namespace rt {

namespace {
// Loads and stores the player's settings through QSettings. load() and save() share these keys and
// the same number for each pace, so renaming a key or reordering the paces changes what an already
// stored file means.
const QString kFullScreen = QStringLiteral("window/fullScreen");
const QString kScale = QStringLiteral("window/scale");
const QString kPauseWhenInactive = QStringLiteral("play/pauseWhenInactive");
const QString kAutoAdvance = QStringLiteral("reading/autoAdvance");
const QString kLanguage = QStringLiteral("reading/language");
} // namespace

Settings Settings::load()
{
    // Its member initialisers serve as the fallback for the values below, so those defaults live
    // only in the struct.
    Settings s;
    const QSettings stored;
    if (stored.status() != QSettings::NoError) {
        qWarning("The settings in %s cannot be read; playing with the defaults", qPrintable(stored.fileName()));
        return s;
    }
    s.fullScreen = stored.value(kFullScreen, s.fullScreen).toBool();
    // A stored 7 becomes 3; text that is no number converts to 0 and becomes 1.
    s.scale = std::clamp(stored.value(kScale, s.scale).toInt(), 1, kLargestScale);
    s.pauseWhenInactive = stored.value(kPauseWhenInactive, s.pauseWhenInactive).toBool();
    s.autoAdvance =
        Pace(std::clamp(stored.value(kAutoAdvance, int(s.autoAdvance)).toInt(), int(Pace::Slow), int(Pace::Fast)));
    s.language = languageFromCode(stored.value(kLanguage).toString());
    return s;
}

void Settings::save() const
{
    QSettings stored;
    stored.setValue(kFullScreen, fullScreen);
    stored.setValue(kScale, scale);
    stored.setValue(kPauseWhenInactive, pauseWhenInactive);
    stored.setValue(kAutoAdvance, int(autoAdvance));
    // No choice is stored as a missing key, so an earlier choice has to be removed.
    if (language)
        stored.setValue(kLanguage, languageCode(*language));
    else
        stored.remove(kLanguage);
}

} // namespace rt
