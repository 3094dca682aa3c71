// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the game's speed and memory figures, each next to its floor measured in the same run.
//
//   gamebench            all figures (about half a minute: the timer check runs 18.5 s of real time)
//   gamebench --quick    everything but the real-time timer check
#include "app/task_stopper.h"
#include "runtime/app.h"
#include "runtime/game.h"
#include "runtime/screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

long peakKib()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Reports on stdout when the watched window has painted for the first time, then quits.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] {
                std::printf("painted\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool done_ = false;
};

// --- child processes: each measures one thing about a fresh process

// The bare window is empty; the text window shows the prologue's first line in the same font, which
// tells what the text alone costs (font set-up and glyph rendering).
int childStartup(bool bare, bool text = false)
{
    int argc = 1;
    char arg0[] = "gamebench";
    char* argv[] = {arg0, nullptr};
    QApplication app(argc, argv);
    FirstPaint watch;
    if (bare) {
        QWidget w;
        w.setFixedSize(696, 504);
        w.installEventFilter(&watch);
        if (text) {
            QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
            auto* l = new QLabel(QStringLiteral("戦いは今に始まったことではない。"), &w);
            QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
            f.setPixelSize(37);
            f.setBold(true);
            l->setFont(f);
            l->setGeometry(104, 72, 529, 65);
        }
        w.show();
        return app.exec();
    }
    rt::setUpApplication(app);
    game::TaskStopper whole({});
    whole.start();
    whole.runtime().screen(QStringLiteral("Form1"))->window()->installEventFilter(&watch);
    return app.exec();
}

// Idle CPU over two seconds on a screen without timers, and the peak memory of a whole pass over every
// screen; prints "<cpu seconds> <peak KiB>".
int childIdleAndMemory(bool bare)
{
    int argc = 1;
    char arg0[] = "gamebench";
    char* argv[] = {arg0, nullptr};
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> w;
    std::unique_ptr<game::TaskStopper> whole;
    rt::Game* game = nullptr;
    if (bare) {
        w = std::make_unique<QWidget>();
        w->setFixedSize(696, 504);
        w->show();
    } else {
        rt::setUpApplication(app);
        whole = std::make_unique<game::TaskStopper>(rt::Game::Options{.virtualTime = true});
        game = &whole->runtime();
        // Every screen once, pictures decoded and painted, as a full run would.
        for (rt::Screen* s : game->screens()) {
            for (rt::Screen* l : game->loadedScreens())
                game->unload(*l);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // as the event loop would
            game->show(*s);
            s->window()->repaint();
            QCoreApplication::processEvents();
        }
        for (rt::Screen* l : game->loadedScreens())
            game->unload(*l);
        whole->start();
    }
    QCoreApplication::processEvents();
    QTimer::singleShot(300, [] {
        const double before = cpuSeconds();
        QTimer::singleShot(2000, [before] {
            std::printf("%.4f %ld\n", cpuSeconds() - before, peakKib());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    return app.exec();
}

QByteArray runChild(const QString& mode, double* wallMs = nullptr)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({QStringLiteral("--child"), mode});
    QElapsedTimer t;
    t.start();
    p.start();
    p.waitForStarted();
    QByteArray out;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
        p.waitForReadyRead(5000);
        out += p.readAllStandardOutput();
        if (out.contains('\n'))
            break;
    }
    if (wallMs)
        *wallMs = t.nsecsElapsed() / 1e6;
    p.waitForFinished(10000);
    return out.trimmed();
}

void row(const char* what, double value, double floor, const char* unit)
{
    std::printf("  %-44s %9.3f %-3s floor %9.3f %-3s ratio %6.2f\n", what, value, unit, floor, unit,
                floor > 0 ? value / floor : 0.0);
}

// --- in-process measurements

void unloadAll(rt::Game& g)
{
    for (rt::Screen* s : g.loadedScreens())
        g.unload(*s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double showMs(rt::Game& g, rt::Screen& s)
{
    unloadAll(g);
    QElapsedTimer t;
    t.start();
    g.show(s);
    if (s.window())
        s.window()->repaint();
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

void benchShows(rt::Game& g)
{
    std::printf("\nScreen show (build, load handler, first paint; first show decodes the pictures):\n");
    // Floor: an empty window of the same size shown and painted.
    std::vector<double> floors;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        auto* w = new QWidget;
        w->setFixedSize(640, 480);
        w->show();
        w->repaint();
        QCoreApplication::processEvents();
        floors.push_back(t.nsecsElapsed() / 1e6);
        delete w;
    }
    const double floor = median(floors);
    double slowest = 0;
    QString slowestName;
    for (rt::Screen* s : g.screens()) {
        const double cold = showMs(g, *s);
        std::vector<double> warm;
        for (int i = 0; i < 10; ++i)
            warm.push_back(showMs(g, *s));
        std::printf("  %-10s first %7.3f ms  again %7.3f ms  (empty window %6.3f ms)\n", qPrintable(s->name()),
                    cold, median(warm), floor);
        if (cold > slowest)
            slowest = cold, slowestName = s->name();
    }
    std::printf("  slowest: %s, %.3f ms = %.1f%% of a 60 Hz frame\n", qPrintable(slowestName), slowest,
                100 * slowest / kFrameMs);
    unloadAll(g);
}

void benchTicks(rt::Game& g)
{
    std::printf("\nOne tick (handler and a paint of the whole window), every timer of every screen, 200 ticks each:\n");
    for (rt::Screen* s : g.screens()) {
        unloadAll(g);
        g.show(*s);
        if (!s->loaded() || s->timers().empty())
            continue;
        QStringList names;
        for (const auto& t : s->timers())
            names << t->name();
        for (const QString& name : names) {
            std::vector<double> costs;
            for (int i = 0; i < 200; ++i) {
                if (!s->loaded()) {
                    unloadAll(g);
                    g.show(*s);
                }
                rt::Timer* t = s->findTimer(name);
                if (!t)
                    break;
                t->setEnabled(true);
                QElapsedTimer e;
                e.start();
                t->fire();
                if (s->loaded() && s->window())
                    s->window()->grab(); // paints the whole window, an upper bound for the tick's repaint
                costs.push_back(e.nsecsElapsed() / 1e6);
            }
            if (costs.empty())
                continue;
            const double worst = *std::max_element(costs.begin(), costs.end());
            std::printf("  %-10s %-8s median %7.3f ms  worst %7.3f ms  (%.1f%% of a frame)\n", qPrintable(s->name()),
                        qPrintable(name), median(costs), worst, 100 * worst / kFrameMs);
        }
    }
    unloadAll(g);
}

void benchTimerAccuracy()
{
    std::printf("\nTimer accuracy: the explosion's 185 ticks of 100 ms in real time:\n");
    game::TaskStopper whole({});
    rt::Game& g = whole.runtime();
    rt::Screen* boom = g.screen(QStringLiteral("boom"));
    rt::Screen* ending = g.screen(QStringLiteral("ending"));
    if (!boom || !ending)
        return;
    QElapsedTimer t;
    t.start();
    g.show(*boom);
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ending->loaded() || t.elapsed() > 30000)
            loop.quit();
    });
    poll.start(2);
    loop.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    if (!ending->loaded()) {
        std::printf("  the explosion did not reach the assessment within 30 s\n");
        return;
    }
    row("185 ticks", ms, 18500, "ms");
    std::printf("  drift %.3f%%\n", 100 * (ms - 18500) / 18500);
    unloadAll(g);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode = argv[2];
        if (mode.startsWith("startup-"))
            return childStartup(mode != "startup-game", mode == "startup-text");
        return childIdleAndMemory(mode == "idle-bare");
    }
    const bool quick = argc > 1 && QByteArray(argv[1]) == "--quick";

    QApplication app(argc, argv);
    std::printf("Platform: %s\n", qPrintable(QGuiApplication::platformName()));

    std::printf("\nStart-up to the first painted window (median of 11 launches):\n");
    std::vector<double> game, bare, text;
    for (int i = 0; i < 11; ++i) {
        double ms = 0;
        runChild(QStringLiteral("startup-game"), &ms);
        game.push_back(ms);
        runChild(QStringLiteral("startup-bare"), &ms);
        bare.push_back(ms);
        runChild(QStringLiteral("startup-text"), &ms);
        text.push_back(ms);
    }
    row("prologue window vs bare Qt window", median(game), median(bare), "ms");
    row("prologue window vs bare window with one line", median(game), median(text), "ms");

    std::printf("\nIdle CPU over 2 s on the prologue, and peak memory after showing every screen:\n");
    const QList<QByteArray> g = runChild(QStringLiteral("idle-game")).split(' ');
    const QList<QByteArray> b = runChild(QStringLiteral("idle-bare")).split(' ');
    if (g.size() == 2 && b.size() == 2) {
        row("idle CPU seconds", g[0].toDouble(), b[0].toDouble(), "s");
        row("peak memory", g[1].toDouble() / 1024, b[1].toDouble() / 1024, "MiB");
    }

    rt::setUpApplication(app);
    {
        game::TaskStopper whole(rt::Game::Options{.virtualTime = true});
        benchShows(whole.runtime());
        benchTicks(whole.runtime());
    }
    if (!quick)
        benchTimerAccuracy();
    return 0;
}
