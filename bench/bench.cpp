// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the game's speed and memory figures, each beside its floor measured in the same run.
// Run it on a real X server (or under Xvfb): every time runs to the frame the X server has.
//
//   gamebench           all figures, at 100 % and at 200 % (several minutes)
//   gamebench --quick   fewer launches, and no real-time explosion
//
// What a change does to the pictures on show is checked apart from this, with the art review tool's
// screenshots of two builds compared pixel by pixel (e.g. `compare -metric AE`).
#include "driver.h"
#include "playthrough.h"

#include "app/task_stopper.h"
#include "game/screen_graph.h"
#include "runtime/app.h"
#include "runtime/game.h"
#include "runtime/screen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/socket.h>
#include <xcb/xcb.h>
#include <vector>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kReadingMs = 300; // how long a screen is read before the next one is shown

// --- figures

struct Spread {
    int n = 0;
    double median = 0, p25 = 0, p75 = 0, p95 = 0, worst = 0;
};

double rank(const std::vector<double>& sorted, double q) // nearest rank
{
    const size_t i = size_t(std::ceil(q * double(sorted.size())));
    return sorted[std::clamp<size_t>(i, 1, sorted.size()) - 1];
}

Spread spread(std::vector<double> v)
{
    Spread s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.n = int(v.size());
    s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    s.p25 = rank(v, 0.25);
    s.p75 = rank(v, 0.75);
    s.p95 = rank(v, 0.95);
    s.worst = v.back();
    return s;
}

// "12.345 (11.9–13.0)": the median and the middle half of the runs.
QByteArray mid(const Spread& s, int decimals = 1)
{
    return QStringLiteral("%1 (%2–%3)")
        .arg(s.median, 0, 'f', decimals)
        .arg(s.p25, 0, 'f', decimals)
        .arg(s.p75, 0, 'f', decimals)
        .toUtf8();
}

const char* verdict(bool ok) { return ok ? "ok" : "OVER"; }

long statusKib(const char* field, const QString& pid = QStringLiteral("self"))
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU time of every thread of another process so far, in seconds (the scheduler's own count, in ns).
double processCpuSeconds(qint64 pid)
{
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().split(' ').first().toDouble() / 1e9;
    }
    return total;
}

// --- frames

// Lets events run until the window has painted, then waits until the X server has processed everything
// sent so far (the painted frame among it). On platforms without a server the round trip is a no-op.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget* w) : window_(w) { w->installEventFilter(this); }
    ~FrameWatch() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }
    bool painted() const { return painted_; }

    // Returns false when no paint came within the limit.
    bool wait(int limitMs = 2000)
    {
        QElapsedTimer t;
        t.start();
        while (!painted_ && t.elapsed() < limitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(); // the flush follows the paint within the same update
        QGuiApplication::sync();
        return painted_;
    }

private:
    QPointer<QWidget> window_;
    bool painted_ = false;
};

// The prologue's first line as a bare window would show it: the installed gothic named directly.
void addTextLine(QWidget& w)
{
    auto* l = new QLabel(QStringLiteral("戦いは今に始まったことではない。"), &w);
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(37);
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(104, 72, 529, 65);
}

// --- child processes: each measures one thing about a fresh process.

enum class Subject { Game, Bare, Text };

Subject subjectOf(const QByteArray& s)
{
    return s == "bare" ? Subject::Bare : s == "text" ? Subject::Text : Subject::Game;
}

// Shows the subject's first window; for the game, through the game's own start-up.
struct Shown {
    std::unique_ptr<QWidget> bare;
    std::unique_ptr<game::TaskStopper> game;
    QWidget* window = nullptr;
};

Shown showSubject(QApplication& app, Subject subject)
{
    Shown s;
    if (subject == Subject::Game) {
        rt::setUpApplication(app);
        s.game = std::make_unique<game::TaskStopper>(rt::Game::Options{});
        s.game->start();
        s.window = s.game->runtime().screen(QStringLiteral("Form1"))->window();
    } else {
        s.bare = std::make_unique<QWidget>();
        s.bare->setFixedSize(696, 504);
        if (subject == Subject::Text)
            addTextLine(*s.bare);
        s.bare->show();
        s.window = s.bare.get();
    }
    return s;
}

// Start-up: prints the CPU seconds spent once the first frame is on the X server, and quits.
int childStartup(QApplication& app, Subject subject)
{
    Shown s = showSubject(app, subject);
    FrameWatch watch(s.window);
    watch.wait(10000);
    std::printf("%.6f\n", cpuSeconds());
    std::fflush(stdout);
    return 0;
}

