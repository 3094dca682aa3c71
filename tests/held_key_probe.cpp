// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds the down arrow in the gunfight on a real X server with key repeat on, as a player does, and checks
// that the player stays ducked until the key is let go. Run under xvfb-run with a fast repeat, e.g.
//   xvfb-run -a -s "-ardelay 200 -arinterval 20" held_key_probe
// The key is pressed and released through XTEST (xdotool); the X server itself makes the repeats.
// Exit status 0 when the duck held, 1 when it did not, 77 when it cannot be tried here.
#include "app/task_stopper.h"
#include "runtime/app.h"
#include "runtime/controls.h"
#include "runtime/screen.h"
#include "stages/gunfight.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

constexpr int kHoldMs = 1500;  // long past the repeat delay: dozens of repeats
constexpr int kSettleMs = 300; // after the release, for its event to arrive

// Counts the key events that reach the screen's window while the key is held.
struct KeyLog : QObject {
    QWidget* window = nullptr;
    bool holding = false;
    int downs = 0, ups = 0, repeatUps = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != window || !holding)
            return false;
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down)
            ++downs;
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down)
            ++(static_cast<QKeyEvent*>(e)->isAutoRepeat() ? repeatUps : ups);
        return false;
    }
};

void clickButton(rt::Screen& s, const char* name)
{
    static_cast<QPushButton*>(s.control(QString::fromLatin1(name))->widget())->click();
}

bool xdotool(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::puts("needs an X server (DISPLAY) and xdotool");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    rt::setUpApplication(app);
    game::TaskStopper game({.onEnded = [] {}});
    auto& gunfight = game.runtime().get<game::Gunfight>();
    game.runtime().show(gunfight);
    while (!gunfight.control(QStringLiteral("Command1"))->visible()) // the coach's talk
        clickButton(gunfight, "Command2");
    clickButton(gunfight, "Command1"); // スタート: no button is left to hold the focus
    QWidget* window = gunfight.window();
    window->activateWindow();

    KeyLog log;
    log.window = window;
    app.installEventFilter(&log);
    rt::Control* rock = gunfight.control(QStringLiteral("Image9"));
    bool droppedWhileHeld = false;
    QTimer sampler; // the rock between events, as the screen would be painted
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (log.holding && log.downs > 0 && rock->top() != 1560)
            droppedWhileHeld = true;
    });
    int status = 1;
    QTimer::singleShot(500, [&] {
        const QString id = QString::number(window->window()->winId()); // the top-level window it is shown in
        if (!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id})
            || !xdotool({QStringLiteral("keydown"), QStringLiteral("Down")})) {
            std::puts("xdotool could not press the key");
            status = 77;
            QCoreApplication::exit();
            return;
        }
        log.holding = true;
        sampler.start(2);
        QTimer::singleShot(kHoldMs, [&] {
            const bool duckedAtRelease = rock->top() == 1560;
            const int downs = log.downs, ups = log.ups;
            log.holding = false;
            xdotool({QStringLiteral("keyup"), QStringLiteral("Down")});
            QTimer::singleShot(kSettleMs, [&, duckedAtRelease, downs, ups] {
                const bool held = duckedAtRelease && !droppedWhileHeld && ups == 0;
                const bool standing = rock->top() == 5040;
                std::printf("held %d ms: %d key downs, %d key ups taken as real and %d marked as repeats before "
                            "the release; ducked throughout: %s; standing after the release: %s\n",
                            kHoldMs, downs, ups, log.repeatUps, held ? "yes" : "no", standing ? "yes" : "no");
                if (downs < 10)
                    std::puts("the server made no key repeats: start it with -ardelay and -arinterval");
                else if (held && standing)
                    status = 0;
                QCoreApplication::exit();
            });
        });
    });
    app.exec();
    return status;
}
