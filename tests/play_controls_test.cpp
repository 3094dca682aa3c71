// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls a player may use beyond play itself, through real keys, clicks and the wheel: full screen and
// the window's scale, pause, the scenes' skip, auto-advance and backlog, and the settings kept between runs.
#include "driver.h"
#include "graph.h"
#include "playthrough.h"
#include "scene_play.h"

#include "runtime/game.h"
#include "runtime/game_window.h"
#include "runtime/language.h"
#include "runtime/overlays.h"
#include "runtime/settings.h"
#include "runtime/settings_panel.h"
#include "scenes/scene_player.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <map>

namespace {

using scene::Scene;

rt::GameWindow& gameWindow(test::Driver& d) { return d.game().window(); }

TEST(Scale, CtrlPlusAndMinusSetTheWindowFromOnceToThreeTimesItsSize)
{
    test::Driver d;
    const QSize own = d.current().window()->size();
    const struct {
        int key;
        int scale;
    } steps[] = {{Qt::Key_Equal, 2}, {Qt::Key_Plus, 3},  {Qt::Key_Equal, 3}, {Qt::Key_Minus, 2},
                 {Qt::Key_Minus, 1}, {Qt::Key_Minus, 1}, {Qt::Key_Equal, 2}};
    for (const auto& s : steps) {
        d.chord(s.key, Qt::ControlModifier);
        SCOPED_TRACE(s.scale);
        EXPECT_EQ(gameWindow(d).scale(), s.scale);
        EXPECT_EQ(gameWindow(d).size(), own * s.scale);
        EXPECT_EQ(d.game().settings().scale, s.scale);
    }
    d.click("Command1"); // through the scaled window, hit-tested
    EXPECT_TRUE(d.visible("Label2")) << "the click reached OK";
    EXPECT_EQ(gameWindow(d).size(), own * 2) << "a screen change keeps the scale";
}

TEST(Scale, FromTwiceTheSizeOnPicturesComeFromTheirTwiceSizeCopies)
{
    test::Driver d{1, false};
    d.jumpTo("talk");
    EXPECT_EQ(d.image("Image9")->picture().image.devicePixelRatio(), 1.0);
    d.chord(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(d.image("Image9")->picture().image.devicePixelRatio(), 2.0) << "the screen in play, at once";
    d.chord(Qt::Key_Equal, Qt::ControlModifier);
    d.jumpTo("talk2");
    EXPECT_EQ(d.image("Image9")->picture().image.devicePixelRatio(), 2.0) << "a screen shown after";
}

// Every button's edges at each scale: the last pixel of the button takes the click, the first outside does not.
TEST(Scale, ClicksFindTheControlsAtTheirEdgesAtEveryScale)
{
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        test::Driver d{1, false};
        d.game().changeSettings([scale](rt::Settings& s) { s.scale = scale; });
        d.jumpTo("start");
        test::Driver::flush();
        const QRect button = d.button("Command1")->widget()->geometry(); // 開始, in the screen's pixels
        const int inside = button.right() * scale + scale - 1, outside = (button.right() + 1) * scale;
        const int y = button.center().y() * scale;
        d.clickWindowPixel({outside, y});
        EXPECT_EQ(d.currentName(), "start") << "just right of 開始";
        d.clickWindowPixel({inside, y});
        EXPECT_EQ(d.currentName(), "Form3") << "the last pixel of 開始";
    }
}

TEST(FullScreen, F11AndAltEnterShowTheScreenCentredAtTheLargestWholeScaleThatFits)
{
    test::Driver d;
    const QSize own = d.current().window()->size();
    const QSize area = QGuiApplication::primaryScreen()->geometry().size();
    const int fits = std::max(1, std::min(area.width() / own.width(), area.height() / own.height()));
    d.key(Qt::Key_F11);
    EXPECT_TRUE(d.game().settings().fullScreen);
    EXPECT_TRUE(gameWindow(d).windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(gameWindow(d).scale(), fits);
    d.click("Command1");
    EXPECT_TRUE(d.visible("Label2")) << "clicks reach the screen in the middle";
    for (int n = 0; n < 4; ++n)
        d.click("Command1");
    EXPECT_EQ(d.currentName(), "start");
    EXPECT_TRUE(gameWindow(d).windowState() & Qt::WindowFullScreen) << "full screen stays on across screens";
    d.chord(Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(d.game().settings().fullScreen);
    EXPECT_FALSE(gameWindow(d).windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(gameWindow(d).size(), d.current().window()->size());
}

// What a stage shows and holds, to compare two plays of it.
QStringList snapshot(test::Driver& d)
{
    QStringList out;
    for (const auto& c : d.current().controls()) {
        QString line = QStringLiteral("%1(%2) %3 %4,%5 %6x%7")
                           .arg(c->name())
                           .arg(c->index())
                           .arg(c->visible())
                           .arg(c->left())
                           .arg(c->top())
                           .arg(c->width())
                           .arg(c->height());
        if (auto* l = dynamic_cast<rt::Label*>(c.get()))
            line += ' ' + l->caption();
        out << line;
    }
    const game::Run& r = d.run();
    out << QStringLiteral("%1/%2 %3/%4 %5/%6")
               .arg(r.fieldBattle.kills)
               .arg(r.fieldBattle.hits)
               .arg(r.withGunfight.kills)
               .arg(r.withGunfight.hits)
               .arg(r.withDuel.kills)
               .arg(r.withDuel.hits);
    return out;
}

// Each action stage, paused for a while and resumed, stands where the same stage played for the same time
// without a pause stands: no tick lost or doubled, and no key or click taken while paused.
TEST(Pause, EachStageResumesExactlyWhereItStoppedAndTakesNoInputMeanwhile)
{
    const struct {
        const char* stage;
        std::function<void(test::Driver&)> start;
        int beforeMs, afterMs;
    } stages[] = {
        {"game", [](test::Driver& d) { d.click("Command1"); }, 1250, 900},
        {"game2",
         [](test::Driver& d) {
             for (int n = 0; n < 5; ++n)
                 d.click("Command1");
             d.click("Label5");
         },
         5150, 4320},
        {"game3",
         [](test::Driver& d) {
             for (int n = 0; n < 16; ++n)
                 d.click("Command2");
             d.click("Command1");
         },
         2450, 1330},
        {"lasbos", [](test::Driver& d) { d.click("Command1"); }, 1750, 1260},
        {"boom", [](test::Driver&) {}, 3330, 2050},
    };
    for (const auto& s : stages) {
        SCOPED_TRACE(s.stage);
        test::Driver played{5, false}, paused{5, false};
        QStringList expected, atPause, meanwhile, got;
        for (test::Driver* d : {&played, &paused}) {
            d->run().playerName = "山田";
            d->jumpTo(s.stage);
            s.start(*d);
        }
        test::Playthrough straight{played}, interrupted{paused};
        straight.wait(s.beforeMs + s.afterMs);
        expected = snapshot(played);

        interrupted.wait(s.beforeMs);
        paused.key(Qt::Key_Escape);
        ASSERT_TRUE(paused.game().paused());
        atPause = snapshot(paused);
        interrupted.wait(5000); // time passes; nothing ticks
        for (int key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right})
            paused.key(key);
        paused.clickAt(150, 150); // the screen's corner, away from the panel's buttons
        meanwhile = snapshot(paused);
        EXPECT_EQ(meanwhile, atPause);
        paused.key(Qt::Key_Escape);
        ASSERT_FALSE(paused.game().paused());
        interrupted.wait(s.afterMs);
        got = snapshot(paused);
        EXPECT_EQ(got, expected);
    }
}

TEST(Pause, PAlsoPausesAndThePanelsButtonsResumeOrQuit)
{
    test::Driver d{1, false};
    d.jumpTo("lasbos");
    d.click("Command1");
    d.key(Qt::Key_P);
    ASSERT_TRUE(d.game().paused());
    EXPECT_TRUE(d.timer("Timer1")->paused());
    d.key(Qt::Key_Return); // 再開 holds the focus
    EXPECT_FALSE(d.game().paused());
    d.key(Qt::Key_P);
    d.key(Qt::Key_Tab);
    d.key(Qt::Key_Tab);
    d.key(Qt::Key_Space); // 終了
    EXPECT_TRUE(d.ended());
}

TEST(Pause, ScreensWithoutAPauseOpenTheSettingsOnEscInstead)
{
    for (const char* screen : {"Form1", "start", "talk", "Form2", "endroll"}) {
        SCOPED_TRACE(screen);
        test::Driver d{1, false};
        d.jumpTo(screen);
        d.key(Qt::Key_Escape);
        EXPECT_FALSE(d.game().paused());
        EXPECT_TRUE(d.game().settingsOpen());
        d.key(Qt::Key_Escape);
        EXPECT_FALSE(d.game().settingsOpen());
        d.key(Qt::Key_F1);
        EXPECT_TRUE(d.game().settingsOpen()) << "F1 on every screen";
    }
}

TEST(Pause, LosingTheFocusPausesAStageOnlyWhereTheSettingSaysSo)
{
    for (bool setting : {false, true}) {
        SCOPED_TRACE(setting);
        test::Driver d{1, false};
        d.game().changeSettings([setting](rt::Settings& s) { s.pauseWhenInactive = setting; });
        d.jumpTo("game2");
        QWidget other;
        other.show();
        other.activateWindow();
        QApplication::setActiveWindow(&other);
        test::Driver::flush();
        EXPECT_EQ(d.game().paused(), setting);
    }
}

Scene& sceneIn(test::Driver& d) { return dynamic_cast<Scene&>(d.current()); }

// Holding Ctrl plays every scene to its last line, one line a tick, and never into the next screen.
TEST(Reading, SkipStopsAtEachScenesLastLine)
{
    for (const test::Edge* way : test::sceneWays()) {
        SCOPED_TRACE(scenetest::trace(*way));
        test::Driver d{1, false};
        scenetest::arrive(d, *way);
        test::Playthrough p{d};
        const int last = sceneIn(d).script().last;
        d.keyDown(Qt::Key_Control);
        p.wait(60 * 50);
        EXPECT_EQ(d.currentName(), way->from) << "skipped into the next screen";
        EXPECT_EQ(sceneIn(d).step + 1, last) << "not at the last line";
        EXPECT_FALSE(sceneIn(d).skipping());
        d.keyUp(Qt::Key_Control);
        d.click(scenetest::okOf(d));
        EXPECT_EQ(d.currentName(), way->to);
    }
}

TEST(Reading, SkipGoesAtTwentyLinesASecondAndStopsWhenCtrlIsLetGo)
{
    test::Driver d{1, false};
    d.jumpTo("talk");
    test::Playthrough p{d};
    d.keyDown(Qt::Key_Control);
    p.wait(50 * 4);
    EXPECT_EQ(sceneIn(d).step, 4);
    d.keyUp(Qt::Key_Control);
    p.wait(1000);
    EXPECT_EQ(sceneIn(d).step, 4);
}

TEST(Reading, AutoAdvanceHoldsEachLineForItsLengthAndWaitsAtTheLast)
{
    test::Driver d{1, false};
    d.jumpTo("talk");
    test::Playthrough p{d};
    d.key(Qt::Key_A);
    EXPECT_TRUE(d.game().autoAdvance());
    const auto marked = [&] {
        for (QLabel* l : sceneIn(d).window()->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("AUTO")) && l->isVisible())
                return true;
        return false;
    };
    EXPECT_TRUE(marked());
    for (int line = 0; line < 3; ++line) {
        const int hold = Scene::autoAdvanceMs(sceneIn(d).linesSoFar().back(), rt::Settings::Pace::Normal);
        const int before = sceneIn(d).step;
        p.wait(hold - 1);
        EXPECT_EQ(sceneIn(d).step, before) << "line " << line;
        p.wait(1);
        EXPECT_EQ(sceneIn(d).step, before + 1) << "line " << line;
    }
    p.wait(120000);
    EXPECT_EQ(d.currentName(), "talk");
    EXPECT_EQ(sceneIn(d).step + 1, sceneIn(d).script().last);
    d.key(Qt::Key_A);
    EXPECT_FALSE(d.game().autoAdvance());
    EXPECT_FALSE(marked());
    d.click("Command1");
    EXPECT_EQ(d.currentName(), "game");
}

// Auto-advance gives a line of the English edition the time of a Japanese line of half its letters.
TEST(Reading, AnEnglishLineStaysAsLongAsAJapaneseLineOfHalfItsLetters)
{
    using Line = scene::Scene::Line;
    const Line japanese{QString(), QStringLiteral("試験のルールは簡単だ。"), QString()};           // 11 characters
    const Line english{QString(), QStringLiteral("The rules are simple."), QStringLiteral("Go.")}; // 24 letters
    for (const auto pace : {rt::Settings::Pace::Slow, rt::Settings::Pace::Normal, rt::Settings::Pace::Fast}) {
        const int inJapanese = scene::Scene::autoAdvanceMs(japanese, pace);
        rt::useLanguage(rt::Language::English);
        const int inEnglish = scene::Scene::autoAdvanceMs(english, pace);
        rt::useLanguage(rt::Language::Japanese);
        EXPECT_EQ(inEnglish, scene::Scene::autoAdvanceMs(Line{QString(), QString(12, QChar(u'あ')), QString()}, pace));
        EXPECT_LT(inJapanese, inEnglish);
    }
}

TEST(Reading, TheBacklogHoldsTheLinesSoFarWithTheirSpeakersAndClosesAsTheyAsk)
{
    test::Driver d{1, false};
    d.run().playerName = "山田";
    d.jumpTo("talk");
    for (int n = 0; n < 3; ++n)
        d.click("Command1");
    const auto& lines = sceneIn(d).linesSoFar();
    ASSERT_EQ(lines.size(), 4u) << "the opening line and three said";
    EXPECT_EQ(lines[0].first, "　某傭兵育成所にて・・・");
    EXPECT_EQ(lines[1].speaker, "試験官A");
    EXPECT_EQ(lines[3].speaker, "試験官A");
    d.key(Qt::Key_PageUp);
    ASSERT_TRUE(sceneIn(d).backlogOpen());
    QString shown;
    for (QLabel* l : sceneIn(d).window()->findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("試験官A「")))
            shown = l->text();
    EXPECT_EQ(shown.count('\n'), 3) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("某傭兵育成所にて・・・"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("試験官A「昨日の筆記試験、合格おめでとう。合格者は皆、")))
        << "a line's two halves run on in Japanese: " << shown.toStdString();
    d.click("Command1"); // lands on the backlog, which closes
    EXPECT_FALSE(sceneIn(d).backlogOpen());
    EXPECT_EQ(sceneIn(d).step, 3) << "the click only closed it";
    d.wheel(120);
    EXPECT_TRUE(sceneIn(d).backlogOpen());
    d.key(Qt::Key_Escape);
    EXPECT_FALSE(sceneIn(d).backlogOpen());
    EXPECT_FALSE(d.game().settingsOpen()) << "Esc closed the backlog only";
}

