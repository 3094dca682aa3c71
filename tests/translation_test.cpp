// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The English edition: every text the game marks for translation has its English in the .ts file, the
// file is what lupdate finds in the sources today, the program carries it, and the locale (or the player)
// chooses the edition.
#include "driver.h"

#include "game/cast.h"
#include "runtime/controls.h"
#include "runtime/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

const QString kSource = QStringLiteral(GAME_SOURCE_DIR);
const QString kTs = kSource + QStringLiteral("/i18n/taskstopper_en.ts");

struct Message {
    QString context, source, translation, type;
};

std::vector<Message> readTs(const QString& path)
{
    std::vector<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            m = Message{context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            m.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            out.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

bool isJapanese(QChar c)
{
    const char16_t u = c.unicode();
    return (u > 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff01 && u <= 0xffef);
}

QStringList placeholders(const QString& text)
{
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

TEST(EnglishTexts, EveryTextHasAnEnglishTranslationThatIsNeitherEmptyNorTheJapanese)
{
    const std::vector<Message> messages = readTs(kTs);
    ASSERT_GT(messages.size(), 400u) << "every line of every scene, caption and help table";
    for (const Message& m : messages) {
        SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
        EXPECT_EQ(m.type, QString()) << "unfinished, obsolete or vanished";
        EXPECT_FALSE(m.translation.trimmed().isEmpty());
        EXPECT_NE(m.translation, m.source);
        EXPECT_FALSE(std::any_of(m.translation.begin(), m.translation.end(), isJapanese))
            << m.translation.toStdString();
        // The names and numbers that the game puts in go into the English too.
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << m.translation.toStdString();
        // An indented line or help table stays indented: its title is centred, its cells stay apart.
        EXPECT_EQ(m.translation.startsWith(QChar(0x3000)), m.source.startsWith(QChar(0x3000)))
            << m.translation.toStdString();
    }
}

// lupdate's report on the sources as they stand: a text added or changed without its translation shows
// here as one the .ts file lacks.
TEST(EnglishTexts, TheTranslationsAreThoseOfTheTextsInTheSourcesToday)
{
    QStringList sources;
    for (const char* folder : {"runtime", "game", "opening", "enlistment", "scenes", "stages", "closing", "app"}) {
        QDirIterator it(kSource + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        while (it.hasNext())
            sources << it.next();
    }
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString fresh = scratch.filePath(QStringLiteral("fresh.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(
        QStringLiteral(GAME_LUPDATE),
        QStringList{QStringLiteral("-I"), kSource} + sources
            + QStringList{QStringLiteral("-ts"), fresh, QStringLiteral("-locations"), QStringLiteral("none")});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    std::set<std::pair<QString, QString>> found, translated;
    for (const Message& m : readTs(fresh))
        found.insert({m.context, m.source});
    for (const Message& m : readTs(kTs))
        translated.insert({m.context, m.source});
    ASSERT_GT(found.size(), 400u);
    for (const auto& [context, source] : found)
        EXPECT_TRUE(translated.count({context, source}))
            << "no English for " << context.toStdString() << ": " << source.toStdString();
    for (const auto& [context, source] : translated)
        EXPECT_TRUE(found.count({context, source}))
            << "a translation of a text the game no longer has: " << context.toStdString() << ": "
            << source.toStdString();
}

TEST(EnglishTexts, TheProgramCarriesThemAndSpeaksTheEditionChosen)
{
    EXPECT_EQ(rt::currentLanguage(), rt::Language::Japanese) << "the tests' own edition";
    EXPECT_EQ(QString(cast::coach), QStringLiteral("鬼塚"));
    rt::useLanguage(rt::Language::English);
    EXPECT_EQ(QString(cast::coach), QStringLiteral("Onizuka"));
    EXPECT_EQ(QCoreApplication::translate("Title", "開始"), QStringLiteral("Start"));
    rt::useLanguage(rt::Language::Japanese);
    EXPECT_EQ(QString(cast::coach), QStringLiteral("鬼塚"));
    EXPECT_EQ(QCoreApplication::translate("Title", "開始"), QStringLiteral("開始"));
}

// A scene's lines are those of the edition spoken when it loads, even where its script was built before.
TEST(EnglishTexts, AScenePlayedAgainAfterTheLanguageChangesSpeaksTheNewOne)
{
    test::Driver d{1, false};
    d.jumpTo(QStringLiteral("talk"));
    d.click(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("試験官A"));
    rt::useLanguage(rt::Language::English);
    d.jumpTo(QStringLiteral("talk2")); // another scene
    d.jumpTo(QStringLiteral("talk"));  // and back, on to its next step
    d.click(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("Examiner A"));
    EXPECT_EQ(d.caption(QStringLiteral("Label2")), QStringLiteral("Now, each of you will sit"));
    rt::useLanguage(rt::Language::Japanese);
}

// The pictures with text in them: each screen shows the English counterpart in the English edition, the
// picture as drawn for the Japanese one in that edition.
TEST(EnglishPictures, ScreensShowTheDrawingWithEnglishTextInTheEnglishEdition)
{
    struct Case {
        const char *screen, *image, *japanese, *english;
    };
    const Case cases[] = {
        {"talk", "Image9", "scenes/school.jpg", "scenes/school.en.jpg"},
        {"game", "Image1", "range/range.jpg", "range/range.en.jpg"},
        {"game", "Image3", "range/beam.jpg", "range/beam.en.jpg"},
        {"game", "Image2", "range/sky.jpg", "range/sky.jpg"}, // no text in the sky
        {"endroll", "Image1", "staffroll/slide1.jpg", "staffroll/slide1.en.jpg"},
        {"endroll", "Image5", "staffroll/slide5.jpg", "staffroll/slide5.en.jpg"},
    };
    for (const rt::Language edition : {rt::Language::Japanese, rt::Language::English}) {
        rt::useLanguage(edition);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.screen) + " " + c.image);
            test::Driver d{1, false};
            d.jumpTo(QString::fromLatin1(c.screen));
            const rt::Picture shown = d.image(QString::fromLatin1(c.image))->picture();
            EXPECT_EQ(shown.name, QString::fromLatin1(edition == rt::Language::English ? c.english : c.japanese));
            if (d.visible(QString::fromLatin1(c.image))) {
                EXPECT_FALSE(shown.isNull());
            }
        }
    }
    rt::useLanguage(rt::Language::Japanese);
}

// The locale's languages, most preferred first, as QLocale::uiLanguages gives them.
TEST(Edition, FollowsTheFirstJapaneseOrEnglishLanguageOfTheLocaleElseEnglish)
{
    using rt::Language;
    const std::vector<std::pair<QStringList, Language>> cases = {
        {{"ja-JP"}, Language::Japanese},
        {{"ja"}, Language::Japanese},
        {{"en-US"}, Language::English},
        {{"en-GB", "ja-JP"}, Language::English},
        {{"ja-JP", "en-US"}, Language::Japanese},
        {{"fr-FR"}, Language::English},
        {{"fr-FR", "ja-JP"}, Language::Japanese}, // a French reader who reads Japanese before English
        {{"de-DE", "en-GB", "ja"}, Language::English},
        {{"jv-ID"}, Language::English}, // Javanese is not Japanese
        {{}, Language::English},
    };
    for (const auto& [languages, edition] : cases)
        EXPECT_EQ(rt::languageFor(languages), edition) << languages.join(QLatin1Char(',')).toStdString();
}

// The environment a program is started in, read as Qt reads it, in a process of its own for each case.
TEST(Edition, FollowsTheLocaleOfTheEnvironment)
{
    struct Case {
        std::map<QString, QString> env;
        const char* edition;
    };
    const std::vector<Case> cases = {
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.eucJP"}}, "ja"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", "zh_CN.UTF-8"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en_GB"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja"}}, "ja"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:ja:en"}}, "ja"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:en:ja"}}, "en"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        QString shown;
        for (const auto& [name, value] : c.env) {
            env.insert(name, value);
            shown += name + QLatin1Char('=') + value + QLatin1Char(' ');
        }
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(GAME_EDITION_PROBE), {});
        ASSERT_TRUE(probe.waitForFinished(30000)) << shown.toStdString();
        EXPECT_EQ(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), QLatin1String(c.edition))
            << shown.toStdString();
    }
}

} // namespace
