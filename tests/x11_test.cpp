// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a real X server, as a desktop runs it, where the server's own ways can break it: another
// client destroying its windows, the program started with its standard streams closed or with little
// memory. Some cases run the program itself, some the game in this process (on the xcb platform). Run each
// case under xvfb-run, e.g.
//   xvfb-run -a x11_test --gtest_filter=X11.AWindowDestroyedElsewhereEndsTheGame
// Windows are destroyed and clicked through xdotool, as another client would. Exit status 77 where there is
// no X server or no xdotool.
#include "app/task_stopper.h"
#include "runtime/app.h"
#include "runtime/controls.h"
#include "runtime/screen.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool xdotool(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

// Destroys the window from another client's connection, as `xdotool windowclose` does.
void destroyElsewhere(WId window) { ASSERT_TRUE(xdotool({"windowclose", QString::number(window)})); }

// The game's top-level windows that are on screen.
std::vector<QWidget*> shownWindows()
{
    std::vector<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.push_back(w);
    return shown;
}

// The program itself, started on this X server.
class Program {
public:
    // What the child does before the program starts: closing descriptors, limiting memory.
    explicit Program(std::function<void()> inChild = {}, QStringList unset = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (const QString& name : unset)
            env.remove(name);
        p_.setProcessEnvironment(env);
        p_.setChildProcessModifier([inChild] {
            const rlimit noCore{0, 0}; // a crash under little memory leaves no core file behind
            setrlimit(RLIMIT_CORE, &noCore);
            if (inChild)
                inChild();
        });
        p_.start(QStringLiteral(GAME_PROGRAM), {});
        p_.waitForStarted();
    }
    ~Program()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished();
        }
    }

    // Its window on screen, once one shows within the time; 0 if none does, or the program ends first.
    WId windowShown(int withinMs)
    {
        QProcess search;
        QElapsedTimer t;
        t.start();
        for (;;) {
            search.start(QStringLiteral("xdotool"),
                         {"search", "--onlyvisible", "--pid", QString::number(p_.processId()), "--name", "^Form"});
            search.waitForFinished();
            const QByteArray found = search.readAllStandardOutput().trimmed();
            if (!found.isEmpty())
                return WId(found.split('\n').first().toULongLong());
            if (p_.waitForFinished(200) || t.elapsed() > withinMs)
                return 0;
        }
    }
    // Whether it ended by itself within the time (exited or crashed).
    bool ended(int withinMs) { return p_.state() == QProcess::NotRunning || p_.waitForFinished(withinMs); }
    bool crashed() const { return p_.exitStatus() == QProcess::CrashExit; }
    int status() const { return p_.exitCode(); }
    QString errors() { return QString::fromLocal8Bit(p_.readAllStandardError()); }

private:
    QProcess p_;
};

// The game in this process, on the X server, with the desktop's own prompt.
struct InProcess {
    bool ended = false;
    game::TaskStopper game{{.onEnded = [this] { ended = true; }}};

    rt::Screen& show(const char* screen)
    {
        rt::Screen& s = *game.runtime().screen(QString::fromLatin1(screen));
        game.runtime().show(s);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(s.window()->window())) << screen;
        return s;
    }
};

// Started with standard streams closed, and without XDG_RUNTIME_DIR so that Qt warns as it starts, the game
// shows its window all the same (the X connection once took descriptor 2, and the warning went into it).
TEST(X11, WithStandardStreamsClosedTheGameStillShowsItsWindow)
{
    const struct {
        const char* closed;
        std::vector<int> descriptors;
    } cases[] = {
        {"standard error", {STDERR_FILENO}},
        {"all three", {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}},
        {"standard input and output", {STDIN_FILENO, STDOUT_FILENO}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closed);
        const std::vector<int> descriptors = c.descriptors;
        Program program(
            [descriptors] {
                for (int fd : descriptors)
                    ::close(fd);
            },
            {"XDG_RUNTIME_DIR"});
        const WId window = program.windowShown(15000);
        ASSERT_NE(window, 0u) << "no window came";
        destroyElsewhere(window);
        ASSERT_TRUE(program.ended(10000));
        EXPECT_FALSE(program.crashed());
        EXPECT_EQ(program.status(), 0);
    }
}