// Every panel over a screen takes the size its heading and controls need: none is cut or squeezed.
TEST(Panels, HoldTheirHeadingAndControlsWhole)
{
    test::Driver d{1, false};
    const auto checkWhole = [&d](const char* which) {
        std::vector<const rt::Overlay*> overlays;
        for (const QWidget* w : d.current().window()->findChildren<QWidget*>())
            if (const auto* o = dynamic_cast<const rt::Overlay*>(w); o && o->isVisible())
                overlays.push_back(o);
        ASSERT_FALSE(overlays.empty()) << which;
        const QWidget* panel = overlays.back()->panel(); // the newest, over any other
        int shown = 0;
        for (const QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!c->isVisible())
                continue;
            ++shown;
            EXPECT_TRUE(panel->rect().contains(c->geometry())) << which << ": a control leaves the panel";
            EXPECT_GE(c->height(), c->minimumSizeHint().height()) << which << ": a control is squeezed";
        }
        EXPECT_GE(shown, 2) << which << ": the heading and what it heads";
    };
    d.jumpTo("talk");
    d.key(Qt::Key_PageUp); // one line so far
    checkWhole("the backlog");
    d.key(Qt::Key_Escape);
    d.jumpTo("game3");
    d.key(Qt::Key_Escape);
    checkWhole("the pause");
    d.game().openSettings();
    checkWhole("the settings");
}

