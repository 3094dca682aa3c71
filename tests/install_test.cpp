// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop learns about the game: the .desktop entry and the AppStream metainfo it installs, and
// the icon every window carries. (The installed file layout itself is checked by install_check.cmake.)
#include "driver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The entry's Exec and StartupWMClass and the metainfo's binary are all compared with this one
// name, so a renamed program has to change in all three places as well as here.
const QString kBinary = QStringLiteral("taskstopper");

// Read from the running application rather than spelled out, so the data file names built from it
// follow whatever id the program sets.
QString appId() { return QGuiApplication::desktopFileName(); }

// The macro is a string literal joined at compile time, so the tests read the source tree's data
// folder and not an installed copy.
QString dataFile(const QString& name) { return QStringLiteral(GAME_SOURCE_DIR "/data/") + name; }

// The [Desktop Entry] group as key -> value; malformed lines are collected under the key "!".
QMap<QString, QString> readDesktopEntry(const QString& path)
{
    // An entry that cannot be opened gives an empty map, which the caller tells apart from a
    // malformed one by the missing "!" key.
    QMap<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    bool inEntry = false;
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches this off again, and key lines outside the entry
            // group are then collected as malformed. The file therefore passes only with no keys
            // in further groups.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // No "=" gives -1 and an empty key gives 0, so both count as malformed. A repeated key
        // does too and the first value stays: "Name=A" then "Name=B" keeps A and puts the second
        // line under "!".
        if (!inEntry || eq <= 0 || keys.contains(line.left(eq)))
            keys[QStringLiteral("!")] += line + QLatin1Char('\n');
        else
            keys[line.left(eq)] = line.mid(eq + 1);
    }
    return keys;
}

TEST(Desktop, EntryStartsTheGameUnderItsIconInBothLanguages)
{
    // Checked first because the id forms the file name; an empty one would look for a file called
    // just ".desktop".
    ASSERT_FALSE(appId().isEmpty());
    const auto e = readDesktopEntry(dataFile(appId() + QStringLiteral(".desktop")));
    ASSERT_FALSE(e.isEmpty()) << "no entry named after the id the windows report";
    EXPECT_FALSE(e.contains("!")) << e.value("!").toStdString();
    EXPECT_EQ(e.value("Type"), "Application");
    EXPECT_EQ(e.value("Exec"), kBinary);
    EXPECT_EQ(e.value("Icon"), appId());
    EXPECT_EQ(e.value("Terminal"), "false");
    EXPECT_EQ(e.value("StartupWMClass"), kBinary) << "X11 desktops match the windows by their class";
    EXPECT_EQ(e.value("StartupNotify"), "true") << "the launcher's busy cursor ends when the first window shows";
    EXPECT_EQ(e.value("Name[ja]"), QStringLiteral("タスク・ストッパ")) << "the title screen's name";
    for (const char* key : {"Name", "Comment", "Comment[ja]", "GenericName", "GenericName[ja]"})
        EXPECT_FALSE(e.value(key).isEmpty()) << key;
    EXPECT_TRUE(e.value("Categories").endsWith(';'));
    // Splitting compares whole categories, so a longer word that merely contains "Game" does not
    // count. The closing semicolon only adds an empty last item.
    EXPECT_TRUE(e.value("Categories").split(';').contains("Game"));
}

TEST(Desktop, MetainfoNamesTheSameIdEntryAndProgram)
{
    QFile f(dataFile(appId() + QStringLiteral(".metainfo.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    // Only elements without children belong here: readElementText() reads up to the end tag and
    // raises an error on a nested element.
    const QStringList leaves = {"id", "name", "launchable", "binary", "lang"};
    QMap<QString, QString> seen; // leaf element, with its language -> its text
    QStringList languages;
    QString type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("component"))
            type = xml.attributes().value("type").toString();
        if (!leaves.contains(xml.name()))
            continue;
        // The language becomes part of the key, so a name marked "ja" is stored as "name[ja]"
        // beside the plain "name". A later element with the same key replaces the earlier one.
        const QString lang = xml.attributes().value("xml:lang").toString();
        if (xml.name() == QLatin1String("lang"))
            languages << xml.readElementText();
        else
            seen[xml.name().toString() + (lang.isEmpty() ? QString() : '[' + lang + ']')] = xml.readElementText();
    }
    // atEnd() is also true after a parse error, so only this check tells a broken file from one
    // read to its end.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(type, "desktop-application");
    EXPECT_EQ(seen.value("id"), appId());
    EXPECT_EQ(seen.value("launchable"), appId() + ".desktop");
    EXPECT_EQ(seen.value("binary"), kBinary);
    EXPECT_EQ(seen.value("name[ja]"), QStringLiteral("タスク・ストッパ")) << "the title screen's name";
    EXPECT_EQ(languages, (QStringList{"ja", "en"})) << "both editions";
}

// The metainfo's elements, each with its attributes and text, in document order.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};
// Flattens the tree: text goes to the element started last, even after that element has closed.
// That suits elements holding only text, while a parent's words after a child would land on the
// child. Whitespace between tags trims to nothing.
QList<Element> readMetainfo()
{
    QList<Element> elements;
    QFile f(dataFile(appId() + QStringLiteral(".metainfo.xml")));
    if (!f.open(QIODevice::ReadOnly))
        return elements;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            elements.append({xml.name().toString(), xml.attributes(), {}});
        else if (xml.isCharacters() && !elements.isEmpty())
            elements.last().text += xml.text().trimmed();
    }
    // ASSERT macros need a function returning void, so the failure is recorded here and the
    // elements read so far are still returned.
    if (xml.hasError())
        ADD_FAILURE() << xml.errorString().toStdString();
    return elements;
}
// Document order decides: with several elements of one name the first wins, and a missing one
// gives an empty string.
QString firstText(const QList<Element>& elements, const QString& name)
{
    for (const Element& e : elements)
        if (e.name == name)
            return e.text;
    return {};
}

