// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_keys.h"

#include "audio.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>

namespace audio {

namespace {
// Where text is typed, every key is a letter.
bool typingText()
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    return query.value(Qt::ImEnabled).toBool();
}

int volumeStep(int key)
{
    switch (key) {
    case Qt::Key_Minus: return -SoundKeys::kStep;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return SoundKeys::kStep; // + unshifted on many keyboards
    default: return 0;
    }
}
} // namespace

SoundKeys::SoundKeys(Audio& audio) : audio_(audio) { QCoreApplication::instance()->installEventFilter(this); }

SoundKeys::~SoundKeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool SoundKeys::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int step = volumeStep(key->key());
    if ((key->key() != Qt::Key_M && step == 0)
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || typingText())
        return false;
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        if (key->key() == Qt::Key_M)
            audio_.setMuted(!audio_.muted());
        else
            audio_.setVolume(audio_.volume() + step);
        audio_.play(Sound::Click); // the new volume, heard (and nothing, muted)
    }
    return true; // no screen sees the sound's keys, held or released
}

} // namespace audio