// The settings round-trip through QSettings, and a file that makes no sense leaves the defaults.
TEST(Settings, AreKeptBetweenRunsAndAFileThatMakesNoSenseLeavesTheDefaults)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString file = QSettings().fileName();
    QFile::remove(file);
    rt::Settings chosen;
    chosen.fullScreen = true;
    chosen.scale = 3;
    chosen.pauseWhenInactive = true;
    chosen.autoAdvance = rt::Settings::Pace::Fast;
    chosen.language = rt::Language::English;
    chosen.save();
    QSettings().sync();
    const rt::Settings read = rt::Settings::load();
    EXPECT_TRUE(read.fullScreen);
    EXPECT_EQ(read.scale, 3);
    EXPECT_TRUE(read.pauseWhenInactive);
    EXPECT_EQ(read.autoAdvance, rt::Settings::Pace::Fast);
    EXPECT_EQ(read.language, rt::Language::English);
    chosen.language.reset(); // back to the locale's
    chosen.save();
    QSettings().sync();
    EXPECT_EQ(rt::Settings::load().language, std::nullopt);

    const struct {
        const char* what;
        QByteArray text;
        bool warned;
    } damaged[] = {
        {"values out of range", "[window]\nscale=99\nfullScreen=maybe\n[reading]\nautoAdvance=-7\nlanguage=fr\n",
         false},
        {"not a settings file at all", QByteArray("\x00\xff\xfe[[[\n=\n\x01", 10), true},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        test::WarningLog log;
        const rt::Settings s = rt::Settings::load();
        EXPECT_LE(s.scale, rt::Settings::kLargestScale);
        EXPECT_EQ(s.language, std::nullopt) << "an edition there is not: the locale's";
        EXPECT_GE(s.scale, 1);
        EXPECT_LE(log.warnings.size(), 1);
    }
    QFile::remove(file);
    QStandardPaths::setTestModeEnabled(false);
}

