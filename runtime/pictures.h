// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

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

// The pictures are embedded as their files under assets/, each with a copy at twice its size (name@2x) that
// is drawn instead on displays above 100 %. A picture is decoded once and shared while anything holds it.

// The picture a layout names, in the edition spoken: a picture with text in it has its English counterpart
// beside it ("staffroll/slide1.jpg", "staffroll/slide1.en.jpg"), drawn from the same drawing.
QString inEdition(const QString& name);

// The picture, e.g. "faces/face1.gif": decoded in advance if it was prepared, else now.
Picture picture(const QString& name);
// The copy of a picture closest in size to where it is drawn, `scale` times its own size in logical
// pixels: its 2x copy also at 100 % once drawn larger than about 1.4 times, so that a stretched picture
// stays sharp. The picture keeps its name, and its copy says its size as ever (half its pixels).
Picture picture(const QString& name, qreal scale);
// The name under which the copy of a picture drawn at `scale` times its size is decoded: the name itself,
// or that of its 2x copy when that is the closer. Preparing that name gets the image the copy it asks for.
QString pictureKey(const QString& name, qreal scale);
// How many times its own size a picture stretched over this many pixels is drawn: the smaller of its two
// stretches (1 for a picture that is not embedded).
qreal stretchOf(const QString& name, QSize drawn);
// A picture's size in pixels, read from its file's header.
QSize pictureSize(const QString& name);
// Starts decoding these pictures (names or keys) on a worker thread, so that the screens that show them
// find them ready.
void preparePictures(const QStringList& names);
// Whether the picture is decoded or being decoded (at its scale now), as a test asks.
bool pictureInCache(const QString& name);
// Lets go of every decoded or prepared picture that nothing holds, but for the ones named (a name keeps
// its copies too; a key, that copy).
void keepOnlyPictures(const QSet<QString>& names);
void releaseUnusedPictures();
void releaseIfUnused(const QString& name);
// Cancels what is still to be prepared and waits for the worker: as the game ends.
void stopPreparingPictures();
// The scale the screens are drawn at on top of the display's own density: from twice the density on, the
// pictures come from their 2x copies. Pictures decoded before stay as they are until asked for again.
void setPictureScale(int scale);

// The form a picture is drawn from: opaque pictures as RGB32, pictures with see-through pixels as
// premultiplied ARGB32, as a raster pixmap holds them on a true-colour screen. Drawing from this form
// converts nothing per paint.
QImage inDrawingForm(QImage image);

} // namespace rt
