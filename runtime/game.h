// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform.h"
#include "language.h"
#include "settings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

class QKeyEvent;
class QWidget;

namespace rt {

class GameWindow;
class Overlay;
class Screen;

// Owns every screen for the whole run and carries out show, unload and the end of the game. It knows the
// screens only as screens: which ones there are is up to whoever adds them.
class Game {
    Q_DECLARE_TR_FUNCTIONS(Game)

public:
    struct Options {
        bool virtualTime = false;           // timers tick only when fired (tests)
        Platform* platform = nullptr;       // defaults to the desktop
        std::function<void()> onEnded = {}; // called once when the game ends
        Settings settings = {};             // how the player likes to play (tests: the defaults)
        std::function<void(const Settings&)> onSettingsChanged = {}; // to keep them for the next run
        // How long after the screen in play is on the display the pictures of the one that comes next are
        // decoded; by default 100 ms, and at once in virtual time (tests).
        std::optional<int> prepareAfterMs = {};
    };

    explicit Game(Options options);
    ~Game();

    // Makes the screen the one in play. A screen not loaded is built and its load handler runs inside
    // this call; the screen that was in play is unloaded once the new window has been built, before that load
    // handler: exactly one screen is loaded afterwards, and the game is never without a window.
    void show(Screen& s);
    void unload(Screen& s);
    // Gets the pictures that the screen shows as it loads ready on a worker thread, while the screen in play
    // goes on: for the screen that comes next.
    void prepare(Screen& next);
    void end();

    // Pauses the screen in play, if it is an action stage: its timers stop and the pause panel shows.
    void pause();
    void resume();
    bool paused() const;
    // The settings panel over the screen in play (its timers paused meanwhile).
    void openSettings();
    void closeSettings();
    bool settingsOpen() const { return !settingsPanel_.isNull(); }
    const Settings& settings() const { return options_.settings; }
    // Changes the settings as the player does, and keeps them.
    void changeSettings(const std::function<void(Settings&)>& change);

    // Scenes advance by themselves while the player has asked for it, from one scene to the next.
    bool autoAdvance() const { return autoAdvance_; }
    void setAutoAdvance(bool on) { autoAdvance_ = on; }

    bool ended() const { return ended_; }
    bool virtualTime() const { return options_.virtualTime; }
    std::vector<Screen*> loadedScreens() const;
    Screen* screen(const QString& name) const;
    const std::vector<Screen*>& screens() const { return order_; }

    template <class S> S& get() const { return static_cast<S&>(*byType_.at(std::type_index(typeid(S)))); }
    // Creates a screen for the whole run: S(*this, args...).
    template <class S, class... Args> S& add(Args&&... args)
    {
        auto owned = std::make_unique<S>(*this, std::forward<Args>(args)...);
        S& s = *owned;
        byType_[std::type_index(typeid(S))] = owned.get();
        order_.push_back(owned.get());
        owned_.push_back(std::move(owned));
        return s;
    }

    Platform& platform() { return *platform_; }
    // The one top-level window that shows the screen in play.
    GameWindow& window();
    Random& random() { return random_; }

private:
    void unloadAllBut(Screen& keep);
    void present(Screen& s);
    Screen* inPlay() const;
    // The game's own keys, before any screen or control sees them: true when taken.
    bool onKey(QKeyEvent* e);
    void applySettings();

    Options options_;
    std::unique_ptr<Platform> desktop_;
    Platform* platform_;
    Random random_;
    bool ended_ = false;
    bool autoAdvance_ = false;
    std::vector<std::unique_ptr<Screen>> owned_;
    std::vector<Screen*> order_;
    std::map<std::type_index, Screen*> byType_;
    std::unique_ptr<GameWindow> window_;
    QPointer<Overlay> pausePanel_, settingsPanel_;
    std::optional<Language> languageChosen_;
    // The pictures of the screen that comes next are decoded a little after the screen in play is on the
    // display, so that its first frame has the machine to itself.
    QStringList coming_;
    QTimer prepareTimer_; // the settings' language, as last applied (or as the run began)
};

} // namespace rt
