// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The prologue's five-click reveal and the title screen, played through real clicks.
#include "driver.h"

#include "opening/prologue.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QStringList kLines = {"Label1", "Label2", "Label3", "Label4", "Label5"};

TEST(Prologue, OpensOnABlackWindowOfTheGivenSizeWithTheFirstLineOnly)
{
    test::Driver d;
    ASSERT_EQ(d.currentName(), "Form1");
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form1");
    EXPECT_EQ(w->size(), QSize(696, 504));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::black));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.visible(kLines[i]), i == 0) << kLines[i].toStdString();
    auto* first = static_cast<QLabel*>(d.label("Label1")->widget());
    EXPECT_EQ(first->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(first->autoFillBackground());
}

TEST(Prologue, EachClickRevealsOneMoreLineAndTheFifthOpensTheTitle)
{
    test::Driver d;
    const QRect okPlace = d.button("Command1")->widget()->geometry();
    for (int click = 1; click <= 4; ++click) {
        d.click("Command1");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(d.visible(kLines[i]), i <= click) << "click " << click << ' ' << kLines[i].toStdString();
        EXPECT_EQ(d.button("Command1")->widget()->geometry(), okPlace);
    }
    d.click("Command1");
    EXPECT_EQ(d.loadedNames(), QStringList{"start"}) << "the prologue is gone as the title opens";
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form5");
    EXPECT_EQ(w->size(), QSize(588, 401));
}

TEST(Prologue, EnterAndSpaceOnTheFocusedOkCountAsClicks)
{
    test::Driver d;
    d.key(Qt::Key_Return);
    d.key(Qt::Key_Space);
    EXPECT_TRUE(d.visible(kLines[2]));
    EXPECT_FALSE(d.visible(kLines[3]));
}

TEST(Prologue, TextIsSetInAJapaneseProportionalGothic)
{
    test::Driver d;
    const QFontInfo info(d.label("Label1")->widget()->font());
    EXPECT_TRUE(info.family().contains("Gothic") || info.family().contains("ゴシック") || info.family().contains("CJK"))
        << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 37); // 27.75 pt at 15 twips a pixel
}

struct Title : ::testing::Test {
    test::Driver d;
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            d.click("Command1");
        ASSERT_EQ(d.currentName(), "start");
    }
};

TEST_F(Title, ShowsTheTitleWithItsMiddleWordStruckTwice)
{
    EXPECT_EQ(d.caption("Label1") + d.caption("Label2") + d.caption("Label3"), "タスク・ノンストッパ");
    EXPECT_TRUE(d.label("Label2")->widget()->font().strikeOut());
    EXPECT_FALSE(d.label("Label1")->widget()->font().strikeOut());
    // The drawn line crosses the middle word and lies in front of it.
    EXPECT_EQ(d.controlAt(4500, 1200), "Label2") << "the line takes no clicks";
    const QRect line = d.control("Line1")->widget()->geometry();
    EXPECT_TRUE(line.intersects(d.label("Label2")->widget()->geometry()));
    EXPECT_EQ(d.caption("Command1"), "開始");
    EXPECT_EQ(d.caption("Command2"), "やめる");
}

// Both strikes are red and the letters black: struck in the letters' own black, the strokes across ノ read
// as ナ. Looked for in the drawn window: two red runs across the word, no long dark run.
TEST_F(Title, TheMiddleWordIsStruckInRedOverBlackLetters)
{
    const QImage shot = d.grab().convertToFormat(QImage::Format_RGB32);
    const QRect word = d.label("Label2")->widget()->geometry();
    auto red = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; };
    auto dark = [](QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; };
    int redRows = 0, darkLetters = 0, longestDark = 0;
    for (int y = word.top(); y <= word.bottom(); ++y) {
        int redRun = 0, longestRed = 0, darkRun = 0;
        for (int x = word.left(); x <= word.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            redRun = red(p) ? redRun + 1 : 0;
            darkRun = dark(p) ? darkRun + 1 : 0;
            darkLetters += dark(p);
            longestRed = std::max(longestRed, redRun);
            longestDark = std::max(longestDark, darkRun);
        }
        redRows += longestRed > word.width() * 2 / 3;
    }
    EXPECT_GE(redRows, 2) << "the font's strike and the line, each across the word";
    EXPECT_GT(darkLetters, 100) << "the letters themselves stay black";
    EXPECT_LT(longestDark, word.width() / 3) << "a dark stroke runs across the word";
}

TEST_F(Title, StartOpensTheApplication)
{
    d.click("Command1");
    EXPECT_EQ(d.loadedNames(), QStringList{"Form3"});
}

TEST_F(Title, QuitAndTheCloseBoxEndTheGame)
{
    d.click("Command2");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.loadedNames().isEmpty());

    test::Driver again;
    for (int i = 0; i < 5; ++i)
        again.click("Command1");
    again.closeWindow();
    EXPECT_TRUE(again.ended());
}

TEST(Prologue, ClosingItsWindowEndsTheGame)
{
    test::Driver d;
    d.click("Command1");
    d.closeWindow();
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.loadedNames().isEmpty());
}

} // namespace
