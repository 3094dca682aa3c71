// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <random>
#include <deque>

class QWidget;

namespace rt {

// What the prompt's field keeps of a text typed or pasted into it while empty: whole characters, up to
// maxLength UTF-16 units of those that show. Invisible ones (format and control characters, line and
// paragraph separators, halves of broken surrogate pairs) take no room, so that they never crowd out the
// letters typed after them; the caller drops them.
QString fitPromptField(const QString& typed, int maxLength);

// What the game needs from the desktop beyond its own windows; tests script it.
class Platform {
public:
    virtual ~Platform() = default;
    // Modal text prompt with OK and Cancel; the text typed, or empty text on Cancel or close. Its field
    // takes text as fitPromptField says.
    virtual QString prompt(QWidget* parent, const QString& text, const QString& title, int maxLength) = 0;
    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const QString& text) = 0;
};

class DesktopPlatform : public Platform {
public:
    QString prompt(QWidget* parent, const QString& text, const QString& title, int maxLength) override;
    void clearClipboard() override;
    void setClipboardText(const QString& text) override;
};

// The one random generator of the game. Play reseeds it from the clock; tests fix the seed (reseeding
// then keeps the sequence going) or script the exact values to be drawn.
class Random {
public:
    void reseed();
    double next(); // uniform in [0, 1)
    // Whole part of (random number x n): 0 .. n-1.
    int draw(int n);

    void fixSeed(quint32 seed);
    void script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
    void clearScript() { scripted_.clear(); }

private:
    std::mt19937 engine_{std::random_device{}()};
    bool fixed_ = false;
    std::deque<double> scripted_;
};

} // namespace rt
