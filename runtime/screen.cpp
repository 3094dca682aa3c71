// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen.h"

#include "focus.h"
#include "game.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace rt {

// A loaded screen's window, inside the game's window (HostWindow): fixed client area, key events and the
// close box.
class ScreenWindow : public QWidget {
public:
    // The window takes the focus only when no button can hold it, never by Tab or the arrow keys.
    ScreenWindow(Screen* s, QWidget* host) : QWidget(host), screen_(s) { setFocusPolicy(Qt::NoFocus); }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        e->accept();
        screen_->keyEvent(Qt::Key(e->key()), e->modifiers(), true);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        e->accept();
        if (!e->isAutoRepeat()) // a held key repeats its key down only
            screen_->keyEvent(Qt::Key(e->key()), e->modifiers(), false);
    }
    void closeEvent(QCloseEvent* e) override
    {
        e->accept();
        screen_->closedByUser();
    }

private:
    Screen* screen_;
};

Screen::Screen(Game& game, QString name, QString title) : game_(game), name_(std::move(name)), title_(std::move(title))
{
}

Screen::~Screen()
{
    if (focusStops_)
        focusStops_->detach();
    if (window_)
        delete window_.data();
}

Control* Screen::control(const QString& name, int index) const
{
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index)
            return c.get();
    return nullptr;
}

Timer* Screen::findTimer(const QString& name) const
{
    for (const auto& t : timers_)
        if (t->name() == name)
            return t.get();
    return nullptr;
}

void Screen::endGame() const { game_.end(); }
Random& Screen::random() const { return game_.random(); }

QString Screen::prompt(const QString& text, const QString& title, int maxLength) const
{
    return game_.platform().prompt(window_, text, title, maxLength);
}

void Screen::clearClipboard() const { game_.platform().clearClipboard(); }
void Screen::setClipboardText(const QString& text) const { game_.platform().setClipboardText(text); }

void Screen::build()
{
    controls_.clear();
    timers_.clear();
    buttons_.clear();

    const Form f = form();
    // Built hidden inside a window of the game's, which takes on its title, size and place when it is shown.
    auto* w = new ScreenWindow(this, &game_.freeHostWindow(*this));
    w->hide();
    w->setWindowTitle(title_);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, f.back);
    w->setPalette(pal);
    w->setFixedSize(toPixels(f.width), toPixels(f.height));
    window_ = w;

    Layout rows = layout();
    // Build bottom first, so that the control listed first ends up in front.
    std::vector<std::pair<Control*, const Ctl*>> built;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const Ctl& r = *it;
        if (r.kind == Ctl::Kind::Timer) {
            auto t = std::unique_ptr<Timer>(new Timer(this, r.name));
            t->interval_ = r.interval;
            t->enabled_ = r.enabled;
            t->tick_ = r.onTick;
            if (r.bindTimer)
                r.bindTimer(t.get());
            t->attach(new QTimer(w));
            timers_.push_back(std::move(t));
            continue;
        }
        std::unique_ptr<Control> c;
        switch (r.kind) {
        case Ctl::Kind::Label: {
            auto* l = new Label(this, r.name, r.index);
            l->caption_ = r.text;
            l->font_ = r.fontSpec;
            l->fore_ = r.fore;
            l->back_ = r.back;
            l->transparent_ = r.transparent;
            l->align_ = r.alignment;
            l->shrink_ = r.shrink;
            l->halo_ = r.haloColour;
            l->haloPixels_ = r.haloPixels;
            l->click_ = r.onClick;
            c.reset(l);
            break;
        }
        case Ctl::Kind::Image: {
            auto* im = new Image(this, r.name, r.index);
            if (r.visible) {
                im->picture_ = picture(r.text);
            } else { // decoded once shown
                im->picture_.name = r.text;
                im->pending_ = !r.text.isEmpty();
            }
            im->stretch_ = r.stretch;
            if (r.onClickIndex)
                im->click_ = r.onClickIndex;
            else if (r.onClick)
                im->click_ = [f = r.onClick](int) { f(); };
            c.reset(im);
            break;
        }
        case Ctl::Kind::Button: {
            auto* b = new Button(this, r.name, r.index);
            b->caption_ = r.text;
            b->font_ = r.fontSpec;
            b->enabled_ = r.enabled;
            b->click_ = r.onClick;
            c.reset(b);
            break;
        }
        case Ctl::Kind::Line: {
            auto* ln = new Line(this, r.name, r.index);
            ln->x1_ = r.left, ln->y1_ = r.top, ln->x2_ = r.width, ln->y2_ = r.height;
            ln->penPixels_ = r.penPixels;
            ln->colour_ = r.fore;
            c.reset(ln);
            break;
        }
        case Ctl::Kind::Timer: break;
        }
        c->visible_ = r.visible;
        c->left_ = r.left, c->top_ = r.top, c->width_ = r.width, c->height_ = r.height;
        QWidget* cw = c->create(w);
        if (r.kind == Ctl::Kind::Image) {
            auto* im = static_cast<Image*>(c.get());
            const QSize size = im->pending_ ? pictureSize(im->picture_.name) // logical pixels, as the 1x file's
                                            : im->picture_.image.deviceIndependentSize().toSize();
            if (!im->stretch_ && !size.isEmpty()) {
                im->width_ = toTwips(size.width());
                im->height_ = toTwips(size.height());
            }
        }
        c->attach(cw);
        if (r.bindControl)
            r.bindControl(c.get());
        built.emplace_back(c.get(), &r);
        controls_.push_back(std::move(c));
    }
    // Keep controls_ in layout order (top first) for lookups and for tests.
    std::reverse(controls_.begin(), controls_.end());
    std::reverse(timers_.begin(), timers_.end());
    // Buttons lie above labels and images; among themselves the first listed stays in front.
    for (auto it = built.begin(); it != built.end(); ++it)
        if (it->second->kind == Ctl::Kind::Button)
            it->first->widget()->raise();
    // The keyboard's stops: the buttons, and the labels and images clicked to make a choice. They take the
    // focus by their tab index; the rest follow in creation order, bottom of the table first (the table
    // lists the last created control on top), so Command1 usually comes before Command2.
    std::vector<std::pair<int, FocusStops::Stop>> stops;
    for (auto& [c, r] : built) {
        const bool clickable = r->onClick || r->onClickIndex;
        const bool choice = (r->kind == Ctl::Kind::Label || r->kind == Ctl::Kind::Image) && clickable && !r->aimedAt;
        if (r->kind == Ctl::Kind::Button || choice)
            stops.push_back({r->tabIndex, {c, choice, r->arrowGroup}});
    }
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) {
        return unsigned(a.first) < unsigned(b.first); // -1, no index, sorts last
    });
    std::vector<FocusStops::Stop> order;
    for (auto& [tab, stop] : stops) {
        order.push_back(stop);
        if (!stop.choice)
            buttons_.push_back(static_cast<Button*>(stop.control));
    }
    focusStops_ = new FocusStops(*this, w, std::move(order));
    loaded_ = true;
}

