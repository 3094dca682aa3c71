// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen.h"

#include "focus.h"

#include "audio/audio.h"
#include "game.h"
#include "game_window.h"
#include "pictures.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace rt {

// A loaded screen's window, shown in the game's window (GameWindow): fixed client area, key events and the
// close box.
class Screen::Window : public QWidget {
public:
    // The window takes the focus only when no button can hold it, never by Tab or the arrow keys.
    Window(Screen* s, QWidget* gameWindow) : QWidget(gameWindow), screen_(s)
    {
        markScreenWindow(this);
        setFocusPolicy(Qt::NoFocus);
    }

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
    void wheelEvent(QWheelEvent* e) override
    {
        e->accept();
        if (!screen_->paused_)
            screen_->dispatch([&] { screen_->onWheel(e->angleDelta().y()); });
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

namespace {
std::unique_ptr<Control> makeControl(ControlHost& host, const Ctl& row)
{
    switch (row.kind) {
    case Ctl::Kind::Label: return std::make_unique<Label>(host, row);
    case Ctl::Kind::Image: return std::make_unique<Image>(host, row);
    case Ctl::Kind::Button: return std::make_unique<Button>(host, row);
    case Ctl::Kind::Line: return std::make_unique<Line>(host, row);
    case Ctl::Kind::Panel: return std::make_unique<Panel>(host, row);
    case Ctl::Kind::Timer: break;
    }
    return nullptr;
}
} // namespace

void Screen::build()
{
    controls_.clear();
    timers_.clear();
    buttons_.clear();

    const Form f = form();
    // Built hidden in the game's window, which takes on its title, size and place when it is shown.
    auto* w = new Window(this, &game_.window());
    w->hide();
    w->setWindowTitle(title_);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, f.back);
    w->setPalette(pal);
    w->setFixedSize(toPixels(f.width), toPixels(f.height));
    window_ = w;

    ControlHost& host = *this;
    Layout rows = layout();
    // Build bottom first, so that the control listed first ends up in front.
    std::vector<std::pair<Control*, const Ctl*>> built;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const Ctl& r = *it;
        if (r.kind == Ctl::Kind::Timer) {
            auto t = std::make_unique<Timer>(host, r, game_.virtualTime());
            t->attach(new QTimer(w));
            if (r.bindTimer)
                r.bindTimer(t.get());
            timers_.push_back(std::move(t));
            continue;
        }
        std::unique_ptr<Control> c = makeControl(host, r);
        c->setAccessibility(accessibilityOfRow(r, int(std::distance(it, rows.rend())) - 1));
        c->build(w);
        if (r.bindControl)
            r.bindControl(c.get());
        built.emplace_back(c.get(), &r);
        controls_.push_back(std::move(c));
    }
    // Panels shown with the control they lie behind.
    for (auto& [c, r] : built)
        if (!r->follows.isEmpty())
            for (auto& [leader, lr] : built)
                if (lr->name == r->follows)
                    leader->addFollower(*c);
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

// The game's table where it has a row for the control; else a label reads as its text, a button as its
// caption, a choice as a button, and a picture only where it shows someone or somewhere inside the screen
// (not a store parked outside it). Those without a place in the reading order follow in layout order.
Accessibility Screen::accessibilityOfRow(const Ctl& row, int position) const
{
    using Role = Accessibility::Role;
    constexpr int kUnlisted = 10000;
    const bool choice = (row.kind == Ctl::Kind::Label || row.kind == Ctl::Kind::Image)
        && (row.onClick || row.onClickIndex) && !row.aimedAt;
    Accessibility a;
    if (std::optional<Accessibility> listed = accessibilityOf(row.name, row.index)) {
        a = *listed;
        if (a.role == Role::Default && choice)
            a.role = Role::Choice;
        else if (a.role == Role::Default && row.kind == Ctl::Kind::Image)
            a.role = Role::Picture;
        return a;
    }
    a.order = kUnlisted + position;
    switch (row.kind) {
    case Ctl::Kind::Label: a.role = choice ? Role::Choice : Role::Default; break;
    case Ctl::Kind::Button: a.role = Role::Default; break;
    case Ctl::Kind::Image: {
        const Form f = form();
        const bool inside = QRect(0, 0, f.width, f.height).intersects(QRect(row.left, row.top, row.width, row.height));
        a.role = choice ? Role::Choice : inside && !pictureName(row.text).isEmpty() ? Role::Picture : Role::Hidden;
        break;
    }
    default: a.role = Role::Hidden; break;
    }
    return a;
}

void Screen::pause()
{
    paused_ = true;
    for (auto& t : timers_)
        t->pause();
    audio::current().setHeld(true); // the explosion's rumble, a fanfare on its way
}

void Screen::resume()
{
    paused_ = false;
    for (auto& t : timers_)
        t->resume();
    audio::current().setHeld(false);
}

void Screen::reloadPictures()
{
    for (auto& c : controls_)
        if (auto* im = dynamic_cast<Image*>(c.get()))
            im->reloadPicture();
}

void Screen::decodePictures()
{
    for (auto& c : controls_)
        if (auto* im = dynamic_cast<Image*>(c.get()))
            im->decodeIfShown();
}

QStringList Screen::picturesOnShow()
{
    QStringList keys;
    for (const Ctl& row : layout()) {
        if (row.kind != Ctl::Kind::Image || !row.visible || row.text.isEmpty())
            continue;
        const QString name = inEdition(row.text);
        const QSize drawn(toPixels(row.width), toPixels(row.height));
        keys << pictureKey(name, row.stretch ? stretchOf(name, drawn) : 1); // the copy its image asks for
    }
    return keys;
}

void Screen::destroy()
{
    loaded_ = false;
    if (paused_)
        audio::current().setHeld(false);
    paused_ = false;
    if (focusStops_)
        focusStops_->detach();
    for (auto& c : controls_)
        if (auto* im = dynamic_cast<Image*>(c.get()))
            im->releasePicture();
    for (auto& t : timers_)
        t->detach();
    if (window_) {
        QWidget* w = window_;
        window_ = nullptr;
        w->hide();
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

// A button hands the focus to the first button (or the window); a choice to the next stop that can take it.
void Screen::focusLeft(const Control& c)
{
    if (dynamic_cast<const Button*>(&c) || !focusStops_ || !focusStops_->focusNextAfter(&c))
        focusFirstButton();
}

void Screen::keyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers, bool down)
{
    if (paused_ || buttonHasFocus())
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
