// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"
#include "fonts.h"
#include "look.h"
#include "timer.h"

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

namespace rt {

// One row of a screen's layout. Rows are listed top first: where two controls overlap, the one listed
// first lies in front (the screen builds them from the bottom up).
struct Ctl {
    enum class Kind { Label, Image, Button, Timer, Line, Panel };

    Ctl(Kind k, QString n, int i = -1) : kind(k), name(std::move(n)), index(i) {}

    Kind kind;
    QString name;
    int index;    // member of a control array when >= 0
    QString text; // caption, or the picture's resource name for images
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    Font fontSpec;
    QColor fore = Qt::black;
    QColor back = QColor(0xf0, 0xf0, 0xf0);
    bool transparent = false;
    Align alignment = Align::Left;
    bool shrink = false;
    bool tighten = false;
    QColor haloColour;
    qreal haloPixels = 0;
    bool stretch = false;
    bool enabled = true;
    int interval = 0;
    int penPixels = 1;
    look::Panel panelLook = look::Panel::Plate;
    QString follows; // a panel shown while this control is
    bool ruled = false;
    bool titled = false;
    bool spaced = false;
    int paddingPixels = 0;
    // Keyboard: a clickable label or image is a choice that Tab reaches and Space or Enter presses, unless it
    // is a target to aim at with the mouse. Choices and buttons take the focus by tabIndex (those without
    // one after, in build order); the arrow keys move the focus among the choices of one arrowGroup.
    int tabIndex = -1;
    bool aimedAt = false;
    QString arrowGroup;
    std::function<void()> onClick;
    std::function<void(int)> onClickIndex;
    std::function<void()> onTick;
    std::function<void(Control*)> bindControl;
    std::function<void(Timer*)> bindTimer;

