// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace rt {

// A picture as the game passes it around: copied from one image to another, shared, not duplicated.
struct Picture {
    QImage image; // in its drawing form (inDrawingForm)
    QString name; // resource name, for tests and diagnostics
    bool isNull() const { return image.isNull(); }
    int widthTwips() const;
    int heightTwips() const;
    bool operator==(const Picture& o) const { return name == o.name && image.cacheKey() == o.image.cacheKey(); }
};

// Loads a picture embedded under assets/, e.g. "faces/face1.gif": at 100 % its baked pixels, above that its
// 2x copy decoded. Screens loaded together share one copy; releaseUnusedPictures() lets go of those that
// nothing holds any more, releaseIfUnused() of one of them.
Picture picture(const QString& name);
void releaseUnusedPictures();
void releaseIfUnused(const QString& name);
// A picture's size in pixels, without decoding it.
QSize pictureSize(const QString& name);

} // namespace rt