// Idle: shows the first window, says "ready" once it is on the X server, then runs until killed.
int childIdle(QApplication& app, Subject subject)
{
    Shown s = showSubject(app, subject);
    FrameWatch(s.window).wait(10000);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

// Memory: the game plays the winning route through real clicks and keys, every screen painted, then
// goes back to the prologue; the bare window just shows. Prints "<peak KiB> <resident KiB at the end>".
int childRoute(QApplication& app, Subject subject)
{
    if (subject != Subject::Game) {
        Shown s = showSubject(app, subject);
        FrameWatch(s.window).wait(10000);
    } else {
        rt::setUpApplication(app);
        test::Driver d;
        test::Playthrough p{d};
        p.clickThroughScene(); // the prologue
        p.startGame();
        p.enlist(QStringLiteral("ユウキ"), 2);
        p.clickThroughScene();
        p.passExam();
        p.clickThroughScene();
        p.requestEquipment();
        p.clickThroughScene();
        p.winFieldBattle({.kills = 3, .hits = 1});
        p.clickThroughScene();
        p.steerGunfightTarget(15);
        p.clickThroughScene();
        p.winGunfight();
        p.clickThroughScene();
        p.winDuel();
        p.clickThroughScene();
        p.watchExplosion();
        p.clickThroughScene();
        p.clickThroughScene();
        p.watchStaffRoll();
        if (p.screen() != QStringLiteral("endroll"))
            return 1;
        p.arriveAt(QStringLiteral("Form1")); // as a new game would start, without leaving the process
        QThread::msleep(200);
        test::Driver::flush();
    }
    std::printf("%ld %ld\n", statusKib("VmHWM:"), statusKib("VmRSS:"));
    std::fflush(stdout);
    return 0;
}

// --- the parent: runs the children and prints the figures

// A fontconfig set-up that knows only DejaVu, as on a system without any Japanese font.
class DejaVuOnly {
public:
    DejaVuOnly()
    {
        QFile f(dir_.filePath(QStringLiteral("fonts.conf")));
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n  <cachedir>"
                + dir_.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir>\n</fontconfig>\n");
        path_ = f.fileName();
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

struct Child {
    QString mode, subject;
    QString fontconfig; // FONTCONFIG_FILE for the child, or empty
    int scale = 1;      // QT_SCALE_FACTOR for the child: 2 draws every window at twice the density
};

QProcess* startChild(const Child& c)
{
    auto* p = new QProcess;
    p->setProgram(QCoreApplication::applicationFilePath());
    p->setArguments({QStringLiteral("--child"), c.mode, c.subject});
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!c.fontconfig.isEmpty())
        env.insert(QStringLiteral("FONTCONFIG_FILE"), c.fontconfig);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(c.scale));
    p->setProcessEnvironment(env);
    p->start();
    p->waitForStarted();
    return p;
}

QByteArray readLine(QProcess& p, int limitMs)
{
    QElapsedTimer t;
    t.start();
    while (!p.canReadLine() && p.state() != QProcess::NotRunning && t.elapsed() < limitMs)
        p.waitForReadyRead(100);
    return p.canReadLine() ? p.readLine().trimmed() : p.readAll().trimmed();
}

// Runs a child to its one line of output; the wall time from start to that line in *wallMs.
QByteArray runChild(const Child& c, double* wallMs = nullptr, int limitMs = 60000)
{
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QProcess> p(startChild(c));
    const QByteArray line = readLine(*p, limitMs);
    if (wallMs)
        *wallMs = double(t.nsecsElapsed()) / 1e6;
    if (!p->waitForFinished(10000))
        p->kill(), p->waitForFinished();
    return line;
}

struct Subjects {
    QString fontconfig; // the DejaVu-only set-up, for the game with its bundled font
};

void benchStartup(const Subjects& subjects, int launches, int scale)
{
    const std::vector<std::pair<const char*, Child>> kinds = {
        {"bare window", {"startup", "bare", {}, scale}},
        {"bare window, one line in IPAPGothic named directly", {"startup", "text", {}, scale}},
        {"game: the prologue", {"startup", "game", {}, scale}},
        {"game, no Japanese font installed (DejaVu only)", {"startup", "game", subjects.fontconfig, scale}},
    };
    std::vector<std::vector<double>> wall(kinds.size()), cpu(kinds.size());
    for (const auto& k : kinds) // warm the caches (files, fontconfig) before the first measured launch
        runChild(k.second);
    for (int i = 0; i < launches; ++i) { // interleaved, so that the machine's load falls on all alike
        for (size_t k = 0; k < kinds.size(); ++k) {
            double ms = 0;
            const QByteArray out = runChild(kinds[k].second, &ms);
            wall[k].push_back(ms);
            cpu[k].push_back(out.toDouble() * 1000);
        }
    }
    std::printf("\nStart-up to the first frame on the X server at %d00 %%, %d launches each, interleaved\n"
                "(median, with the middle half of the launches in brackets):\n",
                scale, launches);
    std::printf("  %-52s %-24s %-24s\n", "", "wall ms", "CPU ms");
    std::vector<Spread> w, c;
    for (size_t k = 0; k < kinds.size(); ++k) {
        w.push_back(spread(wall[k]));
        c.push_back(spread(cpu[k]));
        std::printf("  %-52s %-24s %-24s\n", kinds[k].first, mid(w[k]).constData(), mid(c[k]).constData());
    }
    const double text = w[1].median, textCpu = c[1].median;
    for (size_t k : {size_t(2), size_t(3)}) {
        const double rw = w[k].median / text, rc = c[k].median / textCpu;
        std::printf("  %s, against the one-line window: wall x%.2f (bound 1.25: %s), CPU x%.2f (bound 1.15: %s)\n",
                    k == 2 ? "game" : "game without a Japanese font", rw, verdict(rw <= 1.25), rc, verdict(rc <= 1.15));
    }
    std::printf("  game against the bare window: wall x%.2f, CPU x%.2f\n", w[2].median / w[0].median,
                c[2].median / c[0].median);
}

void benchIdle(int seconds)
{
    std::printf("\nIdle CPU on the first window, measured from outside over %d s (every thread):\n", seconds);
    for (const char* subject : {"bare", "game"}) {
        std::unique_ptr<QProcess> p(startChild({QStringLiteral("idle"), QString::fromLatin1(subject), {}}));
        if (readLine(*p, 30000) != "ready") {
            std::printf("  %s: never ready\n", subject);
            continue;
        }
        QThread::msleep(500); // let start-up settle
        const double before = processCpuSeconds(p->processId());
        QThread::sleep(seconds);
        const double used = processCpuSeconds(p->processId()) - before;
        p->kill();
        p->waitForFinished();
        std::printf("  %-12s %8.3f ms of CPU = %.3f%% of one core\n", subject[0] == 'b' ? "bare window" : "game",
                    used * 1000, 100 * used / seconds);
    }
}

void benchMemory(const Subjects& subjects, int runs, int scale)
{
    const std::vector<std::pair<const char*, Child>> kinds = {
        {"bare window", {"route", "bare", {}, scale}},
        {"game", {"route", "game", {}, scale}},
        {"game, no Japanese font installed (DejaVu only)", {"route", "game", subjects.fontconfig, scale}},
    };
    std::printf("\nMemory at %d00 %%: peak over the whole winning route, and resident back on the prologue after\n"
                "it, %d runs each (median, with the middle half in brackets), MiB:\n",
                scale, runs);
    std::vector<Spread> peak, after;
    for (const auto& k : kinds) {
        std::vector<double> pk, rs;
        for (int i = 0; i < runs; ++i) {
            const QList<QByteArray> out = runChild(k.second, nullptr, 300000).split(' ');
            if (out.size() != 2)
                continue;
            pk.push_back(out[0].toDouble() / 1024);
            rs.push_back(out[1].toDouble() / 1024);
        }
        peak.push_back(spread(pk));
        after.push_back(spread(rs));
        std::printf("  %-52s peak %-20s after %-20s\n", k.first, mid(peak.back()).constData(),
                    mid(after.back()).constData());
    }
    for (size_t k : {size_t(1), size_t(2)}) {
        const double ratio = peak[k].median / peak[0].median;
        // At 100 % the peak has a bound of its own; at any density, against the bare window's.
        const QByteArray own =
            scale == 1 ? QByteArray("(bound 42: ") + verdict(peak[k].median <= 42) + ") " : QByteArray();
        std::printf("  %s: peak %.1f MiB %s= x%.2f the bare window (bound 1.7: %s), after %.1f MiB\n",
                    k == 1 ? "game" : "game without a Japanese font", peak[k].median, own.constData(), ratio,
                    verdict(ratio <= 1.7), after[k].median);
    }
}

// --- in-process: shows and ticks of every screen, through the real window

void unloadAll(rt::Game& g)
{
    for (rt::Screen* s : g.loadedScreens())
        g.unload(*s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

rt::Screen* current(rt::Game& g)
{
    const auto loaded = g.loadedScreens();
    return loaded.size() == 1 ? loaded.front() : nullptr;
}

// The X server's process, found from the other end of the connection (local connections only), or 0.
qint64 xServerPid()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return 0;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(xcb_get_file_descriptor(x11->connection()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return 0;
    return peer.pid;
}

// What one show or tick costs: its wall time, and the CPU time that this process and the X server spent on
// it. On a machine shared with other work the wall time also holds the waits for a core; the CPU time does
// not, and is what the same work takes on a machine of its own.
class Cost {
public:
    Cost() : cpu_(cpuMs()) { wall_.start(); }
    void stop(std::vector<double>& wall, std::vector<double>& cpu)
    {
        wall.push_back(double(wall_.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuMs() - cpu_);
    }

private:
    static double cpuMs()
    {
        static const qint64 server = xServerPid();
        timespec own{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
        return double(own.tv_sec) * 1e3 + double(own.tv_nsec) / 1e6 + (server ? processCpuSeconds(server) * 1e3 : 0);
    }
    double cpu_;
    QElapsedTimer wall_;
};

// The figures of one show or tick, as a child prints them for the parent: a row per screen and timer.
struct Row {
    QString screen, what;
    Spread wall, cpu;
};

void printForParent(const QString& screen, const QString& what, const std::vector<double>& wall,
                    const std::vector<double>& cpu)
{
    const Spread w = spread(wall), c = spread(cpu);
    std::printf("row %s %s %.3f %.3f %.3f %.3f %.3f\n", qPrintable(screen), qPrintable(what), w.median, w.p95, w.worst,
                c.median, c.p95);
    std::fflush(stdout);
}

// The screen that first leads to this one in the order of play, or none for the first.
rt::Screen* predecessor(rt::Game& g, const rt::Screen& s)
{
    for (const game::Ways& w : game::kWays)
        for (game::ScreenId next : w.next())
            if (QLatin1String(game::screenEntry(next).name) == s.name())
                return g.screen(QString::fromLatin1(game::screenEntry(w.from).name));
    return nullptr;
}

// Lets the event loop run for a while, as while the player reads a screen: the runtime prepares the
// pictures of the screens that can come next meanwhile.
void read(int ms)
{
    QElapsedTimer reading;
    reading.start();
    while (reading.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A screen change as play makes it: the screen before it shown and read for a moment, then this one
// shown (built, its load handler run, its first frame on the X server).
void change(rt::Game& g, rt::Screen& s, std::vector<double>& wall, std::vector<double>& cpu)
{
    unloadAll(g);
    if (rt::Screen* before = predecessor(g, s)) {
        g.show(*before);
        if (before->window())
            FrameWatch(before->window()).wait();
    }
    read(kReadingMs);
    Cost cost;
    g.show(s);
    if (s.window())
        FrameWatch(s.window()).wait();
    cost.stop(wall, cpu);
}

// --screen <id>: shows and ticks of that screen only, e.g. to profile it.
QString onlyScreen;
bool skipped(const rt::Screen& s) { return !onlyScreen.isEmpty() && s.name() != onlyScreen; }

void benchShows(rt::Game& g, int shows)
{
    std::vector<double> floorWall, floorCpu;
    for (int i = 0; i < shows; ++i) {
        Cost cost;
        auto w = std::make_unique<QWidget>();
        w->setFixedSize(640, 480);
        w->show();
        FrameWatch(w.get()).wait();
        cost.stop(floorWall, floorCpu);
    }
    printForParent(QStringLiteral("(empty)"), QStringLiteral("window"), floorWall, floorCpu);
    for (rt::Screen* s : g.screens()) {
        if (skipped(*s))
            continue;
        std::vector<double> wall, cpu;
        for (int i = 0; i < shows; ++i)
            change(g, *s, wall, cpu);
        printForParent(s->name(), QStringLiteral("show"), wall, cpu);
    }
    unloadAll(g);
}

// One tick: the handler and the frame it paints through the window on the X server. A tick that leads to
// another screen includes that screen's show.
void benchTicks(rt::Game& g, int ticks)
{
    for (rt::Screen* s : g.screens()) {
        if (skipped(*s))
            continue;
        unloadAll(g);
        g.show(*s);
        if (!s->loaded() || s->timers().empty())
            continue;
        FrameWatch(s->window()).wait();
        QStringList names;
        for (const auto& t : s->timers())
            names << t->name();
        for (const QString& name : names) {
            std::vector<double> wall, cpu, unused;
            for (int i = 0; i < ticks; ++i) {
                if (!s->loaded()) {
                    unloadAll(g);
                    g.show(*s);
                    FrameWatch(s->window()).wait();
                }
                rt::Timer* t = s->findTimer(name);
                if (!t)
                    break;
                t->setEnabled(true);
                Cost cost;
                t->fire();
                rt::Screen* now = current(g);
                if (now && now != s && now->window())
                    FrameWatch(now->window()).wait(); // the tick went on to another screen
                else {
                    QCoreApplication::processEvents();
                    QGuiApplication::sync();
                }
                cost.stop(wall, cpu);
            }
            if (!wall.empty())
                printForParent(s->name(), name, wall, cpu);
        }
    }
    unloadAll(g);
}

// Shows and ticks in a child at the given density; its rows, in order.
std::vector<Row> runInProcess(int scale, bool quick)
{
    QStringList args{QStringLiteral("--child"), QStringLiteral("inprocess"),
                     quick ? QStringLiteral("quick") : QStringLiteral("full")};
    if (!onlyScreen.isEmpty())
        args << onlyScreen;
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(args);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    p.setProcessEnvironment(env);
    p.start();
    p.waitForFinished(-1);
    std::vector<Row> rows;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 8 || f[0] != "row")
            continue;
        Row r{QString::fromUtf8(f[1]), QString::fromUtf8(f[2]), {}, {}};
        r.wall.median = f[3].toDouble(), r.wall.p95 = f[4].toDouble(), r.wall.worst = f[5].toDouble();
        r.cpu.median = f[6].toDouble(), r.cpu.p95 = f[7].toDouble();
        rows.push_back(r);
    }
    return rows;
}

bool withinFrame(const Spread& s) { return s.median < kFrameMs && s.p95 < kFrameMs; }

// The rows of both densities side by side; returns the rows over a frame in wall time, at either density.
void printSideBySide(const char* heading, const std::vector<Row>& once, const std::vector<Row>& twice)
{
    std::printf("\n%s\n  %-10s %-8s %-44s %-44s\n", heading, "", "", "at 100 %: wall median / p95 (CPU median / p95)",
                "at 200 %");
    int over[2] = {0, 0}, overCpu[2] = {0, 0};
    for (const Row& r : once) {
        const auto other = std::find_if(twice.begin(), twice.end(),
                                        [&](const Row& t) { return t.screen == r.screen && t.what == r.what; });
        QByteArray cells[2];
        for (int k = 0; k < 2; ++k) {
            const Row* row = k == 0 ? &r : other != twice.end() ? &*other : nullptr;
            if (!row)
                continue;
            cells[k] = QStringLiteral("%1 / %2 (%3 / %4) %5")
                           .arg(row->wall.median, 6, 'f', 2)
                           .arg(row->wall.p95, 6, 'f', 2)
                           .arg(row->cpu.median, 5, 'f', 2)
                           .arg(row->cpu.p95, 5, 'f', 2)
                           .arg(QLatin1String(verdict(withinFrame(row->wall))))
                           .toUtf8();
            if (r.screen != QStringLiteral("(empty)")) {
                over[k] += withinFrame(row->wall) ? 0 : 1;
                overCpu[k] += withinFrame(row->cpu) ? 0 : 1;
            }
        }
        std::printf("  %-10s %-8s %-44s %-44s\n", qPrintable(r.screen), qPrintable(r.what), cells[0].constData(),
                    cells[1].constData());
    }
    std::printf("  over a 60 Hz frame (%.1f ms) at the median or p95: at 100 %% %d in wall time, %d in CPU time; "
                "at 200 %% %d in wall time, %d in CPU time\n",
                kFrameMs, over[0], overCpu[0], over[1], overCpu[1]);
}

void benchTimerAccuracy()
{
    game::TaskStopper whole({});
    rt::Game& g = whole.runtime();
    rt::Screen* boom = g.screen(QStringLiteral("boom"));
    rt::Screen* ending = g.screen(QStringLiteral("ending"));
    QElapsedTimer t;
    t.start();
    g.show(*boom);
    std::vector<qint64> at;
    for (QTimer* timer : boom->window()->findChildren<QTimer*>())
        QObject::connect(timer, &QTimer::timeout, [&] { at.push_back(t.nsecsElapsed()); });
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ending->loaded() || t.elapsed() > 30000)
            loop.quit();
    });
    poll.start(2);
    loop.exec();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (!ending->loaded() || at.size() < 2) {
        std::printf("\n  the explosion did not reach the assessment within 30 s\n");
        return;
    }
    std::vector<double> gaps;
    for (size_t i = 1; i < at.size(); ++i)
        gaps.push_back(double(at[i] - at[i - 1]) / 1e6);
    const Spread s = spread(gaps);
    const double planned = 100.0 * double(at.size());
    std::printf("\nThe explosion's 100 ms timer in real time, %zu ticks:\n", at.size());
    std::printf("  tick to tick: median %.3f ms, p95 %.3f ms, worst %.3f ms, best %.3f ms\n", s.median, s.p95, s.worst,
                *std::min_element(gaps.begin(), gaps.end()));
    std::printf("  from the show to the assessment: %.1f ms for %.0f ms of ticks, drift %.3f%%\n", ms, planned,
                100 * (ms - planned) / planned);
    unloadAll(g);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 4 && args[1] == QStringLiteral("--child")) {
        if (args[2] == QStringLiteral("inprocess")) {
            if (args.size() > 4)
                onlyScreen = args[4];
            const bool quick = args[3] == QStringLiteral("quick");
            rt::setUpApplication(app);
            // The stages' timers fire when the benchmark says, but the pictures are prepared as in play.
            game::TaskStopper whole(rt::Game::Options{.virtualTime = true, .prepareAfterMs = 100});
            benchShows(whole.runtime(), quick ? 5 : 21); // p95 of 21: the second worst
            benchTicks(whole.runtime(), quick ? 60 : 200);
            return 0;
        }
        const Subject subject = subjectOf(args[3].toLatin1());
        if (args[2] == QStringLiteral("startup"))
            return childStartup(app, subject);
        if (args[2] == QStringLiteral("idle"))
            return childIdle(app, subject);
        return childRoute(app, subject);
    }
    const bool quick = args.contains(QStringLiteral("--quick"));
    // --in-process skips the launches (start-up, idle, memory) to time shows and ticks alone.
    const bool inProcessOnly = args.contains(QStringLiteral("--in-process"));
    if (const qsizetype i = args.indexOf(QStringLiteral("--screen")); i > 0 && i + 1 < args.size())
        onlyScreen = args[i + 1];

    std::printf("Platform: %s%s\n", qPrintable(QGuiApplication::platformName()),
                QGuiApplication::platformName() == QStringLiteral("xcb") ? "" : " (no X server: frames are not sent)");
    if (!inProcessOnly) {
        DejaVuOnly dejavu;
        const Subjects subjects{dejavu.path()};
        for (int scale : {1, 2})
            benchStartup(subjects, quick ? 7 : 21, scale);
        benchIdle(quick ? 2 : 5);
        for (int scale : {1, 2})
            benchMemory(subjects, quick ? 1 : 3, scale);
    }

    const std::vector<Row> once = runInProcess(1, quick), twice = runInProcess(2, quick);
    const auto shows = [](const Row& r) {
        return r.what == QStringLiteral("show") || r.what == QStringLiteral("window");
    };
    std::vector<Row> showsOnce, showsTwice, ticksOnce, ticksTwice;
    for (const Row& r : once)
        (shows(r) ? showsOnce : ticksOnce).push_back(r);
    for (const Row& r : twice)
        (shows(r) ? showsTwice : ticksTwice).push_back(r);
    printSideBySide(qPrintable(QStringLiteral("Screen change, as play makes one: the screen before it shown and read "
                                              "for %1 ms, then this one built, its load handler run and its first "
                                              "frame on the X server (%2 changes each; \"(empty)\": a bare window "
                                              "put up):")
                                   .arg(kReadingMs)
                                   .arg(quick ? 5 : 21)),
                    showsOnce, showsTwice);
    printSideBySide(qPrintable(QStringLiteral("One tick (handler, then its frame painted through the window onto the "
                                              "X server), %1 ticks of every timer of every screen:")
                                   .arg(quick ? 60 : 200)),
                    ticksOnce, ticksTwice);
    if (!quick && !inProcessOnly) {
        rt::setUpApplication(app);
        benchTimerAccuracy();
    }
    return 0;
}
