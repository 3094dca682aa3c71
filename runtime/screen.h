// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "controls.h"
#include "layout.h"
#include "platform.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace rt {

class FocusStops;
class Game;
class Random;

// One screen of the game: a window built from its layout table while loaded. The object itself lives for
// the whole run, so its members outlive the window.
class Screen : private ControlHost {
public:
    struct Form {
        QColor back;
        int left, top, width, height; // twips: the window's place and its client area
    };

    Screen(Game& game, QString name, QString title);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const QString& name() const { return name_; }
    const QString& title() const { return title_; }
    bool loaded() const { return loaded_; }
    QWidget* window() const { return window_; }
    Game& runtime() const { return game_; }

    // Lookups by the layout's names, for tests and tools.
    Control* control(const QString& name, int index = -1) const;
    Timer* findTimer(const QString& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    virtual Form form() const = 0;

protected:
    virtual Layout layout() = 0;
    virtual void onLoad() {}
    virtual void onKeyDown(Qt::Key /*key*/, Qt::KeyboardModifiers /*modifiers*/) {}
    virtual void onKeyUp(Qt::Key /*key*/, Qt::KeyboardModifiers /*modifiers*/) {}
    // An action stage: Esc or P pauses it (its timers stop and a panel offers to resume, open the settings or
    // quit), and so may its window losing the focus.
    virtual bool pausable() const { return false; }
    // A key the screen takes before its controls see it, whatever holds the focus (a scene's reading keys);
    // true when taken.
    virtual bool onPriorityKey(QKeyEvent& /*e*/) { return false; }
    // The mouse wheel turned over the screen (up positive) where no control takes it.
    virtual void onWheel(int /*delta*/) {}
    // How a screen reader finds a control of the layout; nothing where the runtime's own rule holds (a
    // label by its text, a button by its caption, a choice as a button, every other picture left out).
    virtual std::optional<Accessibility> accessibilityOf(const QString& /*control*/, int /*index*/) const
    {
        return std::nullopt;
    }
    // Who or where a picture shows, for a screen reader; empty for a decoration.
    virtual QString pictureName(const QString& /*picture*/) const { return {}; }
    // The screen this one goes on to when play takes its usual way: the runtime prepares its pictures while
    // this one plays. Another way's are prepared when play turns to it (Game::prepare).
    virtual Screen* comesNext() const { return nullptr; }

    // What handlers use.
    void endGame() const;
    Random& random() const;
    QString prompt(const QString& text, const QString& title, int maxLength) const;
    void clearClipboard() const;
    void setClipboardText(const QString& text) const;

private:
    friend class Game; // loads, shows and unloads it
    class Window;

    void build();
    // Paused, no timer of it ticks and no key or click reaches it.
    void pause();
    void resume();
    bool paused() const { return paused_; }
    void reloadPictures();
    // Decodes the pictures its images show, once the screen before has let go of its own.
    void decodePictures();
    // The pictures its layout shows as it loads.
    QStringList picturesOnShow();
    void destroy();
    void keyEvent(Qt::Key key, Qt::KeyboardModifiers modifiers, bool down);
    void closedByUser();
    void focusFirstButton();

    // ControlHost
    void dispatch(const std::function<void()>& handler) override;
    void focusLeft(const Control& c) override;
    bool buttonHasFocus() const override;
    QString accessibleNameOfPicture(const QString& picture) const override { return pictureName(picture); }
    Accessibility accessibilityOfRow(const Ctl& row, int position) const;

    Game& game_;
    QString name_;
    QString title_;
    bool loaded_ = false;
    bool paused_ = false;
    QPointer<QWidget> window_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<Button*> buttons_; // tab order
    QPointer<FocusStops> focusStops_;
};

} // namespace rt
