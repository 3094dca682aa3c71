// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions as a player reads them: the name whole on one line at any width, help tables one entry a line
// with no word broken, and the caption layout's rules on their own.
#include "caption_fit.h"
#include "caption_runs.h"
#include "driver.h"
#include "playthrough.h"

#include "runtime/caption_layout.h"
#include "runtime/controls.h"
#include "runtime/language.h"

#include <QFont>
#include <QFontMetricsF>
#include <set>
#include <gtest/gtest.h>

namespace {

QFont gothic(int pixels, bool bold = false)
{
    QFont f(rt::fontFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Seven of the widest characters a name can hold, and a plain one.
const char* const kNames[] = {"長谷川健太郎子", "ＷＷＷＷＷＷＷ", "鬱鬱鬱鬱鬱鬱鬱", "ユウキ"};

TEST(PlayerName, ShowsWholeOnOneLineOnEveryStage)
{
    struct Case {
        const char* screen;
        const char* label;
    };
    const Case cases[] = {{"game", "Label2"}, {"game2", "name1"}, {"game3", "Label5"}, {"lasbos", "Label2"}};
    for (const char* name : kNames)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.screen) + " " + name);
            test::Driver d{1, false};
            d.run().playerName = QString::fromUtf8(name);
            d.jumpTo(c.screen);
            rt::Label* field = d.label(c.label);
            ASSERT_EQ(field->caption(), QString::fromUtf8(name));
            const rt::CaptionLayout drawn = field->drawn();
            EXPECT_EQ(drawn.lines, QStringList{field->caption()}) << "nothing goes to a second line";
            EXPECT_LE(drawn.widest, field->widget()->width());
            EXPECT_LE(drawn.font.pixelSize(), field->widget()->font().pixelSize());
            EXPECT_EQ(test::captionsCut(d.current()), QStringList());
        }
}

TEST(PlayerName, ShowsWholeInTheApplicationAndAsTheSpeakerOfEveryScene)
{
    // The routes play with the widest name and check every caption after every event; here the speaker
    // label of one scene, where the player speaks at once.
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        test::Driver d{1, false};
        test::Playthrough p(d);
        p.arriveAt("Form3");
        p.enlist(QString::fromUtf8(name), 0);
        d.run().playerName = QString::fromUtf8(name);
        p.arriveAt("talk2");
        while (d.caption("Label1") != QString::fromUtf8(name) && p.screen() == "talk2")
            p.click("command1");
        ASSERT_EQ(p.screen(), "talk2");
        EXPECT_EQ(d.label("Label1")->drawn().lines, QStringList{QString::fromUtf8(name)});
        EXPECT_EQ(test::captionsCut(d.current()), QStringList());
    }
}

