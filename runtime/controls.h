// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "caption_layout.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QString>
#include <functional>

class QWidget;
class QTimer;

namespace rt {

class Screen;

struct Font {
    QString face = QStringLiteral("ＭＳ Ｐゴシック");
    double points = 9;
    bool bold = false;
    bool underline = false;
    bool strike = false;
    QColor strikeColour; // the strike-through in its own colour (one line of text); invalid: the text's
};

// The family a layout's face is drawn in: the face itself if installed, else the first installed of its
// substitutes (QFont::insertSubstitutions), resolved once. Asking for an installed family directly spares
// Qt a search through every font for fallbacks each time a font is set.
QString fontFamily(const QString& face);

enum class Align { Left, Center, Right };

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

// A control keeps its own state, so that reading or writing it is safe at any time, also after its
// screen has been unloaded (then there is simply no widget to update).
class Control {
public:
    virtual ~Control();

    const QString& name() const { return name_; }
    int index() const { return index_; }
    Screen& screen() const { return *screen_; }

    bool visible() const { return visible_; }
    virtual void setVisible(bool v);
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { move(v, top_); }
    void setTop(int v) { move(left_, v); }
    void move(int left, int top);
    void resize(int width, int height);
    // Holds its window's keyboard focus (also while the window is not the active one).
    bool hasFocus() const;

    QWidget* widget() const { return widget_; }

protected:
    friend class Screen;
    Control(Screen* s, QString name, int index) : screen_(s), name_(std::move(name)), index_(index) {}
    virtual QWidget* create(QWidget* parent) = 0;
    void attach(QWidget* w);
    void applyGeometry();

    Screen* screen_;
    QString name_;
    int index_;
    bool visible_ = true;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QPointer<QWidget> widget_;
};

class Label : public Control {
public:
    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& c);
    // Where the caption goes in the label as it stands: font, lines and their spacing.
    CaptionLayout drawn() const;

private:
    friend class Screen;
    using Control::Control;
    QWidget* create(QWidget* parent) override;
    void refresh();

    QString caption_;
    Font font_;
    QColor fore_ = Qt::black;
    QColor back_ = QColor(0xf0, 0xf0, 0xf0);
    bool transparent_ = false;
    Align align_ = Align::Left;
    bool shrink_ = false;
    QColor halo_;
    int haloPixels_ = 0;
    std::function<void()> click_;
};

// A hidden image holds no decoded picture of its own: built hidden it decodes its picture once shown or
// read, and hidden again it lets go of it (another image may still show it).
class Image : public Control {
public:
    const Picture& picture() const;
    // Without Stretch the image takes the picture's size; with it, the picture is scaled to the image.
    void setPicture(const Picture& p);
    bool stretch() const { return stretch_; }
    void setVisible(bool v) override;

private:
    friend class Screen;
    using Control::Control;
    QWidget* create(QWidget* parent) override;
    void decodePending() const;
    void letGoOfPicture();
    void releasePicture(); // at unload; the picture's name stays readable

    mutable Picture picture_;
    mutable bool pending_ = false; // picture_ names a picture not decoded yet
    bool stretch_ = false;
    std::function<void(int)> click_;
};

class Button : public Control {
public:
    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    void setVisible(bool v) override;

private:
    friend class Screen;
    using Control::Control;
    QWidget* create(QWidget* parent) override;

    QString caption_;
    Font font_;
    bool enabled_ = true;
    std::function<void()> click_;
};

// A straight line drawn on the screen; it takes no clicks.
class Line : public Control {
private:
    friend class Screen;
    using Control::Control;
    QWidget* create(QWidget* parent) override;

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int penPixels_ = 1;
    QColor colour_ = Qt::black;
};

// Ticks every Interval ms while Enabled; enabling starts a full interval. Under virtual time (tests)
// nothing runs by itself: the driver fires ticks.
class Timer {
public:
    ~Timer();
    const QString& name() const { return name_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Runs one tick now, as if the interval had elapsed (only while enabled and loaded).
    void fire();

private:
    friend class Screen;
    Timer(Screen* s, QString name) : screen_(s), name_(std::move(name)) {}
    void attach(QTimer* t);
    void sync();

    Screen* screen_;
    QString name_;
    bool enabled_ = false;
    int interval_ = 0;
    std::function<void()> tick_;
    QPointer<QTimer> timer_;
};

} // namespace rt
