// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "driver.h"

#include "runtime/game_window.h"
#include "runtime/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace test {

// Plays the game from a test: it runs the game on virtual time with a fixed random seed, feeds it
// mouse, key and wheel events, and reads back what the screen in play shows. A scripted platform
// answers prompts from a queue and records prompts and clipboard changes. Input goes to the screen
// loaded at that moment, and Qt's pending events are then drained, so that a change of screen has
// settled before the next step. A separate log collects Qt warnings while it is alive.
QString ScriptedPlatform::prompt(QWidget*, const QString& text, const QString& title, int maxLength)
{
    // Recorded before the queue is looked at, so a prompt that finds no answer, and returns an
    // empty string, is still on record.
    prompts.push_back({text, title, maxLength});
    if (answers.empty())
        return {};
    QString a = answers.front();
    answers.pop_front();
    return maxLength > 0 ? rt::fitPromptField(a, maxLength) : a; // what the prompt's field takes of it
}

void ScriptedPlatform::clearClipboard()
{
    clipboard.clear();
    // The log keeps the order of clears and sets, which the clipboard's final text alone would not
    // show.
    clipboardLog << QStringLiteral("clear");
}

void ScriptedPlatform::setClipboardText(const QString& text)
{
    clipboard = text;
    clipboardLog << QStringLiteral("set:") + text;
}

namespace {
// There is room for one log and one earlier handler, so only one WarningLog may be alive at a
// time.
WarningLog* currentLog = nullptr;
QtMessageHandler passOn = nullptr;

void logWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Warnings are swallowed while a log is alive; messages of other types go on to the handler
    // that was there before.
    if (type == QtWarningMsg && currentLog)
        currentLog->warnings << message;
    else if (passOn)
        passOn(type, context, message);
}
} // namespace

WarningLog::WarningLog()
{
    currentLog = this;
    passOn = qInstallMessageHandler(logWarning);
}

WarningLog::~WarningLog()
{
    // The earlier handler comes back before the pointer is cleared, so no warning reaches
    // logWarning for a log that is going away.
    qInstallMessageHandler(passOn);
    currentLog = nullptr;
}

Driver::Driver(quint32 seed, bool start)
{
    rt::Game::Options o;
    o.virtualTime = true;
    o.platform = &platform_;
    // The callback holds this driver's address, and the platform is passed by pointer, so the
    // driver must stay in place while the game exists.
    o.onEnded = [this] { ended_ = true; };
    app_ = std::make_unique<game::TaskStopper>(o);
    // The seed is set before the start, so numbers drawn while the first screen opens are
    // repeatable too.
    random().fixSeed(seed);
    if (start) {
        app_->start();
        flush();
    }
}

Driver::~Driver()
{
    // The game goes first, while the platform and the ended flag it points to still exist; the
    // flush then deletes widgets left to deleteLater.
    app_.reset();
    flush();
}

void Driver::flush()
{
    // processEvents does not by itself carry out deferred deletes here, so they are sent
    // explicitly. The second pass takes those that the events in between have queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Driver::loadedNames() const
{
    QStringList out;
    for (rt::Screen* s : app_->runtime().loadedScreens())
        out << s->name();
    return out;
}

rt::Screen& Driver::current()
{
    const auto loaded = game().loadedScreens();
    // More than one loaded screen fails the test but lets it run on with the first; no screen at
    // all throws.
    EXPECT_EQ(loaded.size(), 1u) << "loaded screens: " << loadedNames().join(' ').toStdString();
    if (loaded.empty())
        throw std::runtime_error("no screen is loaded");
    return *loaded.front();
}

QString Driver::currentName()
{
    const auto loaded = game().loadedScreens();
    // Unlike current, this neither fails nor throws: no screen gives an empty string, several give
    // their names joined by spaces. That makes it fit for error messages.
    return loaded.size() == 1 ? loaded.front()->name() : loadedNames().join(' ');
}

void Driver::jumpTo(const QString& name)
{
    // Everything loaded is unloaded first, the target included, so the target is loaded anew. An
    // unknown name throws only after this, with the old screens already gone.
    for (rt::Screen* s : game().loadedScreens())
        game().unload(*s);
    rt::Screen* s = game().screen(name);
    if (!s)
        throw std::runtime_error("no such screen: " + name.toStdString());
    game().show(*s);
    flush();
}

QWindow* Driver::windowHandle()
{
    if (!current().window())
        throw std::runtime_error("the current screen has no window");
    return game().window().windowHandle(); // the game's window, which shows the screen in play
}

QPoint Driver::inWindow(QPoint screenPoint) { return game().window().toWindow(screenPoint); }

void Driver::click(const QString& name, int index)
{
    rt::Control* c = control(name, index);
    if (!c)
        throw std::runtime_error("no control " + name.toStdString() + " on " + currentName().toStdString());
    EXPECT_TRUE(c->visible()) << name.toStdString() << " is not visible";
    const QPoint centre = c->widget()->geometry().center();
    // The click goes to a point in the window, not to the control, so a widget lying over the
    // centre would receive it, as with a real mouse.
    QTest::mouseClick(windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(centre));
    flush();
}

void Driver::clickAt(int leftTwips, int topTwips)
{
    QTest::mouseClick(windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      inWindow(QPoint(rt::toPixels(leftTwips), rt::toPixels(topTwips))));
    flush();
}

// The release looks up the current screen afresh: if the press changes screens, the new one gets
// the key up.
void Driver::key(int qtKey)
{
    keyDown(qtKey);
    if (!ended_) // the key down may have ended the game
        keyUp(qtKey);
}

// A repeat goes straight to the widget with the focus: QTest cannot mark its key events as repeats.
static void sendRepeat(QWidget* window, QEvent::Type type, int qtKey)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent e(type, qtKey, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(target, &e);
}

void Driver::keyDown(int qtKey, bool autoRepeat)
{
    if (!autoRepeat)
        QTest::keyPress(windowHandle(), Qt::Key(qtKey));
    else
        sendRepeat(current().window(), QEvent::KeyPress, qtKey);
    flush();
}

void Driver::keyUp(int qtKey, bool autoRepeat)
{
    if (!autoRepeat)
        QTest::keyRelease(windowHandle(), Qt::Key(qtKey));
    else
        sendRepeat(current().window(), QEvent::KeyRelease, qtKey);
    flush();
}

void Driver::chord(int qtKey, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(windowHandle(), Qt::Key(qtKey), modifiers);
    flush();
}

void Driver::clickWindowPixel(QPoint pixel)
{
    // The pixel is already in window coordinates, so it does not pass through inWindow as the
    // twips of clickAt do.
    QTest::mouseClick(windowHandle(), Qt::LeftButton, Qt::NoModifier, pixel);
    flush();
}

void Driver::wheel(int delta)
{
    QWidget* w = current().window();
    const QPointF at = QPointF(w->rect().center());
    // The delta is the vertical angle in Qt's units, where one notch of a common wheel is 120; the
    // pixel delta stays empty.
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e); // one that the program sends goes on to no parent: to the window itself
    flush();
}

