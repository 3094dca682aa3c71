// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Review tool for the artwork, not a test: plays to every screen with a seven-character name and saves a
// PNG of each distinct picture state (scene steps only where the pictures on show change), so every
// picture can be looked at where the game shows it.
//
//   cmake --build build --target art_review && build/tests/art_review [out-folder] [ja|en]   (default /tmp/screens, ja)
//   QT_SCALE_FACTOR=2 build/tests/art_review /tmp/screens2x
#include "driver.h"
#include "playthrough.h"
#include "runtime/app.h"
#include "runtime/language.h"
#include "runtime/platform.h"

#include <QApplication>
#include <QDir>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <exception>

namespace {

// The offscreen platform cannot raise windows; it says so on every screen change.
QtMessageHandler previous = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support raise()")))
        previous(type, context, message);
}

class Shots {
public:
    Shots(test::Driver& driver, test::Playthrough& play, QString dir) : d(driver), p(play), dir_(std::move(dir)) {}

    void save(const QString& what)
    {
        const QString file = QStringLiteral("%1/%2-%3.png").arg(dir_).arg(++count_, 3, 10, QLatin1Char('0')).arg(what);
        if (!d.screenshot(file))
            std::fprintf(stderr, "screenshots: could not write %s\n", qPrintable(file));
        else
            std::printf("%s\n", qPrintable(file));
    }

    // The pictures a player sees: visible images that reach into the client area, with their place.
    QString pictureState()
    {
        rt::Screen& s = d.current();
        const rt::Screen::Form f = s.form();
        const QRect client(0, 0, f.width, f.height);
        QStringList parts;
        for (const auto& c : s.controls()) {
            auto* img = dynamic_cast<rt::Image*>(c.get());
            if (!img || !img->visible() || img->picture().isNull())
                continue;
            if (!client.intersects(QRect(img->left(), img->top(), img->width(), img->height())))
                continue;
            parts
                << QStringLiteral("%1:%2@%3,%4").arg(img->name(), img->picture().name).arg(img->left()).arg(img->top());
        }
        return parts.join(QLatin1Char(' '));
    }

    void saveWidget(QWidget* w, const QString& what)
    {
        const QString file = QStringLiteral("%1/%2-%3.png").arg(dir_).arg(++count_, 3, 10, QLatin1Char('0')).arg(what);
        if (!w->grab().save(file))
            std::fprintf(stderr, "screenshots: could not write %s\n", qPrintable(file));
        else
            std::printf("%s\n", qPrintable(file));
    }

    // Clicks through a scene, saving its opening and every step that changes the pictures on show.
    void scene(const QString& name)
    {
        p.arriveAt(name);
        save(name + QStringLiteral("-open"));
        QString last = pictureState();
        const QString ok =
            d.control(QStringLiteral("Command1")) ? QStringLiteral("Command1") : QStringLiteral("command1");
        for (int clicks = 1; clicks < 100; ++clicks) {
            p.click(ok);
            if (p.screen() != name)
                return;
            const QString now = pictureState();
            if (now != last)
                save(QStringLiteral("%1-click%2").arg(name).arg(clicks));
            last = now;
        }
    }

    test::Driver& d;
    test::Playthrough& p;

private:
    QString dir_;
    int count_ = 0;
};

