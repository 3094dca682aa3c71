// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace test {

// Spells out a caption so its spacing can be read: (n) for a run of n ideographic spaces, (sp) for an
// ordinary space, everything else as it is.
inline QString runs(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size();) {
        if (text[i] == QChar(0x3000)) {
            int n = 0;
            while (i < text.size() && text[i] == QChar(0x3000))
                ++n, ++i;
            out += QStringLiteral("(%1)").arg(n);
        } else {
            out += text[i] == ' ' ? QStringLiteral("(sp)") : QString(text[i]);
            ++i;
        }
    }
    return out;
}

} // namespace test