// The help tables: each entry of a table on a line of its own, and no word broken between lines.
TEST(HelpTables, ReadAsTablesWithNoWordBrokenInEitherEdition)
{
    struct Case {
        const char* screen;
        const char* label;
        std::vector<const char*> lines; // lines the table must show, as drawn without their spaces
        std::vector<const char*> words; // words that must each stand whole on some line
    };
    const std::vector<Case> japanese = {
        {"lasbos",
         "Label5",
         {"操作説明", "操作", "左だ！←キー", "右だ！→キー", "下だ！↓キー", "撃て！↑キー"},
         {"ダメージ", "入力ミス", "押し忘れ"}},
        {"game3",
         "Label1",
         {},
         {"操作方法", "標的あわせ", "マウス", "発射", "左クリック", "回避", "説明", "攻撃", "回避しながら"}},
        {"game2", "Label7", {}, {"操作", "移動", "発射", "説明", "弾が消えるまで", "撃てません。"}},
        {"game", "Label7", {}, {"操作", "移動", "マウス", "発射", "左クリック"}},
    };
    // The English: a key and its word on a line, the words of the rule whole.
    const std::vector<Case> english = {
        {"lasbos",
         "Label5",
         {"Howtoplay", "Keys", "Left!←key", "Right!→key", "Duck!↓key", "Fire!↑key"},
         {"health.", "appears", "calls"}},
        {"game3", "Label1", {"Controls"}, {"Aim", "Mouse", "Fire", "Leftclick", "Dodge", "Mission", "takethemdown."}},
        {"game2", "Label7", {"Controls", "Note"}, {"Move", "Fire", "bullet", "time."}},
        {"game", "Label7", {"Controls"}, {"Aim", "Mouse", "Fire", "Click"}},
    };
    for (const rt::Language edition : {rt::Language::Japanese, rt::Language::English}) {
        rt::useLanguage(edition);
        const std::vector<Case>& cases = edition == rt::Language::Japanese ? japanese : english;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.screen);
            test::Driver d{1, false};
            d.jumpTo(c.screen);
            const QStringList lines = d.label(c.label)->drawn().lines;
            QStringList bare;
            for (QString line : lines)
                bare << line.remove(QChar(0x3000)).remove(QLatin1Char(' '));
            std::string shown;
            for (const QString& line : lines)
                shown += test::runs(line).toStdString() + " / ";
            for (const char* line : c.lines)
                EXPECT_TRUE(bare.contains(QString::fromUtf8(line))) << line << " is not a line of its own: " << shown;
            for (const char* word : c.words) {
                bool whole = false;
                for (const QString& line : bare)
                    whole = whole || line.contains(QString::fromUtf8(word));
                EXPECT_TRUE(whole) << word << " is broken: " << shown;
            }
            EXPECT_EQ(test::captionsCut(d.current()), QStringList());
        }
    }
    rt::useLanguage(rt::Language::Japanese);
}

// The two stages' help cards given air, in either edition: one type size for both, the lines inside the
// label with air between them and more round the title and the note's heading, which heads its group.
TEST(HelpTables, TheSpacedCardsShareOneSizeAndKeepAirBetweenTheirLines)
{
    struct Case {
        const char* screen;
        const char* label;
        const char* heading[2]; // Japanese, English
    };
    const Case cases[] = {{"game2", "Label7", {"説明", "Note"}}, {"game3", "Label1", {"説明", "Mission"}}};
    for (const rt::Language edition : {rt::Language::Japanese, rt::Language::English}) {
        rt::useLanguage(edition);
        const int english = edition == rt::Language::English;
        std::set<int> sizes;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.screen) + (english ? " en" : " ja"));
            test::Driver d{1, false};
            d.jumpTo(c.screen);
            rt::Label* help = d.label(c.label);
            const rt::CaptionLayout l = help->drawn();
            sizes.insert(l.font.pixelSize());
            ASSERT_EQ(l.headings.size(), 1);
            EXPECT_EQ(l.lines[l.headings[0]].trimmed(), QString::fromUtf8(c.heading[english]));
            ASSERT_EQ(l.baselines.size(), l.lines.size());
            const qreal em = l.lineHeight;
            EXPECT_GE(l.baselines.front() - l.ascent, 2) << "air above the title";
            EXPECT_LE(l.baselines.back() - l.ascent + em, help->widget()->height() - 2) << "and below the last line";
            for (int k = 1; k < l.lines.size(); ++k) {
                const qreal pitch = l.baselines[k] - l.baselines[k - 1];
                const bool groupBreak = k == 1 || k == l.headings[0];
                EXPECT_GE(pitch, em + (groupBreak ? 6 : 2)) << "line " << k;
            }
        }
        EXPECT_EQ(sizes.size(), 1u) << "one type size on both cards";
    }
    rt::useLanguage(rt::Language::Japanese);
}