TEST(Settings, ThePanelChangesTheGameAtOnce)
{
    test::Driver d;
    d.key(Qt::Key_F1);
    ASSERT_TRUE(d.game().settingsOpen());
    rt::SettingsPanel* panel = nullptr;
    for (QWidget* w : d.current().window()->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<rt::SettingsPanel*>(w))
            panel = found;
    ASSERT_NE(panel, nullptr);
    QCheckBox* fullScreen = nullptr;
    for (QCheckBox* c : panel->findChildren<QCheckBox*>())
        if (c->text().startsWith(QStringLiteral("全画面")))
            fullScreen = c;
    ASSERT_NE(fullScreen, nullptr);
    fullScreen->click();
    test::Driver::flush();
    EXPECT_TRUE(d.game().settings().fullScreen);
    EXPECT_TRUE(gameWindow(d).windowState() & Qt::WindowFullScreen);
    d.key(Qt::Key_Escape);
    EXPECT_FALSE(d.game().settingsOpen());
}

// The language row: the choice is kept, and the game speaks it from the next screen on; the screen in play
// keeps its texts.
TEST(Settings, TheLanguageChosenSpeaksFromTheNextScreen)
{
    test::Driver d;
    d.jumpTo(QStringLiteral("start"));
    d.key(Qt::Key_F1);
    rt::SettingsPanel* panel = nullptr;
    for (QWidget* w : d.current().window()->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<rt::SettingsPanel*>(w))
            panel = found;
    ASSERT_NE(panel, nullptr);
    std::map<QString, QRadioButton*> choices;
    for (QRadioButton* b : panel->findChildren<QRadioButton*>())
        choices[b->text()] = b;
    ASSERT_TRUE(choices.count(QStringLiteral("English")) && choices.count(QStringLiteral("自動")));
    EXPECT_TRUE(choices[QStringLiteral("自動")]->isChecked()) << "the locale's, until the player chooses";
    choices[QStringLiteral("English")]->click();
    test::Driver::flush();
    EXPECT_EQ(d.game().settings().language, rt::Language::English);
    EXPECT_EQ(rt::currentLanguage(), rt::Language::English);
    d.key(Qt::Key_Escape);
    EXPECT_EQ(d.caption(QStringLiteral("Command1")), QStringLiteral("開始")) << "the title keeps its texts";
    d.click(QStringLiteral("Command1"));
    EXPECT_EQ(d.currentName(), QStringLiteral("Form3"));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QStringLiteral("Enlistment Form"));
    d.game().changeSettings([](rt::Settings& s) { s.language = rt::Language::Japanese; });
    EXPECT_EQ(rt::currentLanguage(), rt::Language::Japanese);
}

} // namespace
