// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The widgets that draw the controls. Each takes its click as a plain function, and knows nothing of
// screens.

#include "caption_layout.h"
#include "look.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLine>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace rt {

struct LabelLook {
    CaptionFit fit;
    QColor strike; // the strike-through in its own colour; invalid: the font's own
    QColor halo;   // a band of this colour around the letters; invalid: none
    qreal haloWidth = 0;
    bool ruled = false;  // drawn on a form's ruled line
    bool titled = false; // an indented first line is a centred title over a hairline
    int padding = 0;     // pixels kept clear inside the left and right edges
};

// Draws its caption as layOutCaption() lays it out; QLabel keeps the text for accessibility. A click
// anywhere on it is taken, and runs the click function if there is one.
class LabelWidget : public QLabel {
public:
    LabelWidget(QWidget* parent, std::function<void()> click, LabelLook look);
    // Runs its click, as a screen reader's press action does.
    void press() const
    {
        if (click_)
            click_();
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> click_;
    LabelLook look_;
};

// A picture at its own size from the top left, or stretched over the whole widget.
class ImageWidget : public QWidget {
public:
    ImageWidget(QWidget* parent, std::function<void()> click) : QWidget(parent), click_(std::move(click)) {}
    void setImage(const QImage& image, bool stretch);
    void press() const
    {
        if (click_)
            click_();
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
    bool stretch_ = false;
    std::function<void()> click_;
};

// A push button that shows whether it holds its window's focus from the first frame on, before the window
// becomes the active one, and is not painted again when it then does.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool looksFocused() const { return window()->focusWidget() == this; }
    bool drawnFocused_ = false;
};

// A panel behind other controls; clicks go through it.
class PanelWidget : public QWidget {
public:
    PanelWidget(QWidget* parent, look::Panel look, QString text = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    look::Panel look_;
    QString text_;
};

// A straight line; it takes no clicks.
class LineWidget : public QWidget {
public:
    LineWidget(QWidget* parent, QLine line, int pen, QColor colour);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLine line_;
    int pen_;
    QColor colour_;
};

} // namespace rt
