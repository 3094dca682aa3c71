// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/task_stopper.h"
#include "runtime/screen.h"

#include <QImage>
#include <ostream>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

namespace test {

// Stands in for the desktop: answers the name prompt from a script and records the clipboard.
class ScriptedPlatform : public rt::Platform {
public:
    struct PromptSeen {
        QString text, title;
        int maxLength;
    };

    QString prompt(QWidget* parent, const QString& text, const QString& title, int maxLength) override;
    void clearClipboard() override;
    void setClipboardText(const QString& text) override;

    std::deque<QString> answers; // an empty queue answers like Cancel
    std::vector<PromptSeen> prompts;
    QString clipboard;
    QStringList clipboardLog; // "clear" and "set:<text>" in order
};

// Collects the warnings Qt logs while it lives (others pass on as before).
class WarningLog {
public:
    WarningLog();
    ~WarningLog();
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    QStringList warnings;
};

// Plays the game as a player would: real clicks and keys sent through the window system (so hit-testing
// and focus are the real ones), timers fired one tick at a time in virtual time.
class Driver {
public:
    explicit Driver(quint32 seed = 1, bool start = true);
    ~Driver();

    rt::Game& game() { return app_->runtime(); }
    game::Run& run() { return app_->run(); }
    ScriptedPlatform& platform() { return platform_; }
    rt::Random& random() { return game().random(); }
    template <class S> S& get() { return game().get<S>(); }

    // The one loaded screen; fails the current test unless exactly one screen is loaded.
    rt::Screen& current();
    QString currentName();
    QStringList loadedNames() const;
    bool ended() const { return ended_; }

    // Unloads whatever is loaded and shows the screen, as if the game had just arrived there.
    void jumpTo(const QString& screen);
    template <class S> void jumpTo() { jumpTo(get<S>().name()); }

    // Input, always to the current screen's window.
    void click(const QString& control, int index = -1);
    void clickAt(int leftTwips, int topTwips);
    void key(int qtKey);
    // autoRepeat: the event as a key repeat marks it (X11 repeats a held key as a key up and a key down).
    void keyDown(int qtKey, bool autoRepeat = false);
    void keyUp(int qtKey, bool autoRepeat = false);
    // A key pressed and let go with modifiers held (Ctrl+=, Alt+Enter).
    void chord(int qtKey, Qt::KeyboardModifiers modifiers);
    // A click at a pixel of the game's window itself, which may show the screen scaled.
    void clickWindowPixel(QPoint pixel);
    // The mouse wheel turned over the screen's window (up positive, in eighths of a degree).
    void wheel(int delta);
    void closeWindow();
    // Fires up to n ticks of the current screen's timer; stops early once it is disabled or its screen goes.
    // Returns the ticks fired.
    int tick(const QString& timer, int n = 1);

    // Reading the current screen.
    rt::Control* control(const QString& name, int index = -1);
    rt::Label* label(const QString& name, int index = -1);
    rt::Image* image(const QString& name, int index = -1);
    rt::Button* button(const QString& name, int index = -1);
    rt::Timer* timer(const QString& name);
    QString caption(const QString& name, int index = -1);
    bool visible(const QString& name, int index = -1);
    // The widget under a point of the current screen (twips), as Qt would hit-test it.
    QString controlAt(int leftTwips, int topTwips);
    // The control that holds the current window's keyboard focus ("Label4", "com1(2)"); empty while the
    // window itself holds it.
    QString focused();
    // Presses Tab until the control holds the focus, at most once round every stop; false if it never does.
    bool tabTo(const QString& control, int index = -1);

    QImage grab();
    bool screenshot(const QString& path);

    // Lets posted events (deferred deletes among them) run.
    static void flush();

private:
    QWindow* windowHandle();
    // Where a point of the screen's window lies in the game's window (which may show it scaled).
    QPoint inWindow(QPoint screenPoint);

    ScriptedPlatform platform_;
    std::unique_ptr<game::TaskStopper> app_;
    bool ended_ = false;
};

} // namespace test

namespace game {
// The checkpoint by name in test failure messages.
inline void PrintTo(Checkpoint c, std::ostream* os)
{
    switch (c) {
    case Checkpoint::Exam: *os << "Exam"; return;
    case Checkpoint::FieldBattle: *os << "FieldBattle"; return;
    case Checkpoint::Gunfight: *os << "Gunfight"; return;
    case Checkpoint::Endgame: *os << "Endgame"; return;
    }
    *os << "Checkpoint(" << int(c) << ')';
}
} // namespace game

QT_BEGIN_NAMESPACE
// Readable QString and QStringList values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(", ").toStdString() << ']'; }
QT_END_NAMESPACE