void Screen::destroy()
{
    loaded_ = false;
    if (focusStops_)
        focusStops_->detach();
    for (auto& c : controls_)
        if (auto* im = dynamic_cast<Image*>(c.get()))
            im->releasePicture();
    for (auto& t : timers_) {
        t->enabled_ = false;
        t->sync();
    }
    if (window_) {
        QWidget* w = window_;
        window_ = nullptr;
        w->window()->hide(); // the window it is shown in, kept for a screen to come
        w->hide();
#ifdef __GLIBC__
        // Once the window and its widgets are gone, the heap pages they leave free go back to the system
        // (glibc keeps them otherwise, and each screen leaves others).
        QObject::connect(w, &QObject::destroyed, [] { malloc_trim(0); });
#endif
        w->deleteLater(); // never while Qt is still inside one of its handlers
    }
}

void Screen::dispatch(const std::function<void()>& handler)
{
    if (!loaded_ || game_.ended() || !handler)
        return;
    handler();
}

bool Screen::buttonHasFocus() const
{
    for (Button* b : buttons_)
        if (b->hasFocus())
            return true;
    return false;
}

void Screen::focusFirstButton()
{
    if (!window_)
        return;
    for (Button* b : buttons_)
        if (b->visible() && b->enabled() && b->hasFocus())
            return;
    for (Button* b : buttons_) {
        if (b->visible() && b->enabled() && b->widget()) {
            b->widget()->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    window_->setFocus(Qt::OtherFocusReason);
}

void Screen::passFocusOn(const Control* c)
{
    if (dynamic_cast<const Button*>(c) || !focusStops_ || !focusStops_->focusNextAfter(c))
        focusFirstButton();
}

void Screen::press(Control& choice)
{
    if (auto* l = dynamic_cast<Label*>(&choice))
        dispatch(l->click_);
    else if (auto* im = dynamic_cast<Image*>(&choice); im && im->click_)
        dispatch([im] { im->click_(im->index_); });
}

void Screen::keyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers, bool down)
{
    if (buttonHasFocus())
        return; // keys reach the screen only while no button holds the focus
    dispatch([&] {
        if (down)
            onKeyDown(key, modifiers);
        else
            onKeyUp(key, modifiers);
    });
}

void Screen::closedByUser()
{
    if (loaded_ && !game_.ended())
        game_.end();
}

} // namespace rt