void Driver::closeWindow()
{
    current().window()->close();
    flush();
}

int Driver::tick(const QString& name, int n)
{
    rt::Screen* s = &current();
    int fired = 0;
    for (; fired < n; ++fired) {
        // Looked up again each round, since the last firing may have unloaded the screen or
        // stopped the timer. With n = 5 and a timer that disables itself on its third firing, the
        // result is 3.
        rt::Timer* t = s->loaded() ? s->findTimer(name) : nullptr;
        if (!t || !t->enabled())
            break;
        // Fired directly, without waiting for the interval.
        t->fire();
        flush();
    }
    return fired;
}

rt::Control* Driver::control(const QString& name, int index) { return current().control(name, index); }

// A null control fails the cast as well, so a missing control and one of the wrong kind throw the
// same error.
template <class T> static T* as(rt::Control* c, const QString& name)
{
    auto* t = dynamic_cast<T*>(c);
    if (!t)
        throw std::runtime_error("no control of that kind: " + name.toStdString());
    return t;
}

rt::Label* Driver::label(const QString& name, int index) { return as<rt::Label>(control(name, index), name); }
rt::Image* Driver::image(const QString& name, int index) { return as<rt::Image>(control(name, index), name); }
rt::Button* Driver::button(const QString& name, int index) { return as<rt::Button>(control(name, index), name); }

rt::Timer* Driver::timer(const QString& name)
{
    // A missing timer throws here, while tick just returns 0 for it.
    rt::Timer* t = current().findTimer(name);
    if (!t)
        throw std::runtime_error("no timer " + name.toStdString());
    return t;
}

QString Driver::caption(const QString& name, int index)
{
    rt::Control* c = control(name, index);
    if (auto* l = dynamic_cast<rt::Label*>(c))
        return l->caption();
    if (auto* b = dynamic_cast<rt::Button*>(c))
        return b->caption();
    throw std::runtime_error("no captioned control " + name.toStdString());
}

bool Driver::visible(const QString& name, int index)
{
    rt::Control* c = control(name, index);
    if (!c)
        throw std::runtime_error("no control " + name.toStdString());
    return c->visible();
}

namespace {
QString controlName(const rt::Screen& s, const QWidget* w)
{
    for (const auto& c : s.controls())
        if (c->widget() == w)
            return c->index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name();
    return {};
}
} // namespace

QString Driver::controlAt(int leftTwips, int topTwips)
{
    QWidget* w = current().window();
    // childAt takes coordinates of the screen's own widget, so no mapping to the game's window is
    // needed.
    return controlName(current(), w->childAt(QPoint(rt::toPixels(leftTwips), rt::toPixels(topTwips))));
}

// focusWidget remembers the focused child even while the window is not active, so the answer does
// not depend on the desktop's focus.
QString Driver::focused() { return controlName(current(), current().window()->focusWidget()); }

bool Driver::tabTo(const QString& name, int index)
{
    rt::Control* target = control(name, index);
    if (!target)
        throw std::runtime_error("no control " + name.toStdString() + " on " + currentName().toStdString());
    // The bound ends the search when Tab never reaches the target. Focus is tested before each
    // press, so a control that already has it costs no key.
    for (size_t presses = 0; presses <= current().controls().size(); ++presses) {
        if (target->hasFocus())
            return true;
        key(Qt::Key_Tab);
    }
    return false;
}

QImage Driver::grab() { return current().window()->grab().toImage(); }

bool Driver::screenshot(const QString& path) { return grab().save(path); }

} // namespace test