TEST(Desktop, MetainfoLicencesEachHaveTheirTextInTheTree)
{
    const auto elements = readMetainfo();
    EXPECT_EQ(firstText(elements, "metadata_license"), "CC0-1.0");
    const QString project = firstText(elements, "project_license");
    // Only " AND " separates licences. An expression joined in another way stays one string and
    // finds no text file of that name below.
    const QStringList ids = project.split(QStringLiteral(" AND "));
    EXPECT_TRUE(ids.contains("GPL-3.0-or-later")) << project.toStdString() << ": the code";
    EXPECT_TRUE(ids.contains("CC-BY-SA-4.0")) << project.toStdString() << ": the pictures";
    for (const QString& id : ids + QStringList{firstText(elements, "metadata_license")})
        EXPECT_TRUE(QFile::exists(QStringLiteral(GAME_SOURCE_DIR "/LICENSES/") + id + ".txt")) << id.toStdString();
}

// Software centres fetch the screenshots from the repository that the metainfo names as home: each must be a
// committed picture of the size the metainfo gives, and every committed screenshot is offered.
TEST(Desktop, MetainfoScreenshotsAreTheCommittedPicturesAtTheirListedSizes)
{
    const auto elements = readMetainfo();
    // The first url element is taken whatever its type, so the home page has to come before the
    // others.
    const QString home = firstText(elements, "url");
    ASSERT_TRUE(home.startsWith("https://github.com/")) << home.toStdString();
    // A home ending in owner/game turns into the raw host followed by owner/game/main/, and what
    // remains of an image's address after that prefix is its path in the tree.
    const QString raw = QStringLiteral("https://raw.githubusercontent.com/")
        + home.mid(QStringLiteral("https://github.com/").size()) + QStringLiteral("/main/");
    QStringList offered;
    int defaults = 0;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (elements[i].name == "screenshot" && elements[i].attributes.value("type") == QLatin1String("default"))
            ++defaults;
        if (elements[i].name != "image")
            continue;
        const Element& image = elements[i];
        SCOPED_TRACE(image.text.toStdString());
        ASSERT_TRUE(image.text.startsWith(raw)) << "not a file of the repository at " << raw.toStdString();
        const QString path = image.text.mid(raw.size());
        const QImage picture(QStringLiteral(GAME_SOURCE_DIR "/") + path);
        ASSERT_FALSE(picture.isNull()) << "not in the tree";
        EXPECT_EQ(picture.size(),
                  QSize(image.attributes.value("width").toInt(), image.attributes.value("height").toInt()));
        EXPECT_GE(picture.width(), 320) << "too small to show what the game looks like";
        offered << QFileInfo(path).fileName();
    }
    EXPECT_EQ(defaults, 1);
    // Each screenshot shows the English edition, and the Japanese edition's to Japanese readers.
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (elements[i].name != "image")
            continue;
        const bool japanese = elements[i].attributes.value("xml:lang") == QLatin1String("ja");
        EXPECT_EQ(elements[i].text.endsWith(QLatin1String(".en.png")), !japanese) << elements[i].text.toStdString();
    }
    const QStringList committed =
        QDir(QStringLiteral(GAME_SOURCE_DIR "/data/screenshots")).entryList(QDir::Files, QDir::Name);
    // The metainfo may list pictures in any order, while the folder listing is by name. A picture
    // offered twice still fails, as the list would be longer than the folder's.
    offered.sort();
    EXPECT_EQ(offered, committed);
}

TEST(Desktop, EveryWindowCarriesTheIconAtEachSmallDrawnSize)
{
    const QStringList files = QDir(":/icon").entryList(QDir::Files);
    QList<QSize> drawn;
    for (const QString& file : files) {
        const QImage img(":/icon/" + file);
        // The file name is the size: 48.png must hold a 48 by 48 picture.
        const int size = QFileInfo(file).baseName().toInt();
        EXPECT_EQ(img.size(), QSize(size, size)) << file.toStdString();
        EXPECT_LT(qAlpha(img.pixel(0, 0)), 16) << file.toStdString() << ": the rounded corners are see-through";
        drawn << img.size();
    }
    for (int size : {16, 32, 48, 64})
        EXPECT_TRUE(drawn.contains(QSize(size, size))) << size;
    for (const QSize& size : drawn) // a large icon would be sent with every new window (menus have their own)
        EXPECT_LE(size.width(), 64);

    const QIcon icon = QApplication::windowIcon();
    // Equal counts mean that no drawn size was left out of the application's icon and that no two
    // files share a size.
    EXPECT_EQ(icon.availableSizes().size(), drawn.size());
    test::Driver d;
    QWidget* w = d.current().window();
    // Copies of one icon share a cache key, so equality shows that the window uses the
    // application's icon and not one of its own.
    EXPECT_EQ(w->windowIcon().cacheKey(), icon.cacheKey());
    EXPECT_EQ(w->windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QImage(":/icon/16.png").pixelColor(8, 8));
}

} // namespace