// Under a limit on its address space (ulimit -v), Qt may not be able to start the threads it waits for (its
// drawing threads, the D-Bus connection's). Up a ladder of limits that straddles that point, the game either
// ends by itself, never with status 0 (where with status 1, its own message comes last), or plays and ends
// when its window is closed: it never waits for ever.
TEST(X11, WithLittleMemoryTheGameEndsOrPlaysButNeverHangs)
{
    int endedSayingWhy = 0, played = 0;
    for (int megabytes = 110; megabytes <= 260; megabytes += 15) {
        SCOPED_TRACE(std::to_string(megabytes) + " MB");
        const rlim_t bytes = rlim_t(megabytes) << 20;
        Program program([bytes] {
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_AS, &limit);
        });
        const WId window = program.windowShown(20000);
        if (!window) {
            ASSERT_TRUE(program.ended(0)) << "no window, and still running";
            const QString errors = program.errors();
            EXPECT_TRUE(program.crashed() || program.status() != 0) << errors.toStdString();
            if (!program.crashed() && program.status() == 1) { // the last line says why
                EXPECT_TRUE(errors.trimmed().section('\n', -1).startsWith("taskstopper: ")) << errors.toStdString();
                ++endedSayingWhy;
            }
            continue;
        }
        destroyElsewhere(window);
        ASSERT_TRUE(program.ended(10000)) << "its window closed, and still running";
        played += !program.crashed() && program.status() == 0;
    }
    EXPECT_GT(endedSayingWhy, 0) << "the ladder no longer reaches the limits where threads cannot start";
    EXPECT_GT(played, 0) << "the ladder no longer reaches the limits where the game plays";
}

TEST(X11, AWindowDestroyedElsewhereEndsTheGame)
{
    Program program;
    const WId window = program.windowShown(20000);
    ASSERT_NE(window, 0u) << program.errors().toStdString();
    destroyElsewhere(window);
    ASSERT_TRUE(program.ended(10000)) << "still running with no window";
    EXPECT_FALSE(program.crashed());
    EXPECT_EQ(program.status(), 0);
    EXPECT_FALSE(program.errors().contains("XCB error")) << "the server's errors about the window that is gone";
}

// On any screen, a window destroyed ends the game as its close box would: no later screen brings one back.
TEST(X11, AWindowDestroyedElsewhereEndsTheGameOnAnyScreen)
{
    const struct {
        const char* screen;
        const char* what;
    } cases[] = {
        {"Form1", "the prologue"},
        {"boom", "the explosion, which goes on by itself"},
        {"Form3", "the application"},
        {"game2", "the field battle, with its timers running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InProcess play;
        rt::Screen& s = play.show(c.screen);
        destroyElsewhere(s.window()->window()->winId());
        EXPECT_TRUE(QTest::qWaitFor([&] { return play.ended; }, 3000)) << "the game goes on";
        QTest::qWait(1500); // longer than the explosion's timers
        EXPECT_TRUE(shownWindows().empty()) << "a window came back";
    }
}

// The name prompt destroyed is cancelled, and the application form takes clicks again.
TEST(X11, APromptDestroyedElsewhereIsCancelledAndTheFormTakesInputAgain)
{
    InProcess play;
    rt::Screen& form = play.show("Form3");
    bool destroyed = false, stuck = false, promptEnded = false;
    QTimer::singleShot(0, [&] {
        // Both fire inside the prompt's own event loop.
        QTimer::singleShot(500, [&] {
            if (QWidget* prompt = QApplication::activeModalWidget()) {
                destroyElsewhere(prompt->winId());
                destroyed = true;
            }
        });
        QTimer::singleShot(5000, [&] {
            if (auto* prompt = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                stuck = true;
                prompt->reject();
            }
        });
        static_cast<QPushButton*>(form.control(QStringLiteral("Command1"))->widget())->click(); // 記入
        promptEnded = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return promptEnded; }, 10000));
    ASSERT_TRUE(destroyed) << "the prompt never showed";
    EXPECT_FALSE(stuck) << "the prompt was still open";
    EXPECT_FALSE(play.ended);
    EXPECT_EQ(form.control(QStringLiteral("Label6"))->widget()->property("text").toString(), "");

    // A real click on 記入 of the face row, through the server.
    QWidget* faceButton = form.control(QStringLiteral("Command3"))->widget();
    const QPoint at = faceButton->mapTo(faceButton->window(), faceButton->rect().center());
    const QString window = QString::number(faceButton->window()->winId());
    QTest::qWait(200);
    ASSERT_TRUE(xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y())}));
    ASSERT_TRUE(xdotool({"click", "1"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.control(QStringLiteral("Label4"))->visible(); }, 3000))
        << "the form takes no input";
}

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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