TEST(CaptionLayout, OneLineLabelsNeverWrapAndShrinkOnlyWhenAsked)
{
    const QFont font = gothic(24, true);
    const QString wide = QStringLiteral("長谷川健太郎子"); // 168 px at 24 px
    struct Case {
        qreal width;
        bool shrink;
        int pixels;
    };
    for (const Case c :
         {Case{200, true, 24}, Case{168, true, 24}, Case{140, true, 20}, Case{60, true, 8}, Case{140, false, 24}}) {
        const rt::CaptionLayout l = rt::layOutCaption(wide, font, c.width, 25, {.shrink = c.shrink});
        EXPECT_EQ(l.lines, QStringList{wide}) << c.width;
        EXPECT_EQ(l.font.pixelSize(), c.pixels) << c.width;
        if (c.shrink) {
            EXPECT_LE(l.widest, c.width);
        }
        EXPECT_EQ(l.ascent, rt::layOutCaption(wide, font, 1000, 25, {}).ascent) << "on the design size's baseline";
    }
}

TEST(CaptionLayout, TighteningKeepsTheSizeWithinItsLimitsBeforeItShrinks)
{
    const QFont font = gothic(24, true);
    rt::CaptionFit fit;
    fit.shrink = fit.tighten = true;
    struct Case {
        const char* text;
        qreal width;
        bool keepsSize;
    };
    // 長谷川健太郎子 is 168 px at 24 px.
    for (const Case c : {Case{"長谷川健太郎子", 200, true}, Case{"長谷川健太郎子", 160, true},
                         Case{"長谷川健太郎子", 140, true}, Case{"長谷川健太郎子", 100, false},
                         Case{"Maxwell Maxwell", 150, true}, Case{"Maxwell Maxwell", 110, false}}) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text + std::to_string(c.width));
        const rt::CaptionLayout l = rt::layOutCaption(text, font, c.width, 25, fit);
        const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
        EXPECT_EQ(l.lines, QStringList{text});
        EXPECT_LE(l.widest, c.width);
        EXPECT_EQ(l.font.pixelSize() == 24, c.keepsSize);
        const bool latin = text.front().unicode() < 0x80;
        EXPECT_GE(l.font.letterSpacing(), latin ? -24 / 20.0 : -24 / 10.0);
        if (natural <= c.width) {
            EXPECT_EQ(l.font.letterSpacing(), 0) << "a caption that fits is set as it is";
        }
        if (l.font.stretch() != QFont::AnyStretch) {
            EXPECT_GE(l.font.stretch(), 88);
        }
    }
}

TEST(CaptionLayout, RunsOfIdeographicSpacesEndTheLineUnlessOneCellFitsBeside)
{
    const QFont font = gothic(16);
    const QChar s(0x3000);
    auto lay = [&](const QString& text, qreal width) {
        QStringList out;
        for (const QString& line : rt::layOutCaption(text, font, width, 400, {}).lines)
            out << test::runs(line);
        return out;
    };
    // A label and its value share a line; the next label goes below, whatever room is left.
    EXPECT_EQ(lay(QStringLiteral("移動%1%1マウス%1%1発射%1%1左クリック").arg(s), 300),
              (QStringList{"移動(2)マウス", "発射(2)左クリック"}));
    // A single ideographic space binds its neighbours: a prompt and its key are one cell.
    EXPECT_EQ(lay(QStringLiteral("左だ！%1←キー%1%1%1右だ！%1→キー").arg(s), 300),
              (QStringList{"左だ！(1)←キー", "右だ！(1)→キー"}));
    // A value too wide beside its label goes below it; a run at the start indents the first line.
    EXPECT_EQ(lay(QStringLiteral("%1%1操作%1%1%1%1%1%1発射").arg(s), 100), (QStringList{"(2)操作", "発射"}));
    // Text longer than the line breaks between phrases, never inside a word nor before a closing mark.
    EXPECT_EQ(lay(QStringLiteral("敵の攻撃を回避しながら、敵を倒してください。"), 200),
              (QStringList{"敵の攻撃を回避しながら、", "敵を倒してください。"}));
    EXPECT_EQ(lay(QStringLiteral("弾が消えるまで弾は１回しか撃てません。"), 200),
              (QStringList{"弾が消えるまで弾は１回しか", "撃てません。"}));
}

} // namespace
