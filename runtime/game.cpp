// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include "accessibility.h"
#include "game_window.h"
#include "language.h"
#include "overlays.h"
#include "settings_panel.h"
#include "pictures.h"
#include "screen.h"
#include "twips.h"

#include <QKeyEvent>
#include <QWindow>
#include <QWidget>

#include <algorithm>

namespace rt {

namespace {
constexpr int kPrepareAfterMs = 100;
}

Game::Game(Options options) : options_(std::move(options)), languageChosen_(options_.settings.language)
{
    if (!options_.platform)
        desktop_ = std::make_unique<DesktopPlatform>();
    platform_ = options_.platform ? options_.platform : desktop_.get();
    setPictureScale(1); // until the window shows its screens larger
    prepareTimer_.setSingleShot(true);
    prepareTimer_.setInterval(options_.prepareAfterMs.value_or(options_.virtualTime ? 0 : kPrepareAfterMs));
    prepareTimer_.callOnTimeout([this] { preparePictures(coming_); });
    installAccessibility();
}

Game::~Game()
{
    for (Screen* s : order_)
        if (s->loaded())
            s->destroy();
    window_.reset(); // with the screens' windows still inside it
    stopPreparingPictures();
}

GameWindow& Game::window()
{
    if (!window_) {
        window_ = std::make_unique<GameWindow>();
        window_->keys = [this](QKeyEvent* e) { return onKey(e); };
        window_->scaleChanged = [this](int scale) {
            setPictureScale(scale);
            if (Screen* s = inPlay())
                s->reloadPictures();
        };
        window_->exposed = [this] {
            if (!coming_.isEmpty() && prepareTimer_.interval() > 0)
                prepareTimer_.start();
        };
        window_->activeChanged = [this](bool active) {
            if (!active && options_.settings.pauseWhenInactive)
                pause();
        };
        applySettings();
    }
    return *window_;
}

void Game::applySettings()
{
    if (!window_)
        return;
    window_->setWindowedScale(options_.settings.scale);
    window_->setFullScreen(options_.settings.fullScreen);
}

void Game::changeSettings(const std::function<void(Settings&)>& change)
{
    change(options_.settings);
    // A language chosen here is spoken from the next screen on (each builds its texts as it loads). The
    // settings panel changes the settings in place before it calls here: compare with the last choice.
    if (options_.settings.language != languageChosen_) {
        languageChosen_ = options_.settings.language;
        useLanguage(languageChosen_.value_or(systemLanguage()));
    }
    applySettings();
    if (options_.onSettingsChanged)
        options_.onSettingsChanged(options_.settings);
}

Screen* Game::inPlay() const
{
    const auto loaded = loadedScreens();
    return loaded.size() == 1 ? loaded.front() : nullptr;
}

bool Game::paused() const { return !pausePanel_.isNull(); }

void Game::pause()
{
    Screen* s = inPlay();
    if (!s || ended_ || paused() || settingsOpen() || !s->pausable())
        return;
    s->pause();
    auto* panel = new Overlay(s->window(), tr("一時停止"));
    panel->addButton(tr("再開"), [this] { resume(); });
    panel->addButton(tr("設定"), [this] { openSettings(); });
    panel->addButton(tr("終了"), [this] { end(); });
    panel->focusFirst();
    pausePanel_ = panel;
}

void Game::resume()
{
    if (!paused() || settingsOpen())
        return;
    Screen* s = inPlay();
    pausePanel_->hide();
    pausePanel_->deleteLater();
    pausePanel_ = nullptr;
    if (s) {
        s->resume();
        s->focusFirstButton();
    }
}

void Game::openSettings()
{
    Screen* s = inPlay();
    if (!s || ended_ || settingsOpen())
        return;
    s->pause(); // nothing moves under the panel; a paused stage stays paused
    settingsPanel_ = new SettingsPanel(
        s->window(), options_.settings, [this] { changeSettings([](Settings&) {}); }, [this] { closeSettings(); });
}

void Game::closeSettings()
{
    if (!settingsOpen())
        return;
    settingsPanel_->hide();
    settingsPanel_->deleteLater();
    settingsPanel_ = nullptr;
    if (paused()) {
        static_cast<Overlay*>(pausePanel_.data())->focusFirst();
    } else if (Screen* s = inPlay()) {
        s->resume();
        s->focusFirstButton();
    }
}

namespace {
bool isPress(const QKeyEvent* e) { return e->type() == QEvent::KeyPress && !e->isAutoRepeat(); }
} // namespace

bool Game::onKey(QKeyEvent* e)
{
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const bool press = isPress(e);
    // Full screen: F11 or Alt+Enter, and the window's scale: Ctrl+= (or Ctrl++) and Ctrl+-.
    if (key == Qt::Key_F11 || ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::AltModifier)) {
        if (press)
            changeSettings([](Settings& s) { s.fullScreen = !s.fullScreen; });
        return true;
    }
    if (mods == Qt::ControlModifier && (key == Qt::Key_Equal || key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        if (press && !options_.settings.fullScreen)
            changeSettings([up = key != Qt::Key_Minus](Settings& s) {
                s.scale = std::clamp(s.scale + (up ? 1 : -1), 1, Settings::kLargestScale);
            });
        return true;
    }
    // A panel over the screen: Esc (or P, or F1 for the settings) closes it; Tab goes round its controls.
    auto* panel = static_cast<Overlay*>(settingsOpen() ? settingsPanel_.data() : pausePanel_.data());
    if (panel) {
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            if (press || e->type() == QEvent::KeyPress)
                panel->moveFocus(key == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
            return true;
        }
        const bool closes = key == Qt::Key_Escape || (settingsOpen() ? key == Qt::Key_F1 : key == Qt::Key_P);
        if (closes) {
            if (press)
                settingsOpen() ? closeSettings() : resume();
            return true;
        }
        return false; // the panel's own controls
    }
    Screen* s = inPlay();
    if (!s)
        return false;
    if (s->onPriorityKey(*e))
        return true;
    if (key == Qt::Key_F1 || (key == Qt::Key_Escape && !s->pausable())) {
        if (press)
            openSettings();
        return true;
    }
    if (s->pausable() && (key == Qt::Key_Escape || (key == Qt::Key_P && mods == Qt::NoModifier))) {
        if (press)
            pause();
        return true;
    }
    return false;
}

void Game::show(Screen& s)
{
    if (ended_)
        return;
    if (!s.loaded()) {
        s.build();
        unloadAllBut(s);
        // The pictures only the screen before showed go before this one's are decoded, so that the two
        // screens' pictures are never held at once (but for those prepared for this one).
        const QStringList own = s.picturesOnShow();
        keepOnlyPictures(QSet<QString>(own.begin(), own.end()));
        s.dispatch([&s] { s.onLoad(); });
        if (!s.loaded() || ended_)
            return;
        s.decodePictures();
        present(s);
        s.focusFirstButton();
    } else {
        unloadAllBut(s);
        present(s);
    }
    window_->raise();
    window_->activateWindow();
    // What no screen holds any more goes, but for what the screen that comes next shows.
    Screen* next = s.comesNext();
    const QStringList coming = next && next != &s ? next->picturesOnShow() : QStringList();
    keepOnlyPictures(QSet<QString>(coming.begin(), coming.end()));
    coming_ = coming;
    if (prepareTimer_.interval() == 0)
        preparePictures(coming_);
    else if (window_->windowHandle() && window_->windowHandle()->isExposed())
        prepareTimer_.start();
    // else once the window is first on the display
}

void Game::present(Screen& s)
{
    const Screen::Form f = s.form();
    window_->present(s.window(), s.title(),
                     QRect(toPixels(f.left), toPixels(f.top), toPixels(f.width), toPixels(f.height)));
}

void Game::prepare(Screen& next) { preparePictures(next.picturesOnShow()); }

void Game::unloadAllBut(Screen& keep)
{
    for (Screen* s : order_)
        if (s != &keep && s->loaded())
            s->destroy();
    // The pictures only they held go once the screen in play has taken its own (at the end of show()).
}

void Game::unload(Screen& s)
{
    if (!s.loaded())
        return;
    s.destroy();
    if (loadedScreens().empty() && window_)
        window_->hide();     // nothing left to show
    releaseUnusedPictures(); // those only this screen held
}

void Game::end()
{
    if (ended_)
        return;
    ended_ = true;
    prepareTimer_.stop();
    for (Screen* s : order_)
        if (s->loaded())
            s->destroy();
    if (window_)
        window_->hide();
    if (options_.onEnded)
        options_.onEnded();
}

std::vector<Screen*> Game::loadedScreens() const
{
    std::vector<Screen*> out;
    for (Screen* s : order_)
        if (s->loaded())
            out.push_back(s);
    return out;
}

Screen* Game::screen(const QString& name) const
{
    for (Screen* s : order_)
        if (s->name() == name)
            return s;
    return nullptr;
}

} // namespace rt
