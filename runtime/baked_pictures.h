// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

#include <span>

namespace rt {

// The form a picture is drawn from: opaque pictures as RGB32, pictures with see-through pixels as
// premultiplied ARGB32, as a raster pixmap holds them on a true-colour screen. Drawing from this form
// converts nothing per paint.
QImage inDrawingForm(QImage image);

// Every picture the manifest lists, in its drawing form, baked into the program when it is built: one
// page-aligned block of pixels each, so that showing a picture decodes and allocates nothing. The pages
// are the program file's own, read in from the page cache when first drawn and handed back when let go.
struct BakedPicture {
    const char* name; // as under assets/, e.g. "faces/face1.gif"
    qsizetype offset; // into bakedPixels(), a multiple of the page size
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
};
std::span<const BakedPicture> bakedPictures();
const uchar* bakedPixels();

} // namespace rt
