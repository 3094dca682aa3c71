// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QtGlobal>

namespace rt {

// Every position and size of the game is in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    // Floor division, so negative positions (pictures parked above or left of the screen) stay exact.
    return twips >= 0 ? twips / kTwipsPerPixel : -((-twips + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Point sizes become pixel sizes so that layouts do not depend on the display's DPI.
inline int pointsToPixels(double points) { return qRound(points * 20.0 / kTwipsPerPixel); }

// A colour from a 0xBBGGRR value, the byte order the layout rows write: blue high, red low.
inline QColor bgr(quint32 v) { return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff); }

} // namespace rt
