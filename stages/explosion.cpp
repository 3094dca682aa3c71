// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/explosion.h"

#include "audio/audio.h"
#include "game/accessible_names.h"

#include <QWidget>

namespace game {

using namespace rt;

namespace {
// The pan up to the town, the zoom out once its picture's top is below kZoomFrom, and the pan sideways
// over the blast once the picture's bottom is above kBlastFrom; the story goes on once the blast's left
// edge has come into the screen.
constexpr int kPanUpDx = 10, kPanUpDy = 100;
constexpr int kZoomFrom = -30, kZoomDx = 50, kZoomDy = -10, kZoomShrink = 50;
constexpr int kBlastFrom = 6500, kPanDx = 50;
// The rumble: low at the start, built up over the whole stage (18.5 s), and let go as the screen goes.
constexpr float kRumbleFrom = 0.15f;
constexpr int kRumbleBuildMs = 18000, kRumbleReleaseMs = 300;
} // namespace

Screen::Form Explosion::form() const { return {QColor(0xf0, 0xf0, 0xf0), 3945, 2475, 8235, 6015}; }

// clang-format off
Layout Explosion::layout()
{
    return {
        timer(panTimer, "Timer1", 100, true).tick([this] { onPanTick(); }),
        image(town, "Image1", 0, "explosion/town.jpg", -7080, -5400, 15360, 11520).stretched(),
        image(blast, "Image1", 1, "explosion/blast.jpg", -7080, -5400, 15360, 11520).stretched().hidden(),
    };
}
// clang-format on

void Explosion::onLoad()
{
    setPace(kPanUpDx, kPanUpDy, 0, 0);
    audio::Audio& sound = audio::current();
    const audio::Voice rumble = sound.loop(audio::Sound::Rumble, kRumbleFrom);
    sound.fade(rumble, 1.0f, kRumbleBuildMs);
    tellCountdown();
    // However the screen goes (on to the assessment, or the game closed), the rumble goes with it.
    QObject::connect(window(), &QObject::destroyed, [rumble] { audio::current().stop(rumble, kRumbleReleaseMs); });
}

void Explosion::setPace(int moveX, int moveY, int shrinkX, int shrinkY)
{
    dx = moveX;
    dy = moveY;
    dw = shrinkX;
    dh = shrinkY;
}

void Explosion::onPanTick()
{
    // Both pictures take every move, so the switch from one to the other shows no jump.
    for (Image* im : {town, blast}) {
        im->move(im->left() + dx, im->top() + dy);
        im->resize(im->width() - dw, im->height() - dh);
    }
    if (town->top() > kZoomFrom) { // the view has reached the town: zoom out
        setPace(kZoomDx, kZoomDy, kZoomShrink, kZoomShrink);
        zooming = true;
    }
    if (zooming && town->top() + town->height() < kBlastFrom) { // zoomed out far enough: the blast, then pan
        // This holds on every tick of the pan that follows: the blast is heard once, as its picture shows.
        if (town->visible())
            audio::play(audio::Sound::Blast);
        town->setVisible(false);
        blast->setVisible(true);
        setPace(kPanDx, 0, 0, 0);
    }
    tellCountdown();
    if (blast->left() > 0)
        show(ScreenId::Assessment); // unloads this screen
}

int Explosion::ticksToBlast() const
{
    if (!town->visible())
        return 0;
    int top = town->top(), height = town->height(), moveY = dy, shrinkY = dh;
    bool zoom = zooming;
    for (int ticks = 1; ticks < 1000; ++ticks) {
        top += moveY;
        height -= shrinkY;
        if (top > kZoomFrom) {
            moveY = kZoomDy;
            shrinkY = kZoomShrink;
            zoom = true;
        }
        if (zoom && top + height < kBlastFrom)
            return ticks;
    }
    return 0;
}

void Explosion::tellCountdown()
{
    const int seconds = (ticksToBlast() * panTimer->interval() + 999) / 1000;
    town->setAccessibleDescription(seconds > 0 ? countdownToBlast(seconds) : QString());
}

} // namespace game
