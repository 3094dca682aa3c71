// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "accessibility.h"
#include "caption_layout.h"
#include "fonts.h"
#include "look.h"
#include "pictures.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace rt {

struct Ctl;

enum class Align { Left, Center, Right };

// What a control asks of the screen it belongs to.
class ControlHost {
public:
    // Runs one of the screen's handlers, unless the screen has been unloaded or the game has ended.
    virtual void dispatch(const std::function<void()>& handler) = 0;
    // A control that held the keyboard focus has been hidden or disabled: the focus moves on.
    virtual void focusLeft(const class Control& c) = 0;
    // Whether one of the screen's buttons holds the keyboard focus.
    virtual bool buttonHasFocus() const = 0;
    // What a screen reader calls a picture: who or where it shows; empty for a decoration.
    virtual QString accessibleNameOfPicture(const QString& picture) const = 0;

protected:
    ~ControlHost() = default;
};

// A control of a screen, built from its layout row. It keeps its own state, so that reading or writing it
// is safe at any time, also after its screen has been unloaded (then there is simply no widget to update).
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    int index() const { return index_; }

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
    // A click on it, as a choice pressed from the keyboard makes one; nothing for a control without one.
    virtual void press() {}

    QWidget* widget() const { return widget_; }
    // Another control (a panel behind this one) shown and hidden with this one from now on.
    void addFollower(Control& follower);
    // Builds the control's widget in the screen's window, at its place.
    void build(QWidget* window);

    // How a screen reader finds it; set before it is built.
    const Accessibility& accessibility() const { return accessibility_; }
    void setAccessibility(const Accessibility& a) { accessibility_ = a; }
    // A description read after its name, for a screen reader.
    void setAccessibleDescription(const QString& text);

protected:
    Control(ControlHost& host, const Ctl& row);
    virtual QWidget* createWidget(QWidget* parent) = 0;
    void applyGeometry();
    // Gives a new widget its role in the accessibility tree, before it has any text.
    void markAccessible(QWidget* w) const;
    // Its name for a screen reader from the accessibility's pattern, with %1 as given; empty: Qt's own.
    QString accessibleNameWith(const QString& filler) const;
    void setAccessibleName(const QString& name);

    ControlHost& host_;
    QPointer<QWidget> widget_;
    QString name_;
    int index_;
    bool visible_;
    int left_, top_, width_, height_; // twips
    Accessibility accessibility_;

private:
    void setVisibleWidget(bool v);
    std::vector<Control*> followers_;
};

class Label : public Control {
public:
    Label(ControlHost& host, const Ctl& row);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& c);
    // Where the caption goes in the label as it stands, inside its padding: font, lines and their spacing.
    CaptionLayout drawn() const;
    int padding() const { return padding_; } // pixels clear of the left and right edges
    void press() override;
    // Names the label for a screen reader and tells it so, once, even when the name is the same again: a
    // line that has just appeared.
    void announce(const QString& text);

private:
    QWidget* createWidget(QWidget* parent) override;

    QString caption_;
    Font font_;
    QColor fore_;
    QColor back_;
    bool transparent_;
    Align align_;
    CaptionFit fit_;
    QColor halo_;
    qreal haloPixels_;
    bool ruled_, titled_;
    int padding_;
    std::function<void()> click_;
    bool announced_ = false; // named by what it last announced, not by its caption
    QString announcedText_;
};

// An image decodes its picture once its screen has taken the place of the one before (so that the two
// screens' pictures are not held at once), or earlier when read. A hidden image holds no decoded picture of
// its own: built hidden it decodes its picture once shown or read, and hidden again it lets go of it
// (another image may still show it).
class Image : public Control {
public:
    Image(ControlHost& host, const Ctl& row);

    const Picture& picture() const;
    // Without Stretch the image takes the picture's size; with it, the picture is scaled to the image.
    void setPicture(const Picture& p);
    bool stretch() const { return stretch_; }
    void setVisible(bool v) override;
    void press() override;
    // Lets go of the picture as the screen is unloaded; its name stays readable.
    void releasePicture();
    // Takes its picture anew, as the density it is drawn at has changed.
    void reloadPicture();
    // Decodes its picture if it is shown and not decoded yet: as its screen comes into play.
    void decodeIfShown();

private:
    QWidget* createWidget(QWidget* parent) override;
    void decodePending() const;
    qreal drawnScale(const QString& name) const;
    bool named() const;
    void letGoOfPicture();

    mutable Picture picture_;
    mutable bool pending_ = false; // picture_ names a picture not decoded yet
    bool stretch_;
    std::function<void(int)> click_;
};

class Button : public Control {
public:
    Button(ControlHost& host, const Ctl& row);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    void setVisible(bool v) override;

private:
    QWidget* createWidget(QWidget* parent) override;

    QString caption_;
    Font font_;
    bool enabled_;
    std::function<void()> click_;
};

// A decoration behind other controls: a side column, a help card, a form's page, a picture's slot, or a
// form's printed heading or note.
class Panel : public Control {
public:
    Panel(ControlHost& host, const Ctl& row);
    // What a heading or a note prints, in its font.
    const QString& text() const { return text_; }
    QFont font() const;

private:
    QWidget* createWidget(QWidget* parent) override;

    look::Panel look_;
    QString text_;
    Font font_;
};

// A straight line drawn on the screen; it takes no clicks. Its box is the line's, with the pen around it.
class Line : public Control {
public:
    Line(ControlHost& host, const Ctl& row);

private:
    QWidget* createWidget(QWidget* parent) override;

    int x1_, y1_, x2_, y2_; // twips
    int penPixels_;
    QColor colour_;
};

} // namespace rt
