// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "baked_pictures.h"

#include <algorithm>

namespace rt {

// Chooses an image's format by its actual pixels: premultiplied ARGB32 when at least one is not
// fully opaque, otherwise RGB32, even if it has an alpha channel.
QImage inDrawingForm(QImage image)
{
    if (image.isNull())
        return image;
    bool seeThrough = false;
    if (image.hasAlphaChannel()) {
        // The scan below reads each pixel as a 32-bit QRgb, which indexed or 64-bit formats would
        // not hold.
        image = std::move(image).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height() && !seeThrough; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            seeThrough = std::any_of(line, line + image.width(), [](QRgb p) { return qAlpha(p) != 255; });
        }
    }
    return std::move(image).convertToFormat(seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

} // namespace rt
