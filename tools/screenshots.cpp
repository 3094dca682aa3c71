// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the screenshots that software centres show, from the game itself, played through real clicks
// and keys in virtual time on Qt's offscreen platform:
//   cmake --build build --target screenshots && build/tests/screenshots data/screenshots [en]
// Each shot is the client area of the screen in play, saved as <folder>/<name>.png.
#include "driver.h"
#include "playthrough.h"

#include "runtime/app.h"
#include "runtime/language.h"

#include <QApplication>
#include <QDir>
#include <QImageWriter>
#include <cstdio>
#include <functional>

namespace {

struct Shot {
    const char* name;
    std::function<void(test::Playthrough&)> playTo; // from the shot before, to the moment of this one
};

int clicks(test::Playthrough& p, int n)
{
    for (int i = 0; i < n; ++i)
        p.click("Command1");
    return n;
}

const Shot kShots[] = {
    {"title", [](test::Playthrough& p) { p.clickThroughScene(); }},
    {"briefing",
     [](test::Playthrough& p) {
         p.startGame();
         p.enlist(rt::currentLanguage() == rt::Language::English ? QStringLiteral("Yuki") : QStringLiteral("ユウキ"),
                  0);
         clicks(p, 4);
     }},
    {"range",
     [](test::Playthrough& p) {
         p.clickThroughScene();
         p.click("Command1"); // スタート
         p.wait(2600);
     }},
    {"field",
     [](test::Playthrough& p) {
         p.arriveAt("game2");
         while (p.d.visible("Command1")) // the partner's briefing
             p.click("Command1");
         p.click("Label5"); // スタート
         p.wait(5200);
     }},
    {"gunfight",
     [](test::Playthrough& p) {
         p.arriveAt("game3");
         while (!p.d.visible("Command1")) // the coach's talk
             p.click("Command2");
         p.click("Command1"); // スタート
         p.wait(3000);
     }},
    {"duel",
     [](test::Playthrough& p) {
         p.arriveAt("lasbos");
         p.click("Command1"); // スタート
         p.waitUntil([&] { return p.d.visible("Label1"); }, 20000, 100, "the boss's first word");
     }},
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rt::setUpApplication(app);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The English edition's shots are <name>.en.png, beside the Japanese edition's <name>.png.
    const bool english = argc > 2 && QByteArray(argv[2]) == "en";
    rt::useLanguage(english ? rt::Language::English : rt::Language::Japanese);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", qPrintable(folder));
        return 1;
    }
    test::Driver d(7);
    test::Playthrough p(d);
    for (const Shot& shot : kShots) {
        shot.playTo(p);
        const QString path = folder + QLatin1Char('/') + QLatin1String(shot.name)
            + (english ? QStringLiteral(".en.png") : QStringLiteral(".png"));
        QImageWriter writer(path);
        writer.setQuality(0); // smallest file: zlib's best compression
        if (!writer.write(d.grab().convertToFormat(QImage::Format_RGB32))) {
            std::fprintf(stderr, "screenshots: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            return 1;
        }
        std::printf("%s (%s)\n", qPrintable(path), qPrintable(p.screen()));
    }
    return 0;
}
