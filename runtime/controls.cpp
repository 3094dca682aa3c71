// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "layout.h"
#include "twips.h"
#include "widgets.h"

#include "audio/audio.h"

#include <QPushButton>

#include <cmath>

namespace rt {

// --- Control

Control::Control(ControlHost& host, const Ctl& row)
    : host_(host), name_(row.name), index_(row.index), visible_(row.visible), left_(row.left), top_(row.top),
      width_(row.width), height_(row.height)
{
}

Control::~Control() = default;

void Control::build(QWidget* window)
{
    widget_ = createWidget(window);
    applyGeometry();
    widget_->setVisible(visible_);
}

void Control::markAccessible(QWidget* w) const { markWidget(w, accessibility_); }

QString Control::accessibleNameWith(const QString& filler) const
{
    const QString& pattern = accessibility_.name;
    if (pattern.isEmpty())
        return filler;
    if (!pattern.contains(QLatin1String("%1")))
        return pattern;
    return pattern.arg(filler.isEmpty() ? accessibility_.blank : filler);
}

void Control::setAccessibleName(const QString& name)
{
    if (widget_ && widget_->accessibleName() != name)
        widget_->setAccessibleName(name);
}

void Control::setAccessibleDescription(const QString& text)
{
    accessibility_.description = text;
    if (widget_ && widget_->accessibleDescription() != text)
        widget_->setAccessibleDescription(text);
}

void Control::applyGeometry()
{
    if (widget_)
        widget_->setGeometry(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
}

void Control::setVisible(bool v)
{
    const bool hadFocus = hasFocus();
    visible_ = v;
    if (widget_)
        widget_->setVisible(v);
    if (hadFocus && !v)
        host_.focusLeft(*this);
    for (Control* f : followers_)
        f->setVisible(v);
}

void Control::addFollower(Control& follower)
{
    followers_.push_back(&follower);
    follower.setVisible(visible_);
}

// The window's focus widget, active or not: that is where the window system routes its keys.
bool Control::hasFocus() const { return widget_ && widget_->window()->focusWidget() == widget_; }

void Control::move(int left, int top)
{
    left_ = left;
    top_ = top;
    if (widget_)
        widget_->move(toPixels(left_), toPixels(top_));
}

void Control::resize(int width, int height)
{
    width_ = width;
    height_ = height;
    applyGeometry();
}

// --- Label

Label::Label(ControlHost& host, const Ctl& row)
    : Control(host, row), caption_(row.text), font_(row.fontSpec), fore_(row.fore), back_(row.back),
      transparent_(row.transparent), align_(row.alignment), fit_{row.shrink, row.tighten, row.spaced},
      halo_(row.haloColour), haloPixels_(row.haloPixels), ruled_(row.ruled), titled_(row.titled),
      padding_(row.paddingPixels), click_(row.onClick)
{
}

QWidget* Label::createWidget(QWidget* parent)
{
    auto* w = new LabelWidget(parent, click_ ? std::function<void()>([this] { press(); }) : std::function<void()>(),
                              {fit_, font_.strikeColour, halo_, haloPixels_, ruled_, titled_, padding_});
    markAccessible(w);
    if (announced_)
        w->setAccessibleName(announcedText_);
    else if (!accessibility_.name.isEmpty())
        w->setAccessibleName(accessibleNameWith(caption_));
    w->setFont(makeFont(font_));
    Qt::Alignment a = Qt::AlignTop;
    a |= align_ == Align::Center ? Qt::AlignHCenter : align_ == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    w->setAlignment(a);
    w->setAutoFillBackground(!transparent_);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back_);
    pal.setColor(QPalette::WindowText, fore_);
    w->setPalette(pal);
    w->setText(caption_);
    return w;
}

void Label::press() { host_.dispatch(click_); }

CaptionLayout Label::drawn() const
{
    return layOutCaption(caption_, makeFont(font_), toPixels(width_) - 2 * padding_, toPixels(height_), fit_);
}

void Label::setCaption(const QString& text)
{
    caption_ = text;
    if (auto* w = static_cast<QLabel*>(widget_.data()))
        w->setText(text);
    if (!accessibility_.name.isEmpty() && !announced_)
        setAccessibleName(accessibleNameWith(text));
}

void Label::announce(const QString& text)
{
    announced_ = true;
    announcedText_ = text;
    if (widget_)
        announceName(widget_, text);
}

void Label::setForeColor(const QColor& c)
{
    fore_ = c;
    if (widget_) {
        QPalette pal = widget_->palette();
        pal.setColor(QPalette::WindowText, c);
        widget_->setPalette(pal);
    }
}

// --- Image

Image::Image(ControlHost& host, const Ctl& row) : Control(host, row), stretch_(row.stretch)
{
    if (row.onClickIndex)
        click_ = row.onClickIndex;
    else if (row.onClick)
        click_ = [f = row.onClick](int) { f(); };
    picture_.name = inEdition(row.text);
    pending_ = !picture_.name.isEmpty(); // decoded as the screen comes into play, or once shown
    // Without Stretch the image takes its picture's size, in logical pixels (as the 1x file's).
    const QSize size = pending_ ? pictureSize(picture_.name) : QSize();
    if (!stretch_ && !size.isEmpty()) {
        width_ = toTwips(size.width());
        height_ = toTwips(size.height());
    }
}

QWidget* Image::createWidget(QWidget* parent)
{
    auto* w = new ImageWidget(parent, click_ ? std::function<void()>([this] { press(); }) : std::function<void()>());
    markAccessible(w);
    if (named())
        w->setAccessibleName(accessibleNameWith(host_.accessibleNameOfPicture(picture_.name)));
    w->setImage(picture_.image, stretch_);
    return w;
}

void Image::press()
{
    if (click_)
        host_.dispatch([this] { click_(index_); });
}

const Picture& Image::picture() const
{
    decodePending();
    return picture_;
}

void Image::decodePending() const
{
    if (!pending_)
        return;
    pending_ = false;
    picture_ = rt::picture(picture_.name, drawnScale(picture_.name));
    if (auto* w = static_cast<ImageWidget*>(widget_.data()))
        w->setImage(picture_.image, stretch_);
}

void Image::decodeIfShown()
{
    if (visible())
        decodePending();
}

void Image::setVisible(bool v)
{
    if (v)
        decodePending();
    Control::setVisible(v);
    if (!v)
        letGoOfPicture();
}

void Image::letGoOfPicture()
{
    if (!widget_ || picture_.isNull() || picture_.name.isEmpty())
        return; // unloaded, or nothing decoded
    picture_.image = QImage();
    pending_ = true;
    static_cast<ImageWidget*>(widget_.data())->setImage(QImage(), stretch_);
    releaseIfUnused(picture_.name);
}

void Image::releasePicture()
{
    picture_.image = QImage();
    pending_ = false;
    if (auto* w = static_cast<ImageWidget*>(widget_.data())) // hidden already, deleted later
        w->setImage(QImage(), stretch_);
}

void Image::reloadPicture()
{
    if (pending_ || picture_.name.isEmpty() || picture_.isNull())
        return; // decoded when shown, at the density then
    picture_ = rt::picture(picture_.name, drawnScale(picture_.name));
    if (auto* w = static_cast<ImageWidget*>(widget_.data()))
        w->setImage(picture_.image, stretch_);
}

// How many times its own size a stretched image draws a picture: the smaller of its two stretches.
qreal Image::drawnScale(const QString& name) const
{
    return stretch_ && !name.isEmpty() ? stretchOf(name, QSize(toPixels(width_), toPixels(height_))) : 1;
}

void Image::setPicture(const Picture& p)
{
    pending_ = false;
    picture_ = p;
    // A picture passed on from a store drawn at its own size: the copy for this image's size. Only a
    // stretch past 1.4 times can ask for another copy, so most pictures pass on as they are.
    if (stretch_ && !p.isNull() && p.image.devicePixelRatio() == 1 && drawnScale(p.name) > M_SQRT2)
        picture_ = rt::picture(p.name, drawnScale(p.name));
    if (!stretch_ && !p.isNull()) {
        width_ = p.widthTwips();
        height_ = p.heightTwips();
        applyGeometry();
    }
    if (auto* w = static_cast<ImageWidget*>(widget_.data()))
        w->setImage(picture_.image, stretch_);
    if (named())
        setAccessibleName(accessibleNameWith(host_.accessibleNameOfPicture(p.name)));
}

// Named for a screen reader by its picture: one that shows someone or somewhere, or a choice.
bool Image::named() const
{
    return accessibility_.role == Accessibility::Role::Picture || accessibility_.role == Accessibility::Role::Choice;
}

// --- Button

Button::Button(ControlHost& host, const Ctl& row)
    : Control(host, row), caption_(row.text), font_(row.fontSpec), enabled_(row.enabled), click_(row.onClick)
{
}

QWidget* Button::createWidget(QWidget* parent)
{
    auto* w = new ButtonWidget(caption_, parent);
    markAccessible(w);
    if (!accessibility_.name.isEmpty())
        w->setAccessibleName(accessibleNameWith(caption_));
    w->setFont(makeFont(font_));
    w->setFocusPolicy(Qt::StrongFocus);
    w->setAutoDefault(true); // Enter clicks the focused button
    w->setEnabled(enabled_);
    QObject::connect(w, &QPushButton::clicked, w, [this] {
        audio::play(audio::Sound::Click); // every button of the game, before what it does
        if (click_)
            host_.dispatch(click_);
    });
    return w;
}

void Button::setCaption(const QString& text)
{
    caption_ = text;
    if (auto* w = static_cast<QPushButton*>(widget_.data()))
        w->setText(text);
    if (!accessibility_.name.isEmpty())
        setAccessibleName(accessibleNameWith(text));
}

void Button::setEnabled(bool e)
{
    const bool hadFocus = hasFocus();
    enabled_ = e;
    if (widget_)
        widget_->setEnabled(e);
    if (hadFocus && !e)
        host_.focusLeft(*this);
}

void Button::setVisible(bool v)
{
    Control::setVisible(v); // hidden with the focus: another button takes it, or the window, so keys reach the screen
    if (!widget_)
        return;
    if (v && enabled_ && !host_.buttonHasFocus())
        widget_->setFocus(Qt::OtherFocusReason); // a visible button takes the focus
}

// --- Panel

Panel::Panel(ControlHost& host, const Ctl& row)
    : Control(host, row), look_(row.panelLook), text_(row.text), font_(row.fontSpec)
{
}

QFont Panel::font() const { return makeFont(font_); }

QWidget* Panel::createWidget(QWidget* parent)
{
    auto* w = new PanelWidget(parent, look_, text_);
    w->setFont(font());
    hideFromAccessibility(w);
    return w;
}

// --- Line

namespace {
// The pixel box of a line from (x1, y1) to (x2, y2), with half the pen around it.
QRect lineBox(int x1, int y1, int x2, int y2, int pen)
{
    const int half = (pen + 1) / 2;
    return QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2)))
        .adjusted(-half, -half, half, half);
}
} // namespace

// The row gives the end points where other rows give a box.
Line::Line(ControlHost& host, const Ctl& row)
    : Control(host, row), x1_(row.left), y1_(row.top), x2_(row.width), y2_(row.height), penPixels_(row.penPixels),
      colour_(row.fore)
{
    const QRect box = lineBox(toPixels(x1_), toPixels(y1_), toPixels(x2_), toPixels(y2_), penPixels_);
    left_ = toTwips(box.left());
    top_ = toTwips(box.top());
    width_ = toTwips(box.width());
    height_ = toTwips(box.height());
}

QWidget* Line::createWidget(QWidget* parent)
{
    // Drawn in the widget's own coordinates: the box's top left is its origin.
    const QPoint origin(toPixels(left_), toPixels(top_));
    const QLine line(QPoint(toPixels(x1_), toPixels(y1_)) - origin, QPoint(toPixels(x2_), toPixels(y2_)) - origin);
    auto* w = new LineWidget(parent, line, penPixels_, colour_);
    hideFromAccessibility(w);
    return w;
}

} // namespace rt
