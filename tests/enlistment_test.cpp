// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The enlistment application (name and face) and the equipment request, through real clicks.
#include "driver.h"

#include "enlistment/enlistment_application.h"
#include "runtime/language.h"

#include <QFontMetricsF>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every caption of the screen, hidden ones included, fits its label on one line.
void expectCaptionsFit(test::Driver& d)
{
    for (const auto& c : d.current().controls()) {
        // Controls of other kinds cast to null here and are skipped, so a caption on a button or a
        // panel is not measured.
        auto* l = dynamic_cast<rt::Label*>(c.get());
        if (!l)
            continue;
        // The caption is measured in the widget's own font, so a change of font, text or label
        // width can each make this fail.
        EXPECT_LE(QFontMetricsF(l->widget()->font()).horizontalAdvance(l->caption()), l->widget()->width())
            << l->name().toStdString() << ' ' << l->caption().toStdString();
    }
}

// Reaches the form by clicking through from the start of the game, not by a jump, so the tests run
// on the state that the earlier screens leave behind.
struct Application : ::testing::Test {
    test::Driver d;
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            d.click("Command1");
        d.click("Command1"); // 開始
        // An exact match: the form is loaded and the screens before it are gone. A fatal failure
        // in SetUp keeps the test body from running on the wrong screen.
        ASSERT_EQ(d.loadedNames(), QStringList{"Form3"});
    }
    game::EnlistmentApplication& form() { return d.get<game::EnlistmentApplication>(); }
    void enterName(const QString& typed)
    {
        // The answer has to be queued before the click, because the prompt opens and is answered
        // within it. A click with nothing queued counts as a cancelled prompt.
        d.platform().answers.push_back(typed);
        d.click("Command1");
    }
};

