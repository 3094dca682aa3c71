// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks over the game's data as a whole: every screen builds, every picture a layout names is embedded,
// every way between screens leads where the screen graph says, the screen table matches the screens and
// the README, and the source folders include only the folders below them.
#include "driver.h"
#include "graph.h"

#include "game/game_screen.h"
#include "game/screen_table.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(Data, EveryPictureThatALayoutNamesIsEmbedded)
{
    test::Driver d{1, false};
    int pictures = 0;
    for (rt::Screen* s : d.game().screens()) {
        d.jumpTo(s->name());
        ASSERT_TRUE(s->loaded()) << s->name().toStdString();
        for (const auto& c : s->controls()) {
            auto* im = dynamic_cast<rt::Image*>(c.get());
            if (!im || im->picture().name.isEmpty())
                continue;
            ++pictures;
            EXPECT_FALSE(im->picture().isNull()) << s->name().toStdString() << '.' << im->name().toStdString() << ": "
                                                 << im->picture().name.toStdString() << " is not embedded";
        }
    }
    EXPECT_GT(pictures, 0);
}

TEST(Data, EveryScreenHasAFixedWindowWithATitleThatOffersNoMaximise)
{
    test::Driver d{1, false};
    for (rt::Screen* s : d.game().screens()) {
        d.jumpTo(s->name());
        ASSERT_NE(s->window(), nullptr);
        QWidget* w = s->window()->window(); // the top-level window the screen is shown in
        EXPECT_EQ(w->windowTitle(), s->title()) << s->name().toStdString();
        EXPECT_EQ(w->size(), s->window()->size()) << s->name().toStdString();
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << s->name().toStdString();
        // What the window system is told: no maximise for a window that cannot grow (the hints count only
        // with CustomizeWindowHint), while the title, the close box and minimise stay.
        ASSERT_NE(w->windowHandle(), nullptr) << s->name().toStdString();
        const Qt::WindowFlags flags = w->windowHandle()->flags();
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << s->name().toStdString();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << s->name().toStdString();
        for (Qt::WindowType kept :
             {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint})
            EXPECT_TRUE(flags.testFlag(kept)) << s->name().toStdString() << ": flag " << std::hex << int(kept);
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << s->name().toStdString();
    }
}

// Each way taken from its screen, as a player takes it: scenes by their OK clicks, stages played to their
// end. Only the screen it leads to is loaded afterwards, or none once the game has ended: showing a
// screen unloads the one that led there, whichever way it came.
TEST(Data, EveryWayBetweenScreensLeadsWhereTheScreenGraphSays)
{
    QSet<QString> left, reached{"Form1"};
    for (const test::Edge& e : test::screenGraph()) {
        SCOPED_TRACE((e.from + " by " + e.trigger).toStdString());
        test::Driver d{1, false};
        test::Playthrough p{d};
        try {
            test::take(p, e);
        } catch (const std::exception& ex) {
            ADD_FAILURE() << ex.what();
            continue;
        }
        if (e.to.isEmpty()) {
            EXPECT_TRUE(d.ended());
            EXPECT_EQ(d.loadedNames(), QStringList{});
        } else {
            EXPECT_EQ(d.loadedNames(), QStringList{e.to});
        }
        if (e.checkpoint) {
            EXPECT_EQ(p.checkpoint(), *e.checkpoint);
        }
        left << e.from;
        reached << e.to;
    }
    test::Driver all{1, false};
    for (rt::Screen* s : all.game().screens()) {
        if (s->name() == "Form4") // empty, and nothing shows it
            continue;
        EXPECT_TRUE(reached.contains(s->name())) << s->name().toStdString() << " is never shown";
        EXPECT_TRUE(left.contains(s->name())) << s->name().toStdString() << " leads nowhere";
    }
}

QString sourceFile(const QString& path)
{
    QFile f(QStringLiteral(GAME_SOURCE_DIR "/") + path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(ScreenTable, NamesEveryScreenOnceWithItsTitleClassAndFile)
{
    test::Driver d{1, false};
    EXPECT_EQ(d.game().screens().size(), game::kScreens.size());
    QSet<QString> names;
    for (const game::ScreenEntry& e : game::kScreens) {
        SCOPED_TRACE(e.name);
        EXPECT_FALSE(names.contains(e.name));
        names << e.name;
        auto* s = dynamic_cast<game::GameScreen*>(d.game().screen(e.name));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->id(), e.id);
        d.jumpTo(e.name);
        EXPECT_EQ(s->window()->window()->windowTitle(), e.title);
        const QString file = QString::fromLatin1(e.file);
        EXPECT_FALSE(sourceFile(file).isEmpty()) << "no " << e.file;
        QString header = file;
        header.replace(QRegularExpression(QStringLiteral("\\.cpp$")), QStringLiteral(".h"));
        EXPECT_TRUE(sourceFile(header).contains(QStringLiteral("class %1 : ").arg(e.className)))
            << header.toStdString() << " declares no class " << e.className;
    }
}

TEST(ScreenTable, TheReadmeCarriesTheSameTable)
{
    const QString readme = sourceFile(QStringLiteral("README.md"));
    ASSERT_FALSE(readme.isEmpty());
    for (const game::ScreenEntry& e : game::kScreens) {
        const QString row =
            QStringLiteral("| `%1` | %2 | `%3` | `%4` | %5 |").arg(e.name, e.title, e.className, e.file, e.role);
        EXPECT_TRUE(readme.contains(row)) << "README lacks: " << row.toStdString();
    }
}

// The folders, bottom first: each may include its own files and those of the folders below it. Screens
// include no other screen, only the scene player and the cast beside them.
TEST(Sources, EachFolderIncludesOnlyTheFoldersBelowIt)
{
    const std::map<QString, int> level = {{"audio", -1},  {"runtime", 0},    {"game", 1},
                                          {"opening", 2}, {"enlistment", 2}, {"scenes", 2},
                                          {"stages", 2},  {"closing", 2},    {"app", 3}};
    const QSet<QString> shared = {"scenes/scene_player.h", "scenes/cast.h"};
    const QRegularExpression include(QStringLiteral("^#include \"([a-z_]+)/([a-z_]+\\.h)\""),
                                     QRegularExpression::MultilineOption);
    int files = 0;
    for (const auto& [folder, rank] : level) {
        QDirIterator it(QStringLiteral(GAME_SOURCE_DIR "/") + folder, {"*.h", "*.cpp"}, QDir::Files);
        while (it.hasNext()) {
            const QString path = folder + '/' + QFileInfo(it.next()).fileName();
            ++files;
            const QString own = QFileInfo(path).completeBaseName();
            EXPECT_FALSE(sourceFile(path).contains(QStringLiteral("#include \"../"))) << path.toStdString();
            for (auto m = include.globalMatch(sourceFile(path)); m.hasNext();) {
                const auto hit = m.next();
                const QString target = hit.captured(1) + '/' + hit.captured(2);
                const auto to = level.find(hit.captured(1));
                if (to == level.end())
                    continue; // not one of the game's folders
                const bool below = to->second < rank;
                const bool itsOwn = hit.captured(1) == folder && QFileInfo(target).completeBaseName() == own;
                const bool besideIt = to->second == rank && rank == 2 && shared.contains(target);
                const bool sameFolder = hit.captured(1) == folder && rank != 2;
                EXPECT_TRUE(below || itsOwn || besideIt || sameFolder)
                    << path.toStdString() << " includes " << target.toStdString();
            }
        }
    }
    EXPECT_GT(files, 40);
}

} // namespace
