// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The gothic every layout is drawn in: the installed copy where there is one, else the one the program
// carries. Each case runs in a process of its own, under the fontconfig set-up its name says.
#include "runtime/app.h"
#include "runtime/controls.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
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

} // namespace