// The desktop's name prompt, as the player sees it: empty, then with a name typed.
void prompt(Shots& s)
{
    QTimer::singleShot(0, [&s] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        s.saveWidget(dialog, QStringLiteral("prompt"));
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Kentaro")); // QTest types ASCII alone
        s.saveWidget(dialog, QStringLiteral("prompt-typed"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    rt::DesktopPlatform desktop;
    desktop.prompt(nullptr, QCoreApplication::translate("EnlistmentApplication", "名前を入力してください"),
                   QCoreApplication::translate("EnlistmentApplication", "名前入力"), 7);
}

void run(Shots& s)
{
    test::Driver& d = s.d;
    test::Playthrough& p = s.p;

    p.arriveAt(QStringLiteral("Form1"));
    for (int i = 0; i < 4; ++i)
        p.click(QStringLiteral("Command1"));
    s.save(QStringLiteral("Form1"));

    p.arriveAt(QStringLiteral("start"));
    s.save(QStringLiteral("start"));
    p.startGame();
    prompt(s);
    // A name of seven characters in the edition's script.
    d.platform().answers.push_back(rt::currentLanguage() == rt::Language::English ? QStringLiteral("Maxwell")
                                                                                  : QStringLiteral("長谷川健太郎丸"));
    p.click(QStringLiteral("Command1"));
    p.click(QStringLiteral("Command3"));
    s.save(QStringLiteral("Form3-faces"));
    p.click(QStringLiteral("Image3"));
    s.save(QStringLiteral("Form3-picked"));
    p.click(QStringLiteral("Command4"));

    s.scene(QStringLiteral("talk"));
    s.save(QStringLiteral("game"));
    p.click(QStringLiteral("Command1"));
    p.wait(2500);
    s.save(QStringLiteral("game-running"));

    for (const char* name : {"talk2", "gaov2"})
        s.scene(QString::fromLatin1(name));
    // The equipment request: empty, each list open, both open, and filled in.
    p.arriveAt(QStringLiteral("Form7"));
    s.save(QStringLiteral("Form7"));
    p.click(QStringLiteral("Command1"));
    s.save(QStringLiteral("Form7-clothes"));
    p.click(QStringLiteral("Command2"));
    s.save(QStringLiteral("Form7-lists"));
    p.click(QStringLiteral("Label4"));
    p.click(QStringLiteral("Label10"));
    s.save(QStringLiteral("Form7-filled"));
    s.scene(QStringLiteral("talk3"));

    p.arriveAt(QStringLiteral("game2"));
    s.save(QStringLiteral("game2-briefing"));
    p.loseFieldBattle(1); // ends on the game over
    p.arriveAt(QStringLiteral("game2"));
    while (d.visible(QStringLiteral("Command1")))
        p.click(QStringLiteral("Command1"));
    p.click(QStringLiteral("Label5"));
    p.waitUntil([&] { return s.pictureState().contains(QStringLiteral("enemy")); }, 20000, 100, "an enemy");
    s.save(QStringLiteral("game2-firing"));
    p.wait(300);
    s.save(QStringLiteral("game2-battle"));
    // The gun under the next enemy's bullet, to see it flash as it is hit.
    p.waitUntil([&] { return !s.pictureState().contains(QStringLiteral("enemy")); }, 20000, 100, "the enemy gone");
    p.waitUntil([&] { return s.pictureState().contains(QStringLiteral("enemy")); }, 20000, 100, "the next enemy");
    int lane = 0;
    while (!d.visible(QStringLiteral("enemy"), lane))
        ++lane;
    const int hp = d.caption(QStringLiteral("hp")).toInt();
    const int aim = d.image(QStringLiteral("enemy"), lane)->left() - 200; // the bullet within the gun's width
    while (d.image(QStringLiteral("i"))->left() > aim)
        p.key(Qt::Key_Left);
    while (d.image(QStringLiteral("i"))->left() < aim)
        p.key(Qt::Key_Right);
    p.waitUntil([&] { return d.caption(QStringLiteral("hp")).toInt() < hp; }, 5000, 100, "a hit");
    s.save(QStringLiteral("game2-hit"));

    for (const char* name : {"Form8", "mission2"})
        s.scene(QString::fromLatin1(name));

    p.arriveAt(QStringLiteral("game3"));
    s.save(QStringLiteral("game3-intro"));
    while (d.visible(QStringLiteral("Command2")))
        p.click(QStringLiteral("Command2"));
    s.save(QStringLiteral("game3-start"));
    p.click(QStringLiteral("Command1")); // スタート
    p.waitUntil([&] { return d.visible(QStringLiteral("Image8")); }, 20000, 100, "his bullet");
    s.save(QStringLiteral("game3-fight"));
    p.keyDown(Qt::Key_Down);
    p.wait(200);
    s.save(QStringLiteral("game3-ducked"));
    p.keyUp(Qt::Key_Down);

    s.scene(QStringLiteral("talk4"));
    p.arriveAt(QStringLiteral("lasbos"));
    s.save(QStringLiteral("lasbos"));
    p.click(QStringLiteral("Command1"));
    p.wait(600);
    s.save(QStringLiteral("lasbos-prompt"));
    p.waitUntil([&] { return d.visible(QStringLiteral("Command3")); }, 60000, 500, "the duel lost");
    s.save(QStringLiteral("lasbos-lost"));

    s.scene(QStringLiteral("dasshutsu"));
    p.arriveAt(QStringLiteral("boom"));
    int tick = 0;
    for (int at : {1, 30, 54, 90, 137, 138, 150, 170, 184}) {
        p.wait((at - tick) * 100);
        tick = at;
        s.save(QStringLiteral("boom-tick%1").arg(at));
    }

    for (const char* name : {"ending", "ending2", "clear"})
        s.scene(QString::fromLatin1(name));

    for (int checkpoint : {0, 1}) {
        p.arriveAt(QStringLiteral("Form2"));
        p.wait(700);
        s.save(QStringLiteral("Form2-falling"));
        if (checkpoint == 1) {
            p.arriveAt(QStringLiteral("game2")); // its load raises the checkpoint to 1
            p.arriveAt(QStringLiteral("Form2"));
        }
        p.waitForGameOver();
        s.save(QStringLiteral("Form2-rest%1").arg(checkpoint));
    }

    p.arriveAt(QStringLiteral("endroll"));
    s.save(QStringLiteral("endroll-1"));
    for (int slide = 2; slide <= 5; ++slide) {
        p.wait(5000);
        s.save(QStringLiteral("endroll-%1").arg(slide));
    }

    // The panels over an action stage: the pause, then the settings opened from it.
    p.arriveAt(QStringLiteral("game3"));
    d.key(Qt::Key_Escape);
    s.save(QStringLiteral("game3-paused"));
    d.game().openSettings(); // as the panel's button does
    s.save(QStringLiteral("game3-settings"));

    // A scene's backlog after its first line, and after many.
    p.arriveAt(QStringLiteral("talk2"));
    d.key(Qt::Key_PageUp);
    s.save(QStringLiteral("talk2-backlog-first"));
    d.key(Qt::Key_Escape);
    p.arriveAt(QStringLiteral("talk3"));
    for (int k = 0; k < 12; ++k)
        d.key(Qt::Key_Return);
    d.key(Qt::Key_PageUp);
    s.save(QStringLiteral("talk3-backlog-later"));

    // The field battle's side panel with all three notices, set as the battle sets them (the air attack
    // comes only with a kill below two hundred enemies left).
    p.arriveAt(QStringLiteral("game2"));
    while (d.visible(QStringLiteral("Command1")))
        p.click(QStringLiteral("Command1"));
    const std::pair<const char*, const char*> notices[] = {
        {"Label15", "仲間も応戦"}, {"Label10", "国衛軍の攻撃が始まった"}, {"Label12", "空からの攻撃が始まった"}};
    for (const auto& [label, text] : notices) {
        d.label(QString::fromLatin1(label))->setCaption(QCoreApplication::translate("FieldBattle", text));
        d.label(QString::fromLatin1(label))->setVisible(true);
    }
    s.save(QStringLiteral("game2-notices"));
}

} // namespace

int main(int argc, char** argv)
{
    previous = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::setUpApplication(app);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/screens");
    // The edition to look at: Japanese, unless the second argument says "en".
    rt::useLanguage(argc > 2 ? rt::languageFromCode(QString::fromLatin1(argv[2])).value_or(rt::Language::Japanese)
                             : rt::Language::Japanese);
    QDir().mkpath(dir);
    test::Driver d(1, false);
    test::Playthrough p(d);
    Shots s(d, p, dir);
    try {
        run(s);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshots: stopped: %s\n", e.what());
        return 1;
    }
    return 0;
}