TEST_F(Application, OpensWithAnEmptyNameAndNoFaceAndTheChoiceClosed)
{
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form3");
    EXPECT_EQ(w->size(), QSize(390, 439));
    EXPECT_EQ(d.caption("Label1"), "入隊申込書");
    EXPECT_EQ(d.caption("Label6"), "");
    // An empty slot does not mean that the profile lacks a face: going on without a pick leaves
    // face 0, as DoneAtOnceGoesOnWithNoNameAndTheFirstFace checks.
    EXPECT_TRUE(d.image("face")->picture().isNull());
    for (const char* hidden : {"Label4", "Image1", "Image2", "Image3"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    expectCaptionsFit(d);
}

// The face's section heading and small print, in either edition: whole within their panels (a heading with
// room for a rule either side), one line high, and in the edition's own language.
TEST(ApplicationPrint, TheFaceSectionsHeadingAndNoteFitInEitherEdition)
{
    for (const rt::Language edition : {rt::Language::Japanese, rt::Language::English}) {
        // The edition is chosen before the driver is made, so that the form is built with that
        // edition's texts.
        rt::useLanguage(edition);
        test::Driver d;
        d.jumpTo("Form3");
        for (const char* name : {"FaceHeading", "FaceNote"}) {
            SCOPED_TRACE(std::string(name) + (edition == rt::Language::English ? " en" : " ja"));
            auto* panel = dynamic_cast<rt::Panel*>(d.control(name));
            ASSERT_NE(panel, nullptr);
            const QWidget* w = panel->widget();
            ASSERT_TRUE(w->isVisible());
            const QFontMetricsF fm(panel->font());
            const qreal rules = name == std::string("FaceHeading") ? 4 * fm.height() : 0;
            EXPECT_FALSE(panel->text().isEmpty());
            EXPECT_LE(fm.horizontalAdvance(panel->text()) + rules, w->width());
            EXPECT_LE(fm.height(), w->height());
            // QFont gives -1 here when its size was set in points, so this also requires a font
            // sized in pixels.
            EXPECT_GE(panel->font().pixelSize(), 12) << "small print, not too small to read";
            // Kana, kanji and Japanese punctuation lie at U+3000 and above, while English letters,
            // dashes and curly quotes lie below. One such character marks the text as Japanese, so
            // the English text must have none at all.
            const bool japanese =
                std::any_of(panel->text().begin(), panel->text().end(), [](QChar c) { return c.unicode() >= 0x3000; });
            EXPECT_EQ(japanese, edition == rt::Language::Japanese) << panel->text().toStdString();
        }
    }
    // The edition is shared by the whole process and the test main sets it just once, before the
    // tests run, so it is put back here for the tests that follow.
    rt::useLanguage(rt::Language::Japanese);
}

TEST_F(Application, TheNameGoesIntoTheProfileTheFieldAndTheClipboardAndALaterOneReplacesIt)
{
    enterName("山田太郎");
    ASSERT_EQ(d.platform().prompts.size(), 1u);
    EXPECT_EQ(d.platform().prompts[0].text, "名前を入力してください");
    EXPECT_EQ(d.platform().prompts[0].title, "名前入力");
    EXPECT_EQ(d.platform().prompts[0].maxLength, game::EnlistmentApplication::kMaxName);
    EXPECT_EQ(d.run().playerName, "山田太郎");
    EXPECT_EQ(d.caption("Label6"), "山田太郎");
    EXPECT_EQ(d.platform().clipboardLog, (QStringList{"clear", "set:山田太郎"}));

    enterName("ケン");
    EXPECT_EQ(d.run().playerName, "ケン");
    EXPECT_EQ(d.caption("Label6"), "ケン");
    EXPECT_EQ(d.platform().clipboard, "ケン");
    // The log keeps growing, two entries for each prompt, so the second name's entries start at
    // index 2 and the cancelled prompt's at index 4.
    EXPECT_EQ(d.platform().clipboardLog.mid(2), (QStringList{"clear", "set:ケン"}));

    // Cancelling does not keep the earlier name: it empties the profile and the field, and the
    // clipboard is still cleared and set, now to an empty text.
    d.click("Command1"); // cancelled: no answer
    EXPECT_EQ(d.run().playerName, "");
    EXPECT_EQ(d.caption("Label6"), "");
    EXPECT_EQ(d.platform().clipboardLog.mid(4), (QStringList{"clear", "set:"}));
}

TEST_F(Application, ALongestNameFitsTheNameFieldWhole)
{
    const QString longest(game::EnlistmentApplication::kMaxName, QChar(u'鬱'));
    // Two characters more than the limit go in, so the test covers the cut as well as the fit. The
    // dense full-width character makes the kept name about as wide as a name can get.
    enterName(longest + "末尾");
    EXPECT_EQ(d.run().playerName, longest);
    expectCaptionsFit(d);
}

TEST_F(Application, OddNamesAreKeptAsOneLineOfPlainText)
{
    // The limit counts UTF-16 units, and an emoji here takes two. 太郎 and two emoji make 2 + 2 + 2
    // = 6, and a third would make 8, over the limit of 7. In the family sequence, man, joiner and
    // woman make 2 + 1 + 2 = 5; the next joiner and the girl would make 8, so both go.
    const struct {
        QString typed, kept;
    } cases[] = {
        {QStringLiteral("<b>太郎"), QStringLiteral("<b>太郎")},
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("abcd")},
        {QStringLiteral("名\u2028前\u0007"), QStringLiteral("名前")},
        {QStringLiteral("\u202Eabc\u202C"), QStringLiteral("abc")},
        {QString(10000, QChar(u'あ')), QString(game::EnlistmentApplication::kMaxName, QChar(u'あ'))},
        // The prompt's field takes 7 units of what shows, whole characters: the third emoji does not fit.
        {QStringLiteral("太郎😀😀😀"), QStringLiteral("太郎😀😀")},
        {QString(QChar(0xDC00)) + QStringLiteral("太"), QStringLiteral("太")},
        {QStringLiteral("&amp;%1"), QStringLiteral("&amp;%1")},
        // Invisible format characters go: directional marks, zero-width space, byte-order mark, soft hyphen,
        // word joiner, isolates, annotation and vowel-separator marks.
        {QStringLiteral("\u200F山田\u200B\uFEFF\u00AD"), QStringLiteral("山田")},
        {QStringLiteral("\u2066名\u2060前\u2069"), QStringLiteral("名前")},
        {QStringLiteral("名\uFFF9前\u180E"), QStringLiteral("名前")},
        // ...and take no room: the letters after them are kept up to the limit.
        {QString(7, QChar(0x200B)) + QStringLiteral("山田太郎"), QStringLiteral("山田太郎")},
        {QString(3, QChar(0x200E)) + QStringLiteral("山田太郎花子"), QStringLiteral("山田太郎花子")},
        {QString(3, QChar(0x200E)) + QStringLiteral("山田太郎花子鈴木"), QStringLiteral("山田太郎花子鈴")},
        // Nothing left: the same as no name at all.
        {QStringLiteral("\u200B\u2060\uFEFF\u00AD\u200F\u200E\u061C"), QString()},
        // A joiner stays only where it joins: inside an emoji sequence...
        {QStringLiteral("👨\u200D💻"), QStringLiteral("👨\u200D💻")},
        {QStringLiteral("🏳\uFE0F\u200D🌈"), QStringLiteral("🏳\uFE0F\u200D🌈")},
        {QStringLiteral("\u200D👍\u200D"), QStringLiteral("👍")},
        {QStringLiteral("山\u200D田"), QStringLiteral("山田")},
        // ...cut before a joiner when what it joins would not fit (👨‍👩 rather than 👨‍👩‍ or
        // 👨‍👩👧)...
        {QStringLiteral("👨\u200D👩\u200D👧"), QStringLiteral("👨\u200D👩")},
        // ...and between the letters of a script that it shapes: a Persian name, a Sinhala one.
        {QStringLiteral("علی\u200Cرضا"), QStringLiteral("علی\u200Cرضا")},
        {QStringLiteral("ශ්\u200Dරී"), QStringLiteral("ශ්\u200Dරී")},
        {QStringLiteral("a\u200Cb"), QStringLiteral("ab")},
        // A subdivision flag's tags would take twice the room a name has: the black flag stays.
        {QStringLiteral("🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"), QStringLiteral("🏴")},
    };
    for (const auto& c : cases) {
        // The trace shows just the start of the text, since one case is 10000 characters long.
        SCOPED_TRACE(c.typed.left(20).toStdString());
        enterName(c.typed);
        EXPECT_EQ(d.run().playerName, c.kept);
        EXPECT_EQ(d.caption("Label6"), c.kept);
        EXPECT_EQ(d.platform().clipboard, c.kept);
        // In its default format a QLabel may read a typed bold tag as markup and hide it; plain
        // text shows the name as it was entered.
        EXPECT_EQ(static_cast<QLabel*>(d.label("Label6")->widget())->textFormat(), Qt::PlainText);
        // Cleaning must settle in one pass: the run model takes a name that plainName would still
        // change as one that play cannot produce.
        EXPECT_EQ(game::EnlistmentApplication::plainName(c.kept), c.kept) << "a kept name changes again";
    }
}

TEST(ApplicationName, NeverSplitsASurrogatePairWhenCutToTheLongestName)
{
    // However the text arrives, what is kept is whole characters within the limit.
    const QString emoji = QStringLiteral("😀");
    // An odd count puts one letter in front and so shifts the pairs by a unit. With n = 4 the
    // limit of 7 falls inside the fourth emoji, which must go whole, leaving 6 units; with n = 5
    // it falls between two pairs, leaving the letter and three emoji.
    for (int n = 0; n < 12; ++n) {
        const QString kept =
            game::EnlistmentApplication::plainName(QStringLiteral("x").repeated(n % 2) + emoji.repeated(n));
        EXPECT_LE(kept.size(), game::EnlistmentApplication::kMaxName);
        for (qsizetype i = 0; i < kept.size(); ++i) {
            // At the top of the loop i stands at the start of a character, because the second half
            // of a pair is stepped over below. A low surrogate found here has therefore lost its
            // first half.
            ASSERT_FALSE(kept[i].isLowSurrogate()) << n;
            if (kept[i].isHighSurrogate()) {
                ASSERT_TRUE(i + 1 < kept.size() && kept[i + 1].isLowSurrogate()) << n;
                ++i;
            }
        }
    }
}

TEST_F(Application, EachFacePickFillsTheFaceSlotAtThePicturesSizeAndSetsTheProfile)
{
    // Face 0 comes last because it is also what the profile holds with no pick: picked first, it
    // would pass even if the click did nothing. The face number is one less than the number in the
    // image's name.
    const struct {
        const char* image;
        int face;
        const char* picture;
        int width, height;
    } picks[] = {
        {"Image2", 1, "faces/face2.gif", 960, 1155},
        {"Image3", 2, "faces/face3.gif", 1080, 1170},
        {"Image1", 0, "faces/face1.gif", 930, 1185},
    };
    EXPECT_TRUE(d.visible("Label5")) << "the empty slot's caption";
    for (const auto& p : picks) {
        SCOPED_TRACE(p.image);
        // A pick closes the choice, so it is opened again for each one.
        d.click("Command3");
        for (const char* shown : {"Label4", "Image1", "Image2", "Image3"})
            EXPECT_TRUE(d.visible(shown)) << shown;
        d.click(p.image);
        // The caption gives way to the picture: the English one is wider than the faces.
        EXPECT_FALSE(d.visible("Label5"));
        EXPECT_EQ(d.run().face, p.face);
        const rt::Image* face = d.image("face");
        EXPECT_EQ(face->picture().name, p.picture);
        // The slot's corner stays put while its size follows the picture, so a later pick must
        // also replace the size that the one before it left.
        EXPECT_EQ(QRect(face->left(), face->top(), face->width(), face->height()),
                  QRect(1800, 3120, p.width, p.height));
        for (const char* hidden : {"Label4", "Image1", "Image2", "Image3"})
            EXPECT_FALSE(d.visible(hidden)) << hidden;
    }
}

TEST_F(Application, DoneAtOnceGoesOnWithNoNameAndTheFirstFace)
{
    d.click("Command4");
    EXPECT_EQ(d.loadedNames(), QStringList{"talk"});
    EXPECT_EQ(d.run().playerName, "");
    EXPECT_EQ(d.run().face, 0);
    // This Image1 belongs to the scene now showing, not to the form, where the same name is one of
    // the faces to choose from.
    EXPECT_EQ(d.image("Image1")->picture().name, "faces/face1.gif");
}

TEST_F(Application, ThePickedNameAndFaceCarryThroughTheBriefingToTheRange)
{
    enterName("ユウキ");
    d.click("Command3");
    d.click("Image3");
    d.click("Command4");
    ASSERT_EQ(d.loadedNames(), QStringList{"talk"});
    // The scene hands over on its eleventh click. Stopping after ten leaves it on its last step,
    // where the player is the speaker and both name and face can be checked.
    for (int click = 1; click <= 10; ++click)
        d.click("Command1");
    EXPECT_EQ(d.caption("Label1"), "ユウキ");
    EXPECT_TRUE(d.visible("Image1"));
    EXPECT_EQ(d.image("Image1")->picture().name, "faces/face3.gif");
    d.click("Command1");
    EXPECT_EQ(d.loadedNames(), QStringList{"game"});
}

// Jumps straight to the request form, which play reaches after the talk2 scene, so no name or face
// has been entered here.
struct Equipment : ::testing::Test {
    test::Driver d{1, false};
    void SetUp() override { d.jumpTo("Form7"); }
};

TEST_F(Equipment, OpensWithEmptyFieldsAndBothListsClosed)
{
    QWidget* w = d.current().window();
    EXPECT_EQ(w->windowTitle(), "Form7");
    EXPECT_EQ(w->size(), QSize(389, 439));
    EXPECT_EQ(d.caption("Label1"), "希望装備申込書");
    EXPECT_EQ(d.caption("Label6"), "");
    EXPECT_EQ(d.caption("Label7"), "");
    for (const char* hidden : {"Label4", "Label5", "Label8", "Label9", "Label10"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    expectCaptionsFit(d);
}

TEST_F(Equipment, APickFillsItsRowAndClosesItsListAndALaterPickReplacesIt)
{
    // Rows that share a field follow one another, so each later one must overwrite the text before
    // it: Label6 goes from 黒服 to 迷彩服.
    const struct {
        const char* open;
        const char* option;
        const char* field;
        const char* text;
        std::vector<const char*> list;
    } picks[] = {
        {"Command1", "Label5", "Label6", "黒服", {"Label4", "Label5"}},
        {"Command1", "Label4", "Label6", "迷彩服", {"Label4", "Label5"}},
        {"Command2", "Label8", "Label7", "AT-51", {"Label8", "Label9", "Label10"}},
        {"Command2", "Label9", "Label7", "高精度ショトガン", {"Label8", "Label9", "Label10"}},
        {"Command2", "Label10", "Label7", "プラスチックBB弾銃", {"Label8", "Label9", "Label10"}},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.text);
        // The pick before this one closed its list, so the list has to be opened again even when
        // the row uses the same button.
        d.click(p.open);
        for (const char* option : p.list)
            EXPECT_TRUE(d.visible(option)) << option;
        d.click(p.option);
        EXPECT_EQ(d.caption(p.field), p.text);
        for (const char* option : p.list)
            EXPECT_FALSE(d.visible(option)) << option;
    }
    // Checked again after the last row, to show that the picks from the second list left the first
    // field alone.
    EXPECT_EQ(d.caption("Label6"), "迷彩服");
    EXPECT_EQ(d.caption("Label7"), "プラスチックBB弾銃");
}

TEST_F(Equipment, ListsCanStayOpenTogetherAndDoneStillGoesOn)
{
    d.click("Command2");
    // A second click on the same button must leave the list open, not toggle it shut, and opening
    // the other list must not close this one.
    d.click("Command2");
    d.click("Command1");
    for (const char* shown : {"Label4", "Label5", "Label8", "Label9", "Label10"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    EXPECT_EQ(d.caption("Label7"), "");
    // Neither a pick nor closed lists are needed to go on: the form leaves with its fields still
    // empty.
    d.click("Command3");
    EXPECT_EQ(d.loadedNames(), QStringList{"talk3"});
}

} // namespace