    // clang-format off
    Ctl&& hidden() && { visible = false; return std::move(*this); }
    Ctl&& shown(bool v) && { visible = v; return std::move(*this); }
    Ctl&& font(double points, bool bold = false) &&
    {
        fontSpec.points = points;
        fontSpec.bold = bold;
        return std::move(*this);
    }
    Ctl&& face(const QString& f) && { fontSpec.face = f; return std::move(*this); }
    Ctl&& bold() && { fontSpec.bold = true; return std::move(*this); }
    Ctl&& underline() && { fontSpec.underline = true; return std::move(*this); }
    Ctl&& strike(const QColor& colour = QColor()) &&
    {
        fontSpec.strike = true;
        fontSpec.strikeColour = colour;
        return std::move(*this);
    }
    Ctl&& foreColor(const QColor& c) && { fore = c; return std::move(*this); }
    Ctl&& backColor(const QColor& c) && { back = c; transparent = false; return std::move(*this); }
    Ctl&& transparentBack() && { transparent = true; return std::move(*this); }
    Ctl&& align(Align a) && { alignment = a; return std::move(*this); }
    // A caption wider than the label is drawn smaller, so that it shows whole on its one line.
    Ctl&& shrinkToFit() && { shrink = true; return std::move(*this); }
    // Likewise, but first set tighter and narrower, so that it keeps a size that reads well.
    Ctl&& tightenToFit() && { shrink = true; tighten = true; return std::move(*this); }
    // A band of the colour around the letters, so they read on any background.
    Ctl&& halo(const QColor& colour, qreal pixels) &&
    {
        haloColour = colour;
        haloPixels = pixels;
        return std::move(*this);
    }
    Ctl&& stretched() && { stretch = true; return std::move(*this); }
    // A form's field: written on a ruled line rather than in a box.
    Ctl&& ruledField() && { ruled = true; transparent = true; return std::move(*this); }
    // A help table whose caption opens with an indented title: the title is centred over a hairline.
    Ctl&& titledTable() && { titled = true; return std::move(*this); }
    // A titled help table given air: its lines spread over the label, its title and each group's heading
    // bold in the headings' colour, and the value of each row set against the right edge.
    Ctl&& spacedTable() && { titled = true; spaced = true; return std::move(*this); }
    // The caption laid out and drawn this many pixels clear of the left and right edges.
    Ctl&& padded(int pixels) && { paddingPixels = pixels; return std::move(*this); }
    // A panel shown and hidden with the named control.
    Ctl&& behind(const QString& control) && { follows = control; return std::move(*this); }
    // What a heading or a note panel prints.
    Ctl&& printed(const QString& t) && { text = t; return std::move(*this); }
    Ctl&& disabled() && { enabled = false; return std::move(*this); }
    Ctl&& click(std::function<void()> f) && { onClick = std::move(f); return std::move(*this); }
    Ctl&& clickIndex(std::function<void(int)> f) && { onClickIndex = std::move(f); return std::move(*this); }
    Ctl&& tick(std::function<void()> f) && { onTick = std::move(f); return std::move(*this); }
    Ctl&& tab(int i) && { tabIndex = i; return std::move(*this); }
    Ctl&& mouseTarget() && { aimedAt = true; return std::move(*this); }
    Ctl&& group(const QString& g) && { arrowGroup = g; return std::move(*this); }
    // clang-format on
};

using Layout = std::vector<Ctl>;

namespace detail {
template <class T> std::function<void(Control*)> bindTo(T*& slot)
{
    return [&slot](Control* c) { slot = static_cast<T*>(c); };
}
template <class T> std::function<void(Control*)> bindTo(std::vector<T*>& arr, int index)
{
    return [&arr, index](Control* c) {
        if (int(arr.size()) <= index)
            arr.resize(index + 1, nullptr);
        arr[index] = static_cast<T*>(c);
    };
}
} // namespace detail

namespace detail {
inline Ctl row(Ctl::Kind kind, const QString& name, int index, const QString& text, int l, int t, int w, int h,
               std::function<void(Control*)> bind)
{
    Ctl c(kind, name, index);
    c.text = text;
    c.left = l, c.top = t, c.width = w, c.height = h;
    c.bindControl = std::move(bind);
    return c;
}
} // namespace detail

// Table rows. Positions and sizes in twips.
inline Ctl label(Label*& slot, const QString& name, const QString& caption, int l, int t, int w, int h)
{
    return detail::row(Ctl::Kind::Label, name, -1, caption, l, t, w, h, detail::bindTo(slot));
}

inline Ctl label(std::vector<Label*>& arr, const QString& name, int index, const QString& caption, int l, int t, int w,
                 int h)
{
    return detail::row(Ctl::Kind::Label, name, index, caption, l, t, w, h, detail::bindTo(arr, index));
}

inline Ctl image(Image*& slot, const QString& name, const QString& picture, int l, int t, int w, int h)
{
    return detail::row(Ctl::Kind::Image, name, -1, picture, l, t, w, h, detail::bindTo(slot));
}

inline Ctl image(std::vector<Image*>& arr, const QString& name, int index, const QString& picture, int l, int t, int w,
                 int h)
{
    return detail::row(Ctl::Kind::Image, name, index, picture, l, t, w, h, detail::bindTo(arr, index));
}

// A member of a control array bound to a member of its own: an array of one, say.
inline Ctl image(Image*& slot, const QString& name, int index, const QString& picture, int l, int t, int w, int h)
{
    return detail::row(Ctl::Kind::Image, name, index, picture, l, t, w, h, detail::bindTo(slot));
}

inline Ctl button(Button*& slot, const QString& name, const QString& caption, int l, int t, int w, int h)
{
    return detail::row(Ctl::Kind::Button, name, -1, caption, l, t, w, h, detail::bindTo(slot));
}

inline Ctl timer(Timer*& slot, const QString& name, int intervalMs, bool enabled)
{
    Ctl c(Ctl::Kind::Timer, name);
    c.interval = intervalMs;
    c.enabled = enabled;
    c.bindTimer = [&slot](Timer* t) { slot = t; };
    return c;
}

// A panel drawn behind the controls over it; it takes no clicks, so that whatever lies under it still does.
inline Ctl panel(const QString& name, look::Panel look, int l, int t, int w, int h)
{
    Ctl c(Ctl::Kind::Panel, name);
    c.left = l, c.top = t, c.width = w, c.height = h;
    c.panelLook = look;
    return c;
}

// A line from (x1, y1) to (x2, y2), in twips; one the screen never changes needs no slot.
inline Ctl line(const QString& name, int x1, int y1, int x2, int y2, int penPixels, const QColor& colour)
{
    Ctl c(Ctl::Kind::Line, name);
    c.left = x1, c.top = y1, c.width = x2, c.height = y2; // end points, not a box
    c.penPixels = penPixels;
    c.fore = colour;
    return c;
}

// A line from (x1, y1) to (x2, y2), in twips.
inline Ctl line(Line*& slot, const QString& name, int x1, int y1, int x2, int y2, int penPixels, const QColor& colour)
{
    Ctl c(Ctl::Kind::Line, name);
    c.left = x1, c.top = y1, c.width = x2, c.height = y2; // end points, not a box
    c.penPixels = penPixels;
    c.fore = colour;
    c.bindControl = detail::bindTo(slot);
    return c;
}

} // namespace rt
