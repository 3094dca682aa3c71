// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gothic every layout is drawn in: the installed copy where there is one, else the one the program
// carries. Each case runs in a process of its own, under the fontconfig set-up its name says.
#include "driver.h"

#include "runtime/app.h"
#include "runtime/controls.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString gothic = QStringLiteral("IPAPGothic");

// Every character outside ASCII that the game's sources write in a string: its texts and dialogue.
QSet<char32_t> charactersTheGameWrites()
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\\n]|\\.)*)")re"));
    QSet<char32_t> found;
    for (const char* folder : {"app", "game", "runtime", "opening", "enlistment", "scenes", "stages", "closing"}) {
        QDirIterator files(QStringLiteral(GAME_SOURCE_DIR "/") + QLatin1String(folder), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            const QString source = QString::fromUtf8(f.readAll());
            for (auto m = literal.globalMatch(source); m.hasNext();)
                for (char32_t c : m.next().captured(1).toUcs4())
                    if (c > 0x7f)
                        found.insert(c);
        }
    }
    return found;
}

// What a player sees: the application's font, and a layout's face as the controls resolve it.
void expectTheGameDrawsIn(const QString& family)
{
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), family);
    EXPECT_EQ(rt::fontFamily(rt::Font{}.face), family);
}

TEST(Gothic, WhereItIsInstalledTheInstalledCopyServes)
{
    EXPECT_EQ(rt::bundledGothic(), -1) << "the bundled copy was registered beside the installed one";
    expectTheGameDrawsIn(gothic);
}

TEST(Gothic, WithOnlyDejaVuTheBundledCopyDrawsEveryCharacterOfTheGame)
{
    const int id = rt::bundledGothic();
    ASSERT_GE(id, 0) << "not registered";
    ASSERT_EQ(QFontDatabase::families(QFontDatabase::Japanese), QStringList{gothic})
        << "a Japanese font is installed: this case runs under a fontconfig set-up with only DejaVu";
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{gothic});
    expectTheGameDrawsIn(gothic);

    QFont font = QApplication::font();
    font.setPixelSize(24);
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_EQ(raw.familyName(), gothic);
    const QSet<char32_t> written = charactersTheGameWrites();
    EXPECT_GT(written.size(), 300) << "the dialogue was not found";
    QString missing;
    for (char32_t c : written)
        if (!raw.supportsCharacter(c))
            missing += QString::fromUcs4(&c, 1);
    EXPECT_TRUE(missing.isEmpty()) << "drawn as boxes: " << missing.toStdString();
}

// Screens with much text: the prologue's first lines, the title, the application, the stages' help and a
// scene's dialogue.
const char* const kScreensDrawn[] = {"Form1", "start", "Form3", "game", "game2", "game3", "lasbos", "talk"};

// Run by the case below, in a process of its own under each fontconfig set-up: saves the screens as drawn
// into the folder that GAME_FONT_SHOTS names.
TEST(GothicScreens, DISABLED_SaveAsDrawnUnderThisSetUp)
{
    const QString folder = qEnvironmentVariable("GAME_FONT_SHOTS");
    ASSERT_FALSE(folder.isEmpty());
    for (const char* screen : kScreensDrawn) {
        test::Driver d{1, false};
        d.jumpTo(QString::fromLatin1(screen));
        EXPECT_TRUE(d.screenshot(folder + '/' + screen + ".png")) << screen;
    }
}

// The layouts depend on how the letters are hinted and drawn. Whatever fontconfig's settings, the game's
// own are Debian's: under an empty set-up (no settings, and only the bundled gothic) and under one that
// asks for the contrary of each, every screen is drawn as under the system's, pixel for pixel.
TEST(Gothic, ScreensAreDrawnAlikeWhateverTheFontconfigSettings)
{
    const struct {
        const char* name;
        const char* file; // FONTCONFIG_FILE; none: the system's set-up
    } setUps[] = {
        {"the system's", nullptr},
        {"an empty one", GAME_SOURCE_DIR "/tests/fonts-empty.conf"},
        {"the contrary of Debian's", GAME_SOURCE_DIR "/tests/fonts-contrary.conf"},
    };
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    for (const auto& setUp : setUps) {
        SCOPED_TRACE(setUp.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("FONTCONFIG_FILE"));
        if (setUp.file)
            env.insert(QStringLiteral("FONTCONFIG_FILE"), QString::fromUtf8(setUp.file));
        const QString folder = shots.filePath(QString::fromUtf8(setUp.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        env.insert(QStringLiteral("GAME_FONT_SHOTS"), folder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=GothicScreens.DISABLED_SaveAsDrawnUnderThisSetUp", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
        for (const char* screen : kScreensDrawn) {
            const QImage drawn(folder + '/' + screen + ".png");
            const QImage expected(shots.filePath(QString::fromUtf8(setUps[0].name)) + '/' + screen + ".png");
            ASSERT_FALSE(drawn.isNull()) << screen;
            EXPECT_TRUE(drawn == expected) << screen << " is drawn otherwise";
        }
    }
}

} // namespace
