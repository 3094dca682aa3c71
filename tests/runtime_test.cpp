// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen runtime under real input: stacking and hit-testing, focus and keys, timers, unloading.
#include "driver.h"

#include "app/task_stopper.h"
#include "runtime/pictures.h"
#include "runtime/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace rt;

// A screen made only for these tests; it joins the game's screens at run time.
class probe : public Screen {
public:
    // The name is what jumpTo() and loadedNames() use, so a test that adds a second probe must
    // give it a name of its own. The window title stays "Probe" for all of them.
    explicit probe(Game& g, const QString& name = QStringLiteral("probe")) : Screen(g, name, QStringLiteral("Probe")) {}
    // At 15 twips to the pixel this is a window of 400 by 300 pixels at the screen's top left
    // corner.
    Form form() const override { return {Qt::white, 0, 0, 6000, 4500}; }

    // What the handlers did, in order. It belongs to the screen object and not to its window, so
    // entries pile up over an unload and a new load unless a test clears them.
    QStringList events;
    // Makes a button's handler unload its own screen while that handler is still running.
    bool unloadInClick = false;
    Screen* showInClick = nullptr;
    // Runs at the end of the load handler, so that a test can look at the state of the game in the
    // middle of a screen change. It may be left empty.
    std::function<void()> whileLoading;
    // The control pointers are null until the first load, when the layout fills them in; another
    // load sets them to newly built controls.
    Label* Plain{};
    Label* Cover{};
    Image* Target{};
    Image* Natural{};
    Image* Stretched{};
    Image* Hidden{};
    Button* Command1{};
    Button* Command2{};
    Timer* Timer1{};

protected:
    Layout layout() override
    {
        // Among labels and pictures the earlier entry lies in front: Cover hides the corner of
        // Target that it shares. Buttons lie above both kinds wherever they are listed. The order
        // also decides which button gets the first focus, so moving an entry changes what several
        // tests see.
        return {
            // Listed after the label but a button: it still lies in front.
            label(Cover, "Cover", "", 0, 0, 1500, 1500).transparentBack(),
            image(Target, "Target", "", 0, 0, 3000, 3000).click([this] { events << "Target"; }),
            button(Command2, "Command2", "two", 3300, 3300, 900, 450).click([this] { clicked("Command2"); }),
            button(Command1, "Command1", "one", 300, 300, 900, 450).click([this] { clicked("Command1"); }),
            label(Plain, "Plain", "<b>name</b>", 3300, 0, 2000, 400).click([this] { events << "Plain"; }),
            image(Natural, "Natural", "faces/face1.gif", 3300, 900, 100, 100),
            image(Stretched, "Stretched", "faces/face1.gif", 4500, 900, 1500, 1500).stretched(),
            image(Hidden, "Hidden", "faces/face2.gif", 4500, 2500, 100, 100).hidden(),
            timer(Timer1, "Timer1", 100, false).tick([this] { events << "tick"; }),
        };
    }
    void onLoad() override
    {
        events << "load";
        if (whileLoading)
            whileLoading();
    }
    // Both key handlers write the key's portable name, such as "Left" or "A", so the expected
    // lists can be given as plain text.
    void onKeyDown(Qt::Key key, Qt::KeyboardModifiers) override { events << "down " + QKeySequence(key).toString(); }
    void onKeyUp(Qt::Key key, Qt::KeyboardModifiers) override { events << "up " + QKeySequence(key).toString(); }

private:
    // Shared by both buttons. With neither switch set it just records the click; with one set it
    // changes screens from inside the handler and then adds "continued", which shows that control
    // came back here afterwards.
    void clicked(const QString& what)
    {
        events << what;
        if (showInClick) {
            // The other screen's load handler has run by the time this returns, and this probe is
            // no longer loaded although its handler is still on the stack.
            runtime().show(*showInClick);
            events << "continued";
        }
        if (unloadInClick) {
            runtime().unload(*this);
            // The handler goes on after the unload: its controls must stay safe to use.
            Command1->setCaption("after");
            Plain->setCaption("after");
            // The layout creates the timer switched off, so it is asked to run here; otherwise a
            // later fire() that does nothing would prove little about the screen being gone.
            Timer1->setEnabled(true);
            events << "continued";
        }
    }
};

// The driver is declared before the probe because the probe is added to the driver's game. SetUp
// loads the probe, so the events of each test begin with "load".
struct Runtime : ::testing::Test {
    test::Driver d{1, false};
    probe& p = d.game().add<probe>();
    void SetUp() override { d.jumpTo("probe"); }
};

TEST_F(Runtime, WindowIsPlacedAndSizedInTwips)
{
    QWidget* w = p.window();
    // 6000 twips / 15 = 400 pixels and 4500 / 15 = 300. The button below converts the same way:
    // 300, 300, 900, 450 become 20, 20, 60, 30.
    EXPECT_EQ(w->size(), QSize(400, 300));
    EXPECT_EQ(w->windowTitle(), "Probe");
    EXPECT_EQ(d.button("Command1")->widget()->geometry(), QRect(20, 20, 60, 30));
}

TEST_F(Runtime, ClickGoesToTheTopmostControlAndOneWithoutActionSwallowsIt)
{
    // The button lies above the label listed before it; the transparent label covers part of the image.
    EXPECT_EQ(d.controlAt(600, 450), "Command1");
    // The point lies below Command1, which ends at 750 twips, but inside Cover, which ends at
    // 1500, and inside Target, which ends at 3000. At 2250 Cover is passed and Target alone
    // remains.
    EXPECT_EQ(d.controlAt(1200, 1200), "Cover");
    EXPECT_EQ(d.controlAt(2250, 2250), "Target");

    d.clickAt(1200, 1200); // on the cover: nothing
    d.clickAt(2250, 2250); // on the uncovered image
    d.clickAt(600, 450);
    // Three clicks leave two entries: the one on Cover neither records anything nor falls through
    // to Target.
    EXPECT_EQ(p.events, (QStringList{"load", "Target", "Command1"}));
}

TEST_F(Runtime, HiddenControlsLetClicksThroughToWhatLiesBelow)
{
    // The click below goes to the same point that Cover swallows while it is shown, so a different
    // answer can come from its visibility alone.
    p.Cover->setVisible(false);
    d.clickAt(1200, 1200);
    EXPECT_EQ(p.events.last(), "Target");
}

TEST_F(Runtime, LabelsShowMarkupAsPlainText)
{
    // The cast relies on a label being drawn by a QLabel. Left to itself a QLabel guesses whether
    // its text is rich text and would turn this caption into a bold word, so the plain format has
    // to be set explicitly.
    auto* w = static_cast<QLabel*>(p.Plain->widget());
    EXPECT_EQ(w->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->text(), "<b>name</b>");
    d.click("Plain");
    EXPECT_EQ(p.events.last(), "Plain");
}

TEST_F(Runtime, ImagesTakeThePictureSizeUnlessStretched)
{
    // The layout gives Natural 100 by 100 twips, and the picture's own 62 by 79 pixels replace
    // that. Stretched shows the same file and keeps its 1500.
    EXPECT_EQ(p.Natural->width(), toTwips(62));
    EXPECT_EQ(p.Natural->height(), toTwips(79));
    EXPECT_EQ(p.Stretched->width(), 1500);
    p.Natural->setPicture({});
    EXPECT_EQ(p.Natural->width(), toTwips(62)) << "an empty picture keeps the size";
    // Natural was emptied two steps earlier, so this hands over an empty picture and Target keeps
    // the 3000 from its layout.
    p.Target->setPicture(p.Natural->picture());
    EXPECT_EQ(p.Target->width(), 3000) << "no picture was given, so nothing changed";
    // The size comes from the picture itself and not from the image that showed it: Target becomes
    // 62 pixels wide, although Stretched draws the same picture at 1500 twips.
    p.Target->setPicture(p.Stretched->picture());
    EXPECT_EQ(p.Target->width(), toTwips(62));
    EXPECT_EQ(p.Target->picture(), p.Stretched->picture());
}

TEST_F(Runtime, TextIsAskedForByTheInstalledFamilyTheLayoutsFaceStandsFor)
{
    for (const char* name : {"Plain", "Command1"}) {
        const QFont font = d.control(name)->widget()->font();
        EXPECT_TRUE(QFontDatabase::hasFamily(font.family())) << name << ": " << font.family().toStdString();
        EXPECT_EQ(font.family(), rt::fontFamily(QStringLiteral("ＭＳ Ｐゴシック"))) << name;
        // QFont::family() gives the family asked for and QFontInfo the one really used. When they
        // agree, Qt has not quietly put another font in its place.
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << name;
    }
}

TEST_F(Runtime, AHiddenImageHoldsNoPictureThatNothingElseShows)
{
    // Whether the copy with that key is still there once everything nothing holds is let go.
    auto kept = [](const QString& name, qint64 key) {
        // Dropping what nobody holds and then asking again tells the two cases apart: a copy still
        // held comes back with the same cache key, while a newly decoded one has a new key.
        rt::releaseUnusedPictures();
        return rt::picture(name).image.cacheKey() == key;
    };
    const QString name = "faces/face2.gif";
    const QImage picture = QImage(":/assets/" + name).convertToFormat(QImage::Format_ARGB32);
    // A point near the middle of the 64 by 77 picture. It must be fully opaque, as checked next,
    // or the window's background would mix into the colour that drawn() compares.
    const QPoint inPicture(32, 38);
    ASSERT_EQ(picture.pixelColor(inPicture).alpha(), 255);
    auto drawn = [&] {
        // The image starts at pixel 300, 166, since 2500 / 15 is rounded down, so the sample is
        // taken at 332, 204. Stretched ends at pixel 160 above it and does not get in the way.
        return d.grab().pixelColor(QPoint(toPixels(4500), toPixels(2500)) + inPicture) == picture.pixelColor(inPicture);
    };

    EXPECT_EQ(QSize(p.Hidden->width(), p.Hidden->height()), QSize(toTwips(64), toTwips(77)))
        << "built hidden, it is sized from the picture's header";
    // Only the key is stored. The picture returned here is gone at the end of the statement, so
    // the test itself does not keep the copy alive.
    const qint64 unheld = rt::picture(name).image.cacheKey();
    EXPECT_FALSE(kept(name, unheld)) << "built hidden, it holds no copy";

    p.Hidden->setVisible(true);
    EXPECT_TRUE(drawn());
    // Again the key alone: a Picture variable would hold the image through the hiding below and
    // make the last kept() check come out wrong.
    const qint64 shown = p.Hidden->picture().image.cacheKey();
    EXPECT_TRUE(kept(name, shown)) << "shown, it holds its picture";

    p.Hidden->setVisible(false);
    EXPECT_EQ(p.Hidden->picture().name, name);
    EXPECT_FALSE(kept(name, shown)) << "hidden again, it let go";
    p.Hidden->setVisible(true);
    EXPECT_TRUE(drawn()) << "and shows it again";

    // A picture another image shows stays decoded, shared, while one of its images hides.
    p.Natural->setVisible(false);
    // Natural and Stretched show the same file, so hiding one leaves the other holding the decoded
    // copy, and the key does not change.
    EXPECT_TRUE(kept("faces/face1.gif", p.Stretched->picture().image.cacheKey()));
    p.Natural->setVisible(true);
    EXPECT_EQ(p.Natural->picture(), p.Stretched->picture());
}

TEST_F(Runtime, LeavingAScreenLetsGoAtOnceOfPicturesNoOtherLoadedScreenHolds)
{
    // Either way its window is only deleted later, once control is back in the event loop.
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"unloaded", [&] { d.game().unload(p); }},
        {"another screen shown", [&] { d.game().show(*d.game().screen("Form1")); }}, // it shows no face
    };
    for (const auto& [way, leave] : ways) {
        // The first way leaves the probe unloaded, and the load here builds its controls again.
        // Each way therefore starts with the faces shown.
        d.jumpTo("probe");
        const qint64 shown = p.Natural->picture().image.cacheKey();
        leave();
        // Checked with no return to the event loop in between: the picture must go during the
        // unload itself and not together with the window, which is deleted later.
        EXPECT_TRUE(p.Natural->picture().isNull()) << way;
        EXPECT_EQ(p.Natural->picture().name, "faces/face1.gif") << way << ": the name stays readable";
        // Asking by name decodes the file again if nobody holds it, which gives another key.
        // Stretched showed the same picture, so it must have let go as well.
        EXPECT_NE(rt::picture("faces/face1.gif").image.cacheKey(), shown) << way << ": a copy was kept";
    }
}

TEST_F(Runtime, KeysReachTheScreenOnlyWhileNoButtonHoldsTheFocus)
{
    ASSERT_TRUE(p.Command1->hasFocus()) << "the first created visible button (listed last) takes the focus";
    d.key(Qt::Key_A);
    // With two buttons, Left moves to Command2 and Right moves back, which is why Space below
    // clicks Command1.
    d.key(Qt::Key_Left); // moves the focus between buttons, never to the screen
    d.key(Qt::Key_Right);
    EXPECT_EQ(p.events, QStringList{"load"});

    d.key(Qt::Key_Space); // clicks the focused button
    EXPECT_EQ(p.events.last(), "Command1");

    p.Command1->setVisible(false);
    EXPECT_TRUE(p.Command2->hasFocus()) << "focus moves on to the next visible button";
    d.key(Qt::Key_Return);
    EXPECT_EQ(p.events.last(), "Command2");

    // No visible button is left, so from here on the keys go to the screen's own handlers.
    p.Command2->setVisible(false);
    p.events.clear();
    d.keyDown(Qt::Key_Left);
    d.keyDown(Qt::Key_Left, true); // held: the key down repeats
    // A key up marked as a repeat is not passed on. The sequence therefore gives three downs and a
    // single up for Left, and a screen can take "up" to mean that the key was really let go.
    d.keyUp(Qt::Key_Left, true);   // as X11 repeats it: a key up and a key down, both marked
    d.keyDown(Qt::Key_Left, true);
    d.keyUp(Qt::Key_Left);
    d.key(Qt::Key_A);
    EXPECT_EQ(p.events, (QStringList{"down Left", "down Left", "down Left", "up Left", "down A", "up A"}));

    // The Up key sent after this must go to the button, so the last entry is still the "up A" from
    // before.
    p.Command2->setVisible(true);
    EXPECT_TRUE(p.Command2->hasFocus()) << "a button shown takes the focus back";
    d.key(Qt::Key_Up);
    EXPECT_EQ(p.events.last(), "up A");
}

TEST_F(Runtime, TimersTickOnlyWhileEnabled)
{
    // tick() returns how many ticks really ran. The timer starts switched off, so asking for three
    // gives none; the final count of 3 comes from the enabled stretch alone.
    EXPECT_EQ(d.tick("Timer1", 3), 0);
    p.Timer1->setEnabled(true);
    EXPECT_EQ(d.tick("Timer1", 3), 3);
    p.Timer1->setEnabled(false);
    EXPECT_EQ(d.tick("Timer1"), 0);
    EXPECT_EQ(p.events.count("tick"), 3);
}

TEST_F(Runtime, UnloadInsideAHandlerIsSafeAndNothingRunsAfterwards)
{
    p.unloadInClick = true;
    // The handler switches this timer on after the unload, and fire() below then tries to make it
    // tick by hand.
    Timer* t = p.Timer1;
    d.click("Command1");
    EXPECT_EQ(p.events, (QStringList{"load", "Command1", "continued"}));
    EXPECT_TRUE(d.game().loadedScreens().empty());
    t->fire();
    EXPECT_EQ(p.events.count("tick"), 0) << "a timer of an unloaded screen never ticks";
    EXPECT_EQ(p.Plain->caption(), "after");

    // Members outlive the window; a new load builds the controls afresh and runs the load handler again.
    d.jumpTo("probe");
    // One load from SetUp and one from the jump above, as the list is kept across the unload.
    EXPECT_EQ(p.events.count("load"), 2);
    EXPECT_EQ(p.Plain->caption(), "<b>name</b>");
    EXPECT_FALSE(p.Timer1->enabled());
}

// A probe with a place and size of its own.
class placedProbe : public probe {
public:
    using probe::probe;
    // In pixels this is 200 by 100 at 100, 50, so size and place both differ from the plain
    // probe's and a window that failed to take on either would show up.
    Form form() const override { return {Qt::black, 1500, 750, 3000, 1500}; }
};

// A screen change creates no window: the screens take turns in two top-level windows, so that each change
// still takes one window down and puts another up, which takes on the screen's title, size and place.
TEST_F(Runtime, ScreensAreShownInTheGamesWindowWhichTakesOnTheirTitleSizeAndPlace)
{
    auto& placed = d.game().add<placedProbe>(QStringLiteral("placed"));
    // A screen's own widget sits inside a top-level window, which the second window() call
    // reaches. That outer window is expected to stay the same through all the changes, while the
    // inner widget is replaced.
    QWidget* window = p.window()->window();
    const QWindow* native = window->windowHandle();
    ASSERT_NE(native, nullptr);
    // Even rounds show the placed probe and odd rounds the plain one. The last round ends on the
    // plain one, so unloading it after the loop leaves nothing on display.
    for (int change = 0; change < 4; ++change) {
        Screen& s = change % 2 ? static_cast<Screen&>(p) : placed;
        SCOPED_TRACE(change);
        // A QPointer turns null when its widget is deleted. It shows the two steps apart: just
        // after show() the old widget still exists but is hidden, and after the flush it is gone.
        QPointer<QWidget> before = d.current().window();
        d.game().show(s);
        EXPECT_EQ(s.window()->window(), window) << "the same window";
        EXPECT_FALSE(before->isVisible()) << "the screen before taken down";
        d.flush();
        EXPECT_TRUE(before.isNull()) << "and gone once the event is over";
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), "Probe");
        EXPECT_EQ(window->size(), &s == &p ? QSize(400, 300) : QSize(200, 100));
        EXPECT_EQ(window->size(), s.window()->size());
        EXPECT_EQ(window->pos(), &s == &p ? QPoint(0, 0) : QPoint(100, 50));
        EXPECT_EQ(QApplication::activeWindow(), window);
    }
    // Comparing the handle as well rules out that Qt made a new native window behind the same
    // widget, which an equal QWidget pointer would not reveal.
    EXPECT_EQ(window->windowHandle(), native) << "its native window kept";
    d.game().unload(p);
    EXPECT_FALSE(window->isVisible()) << "nothing left to show";
}

TEST_F(Runtime, ShowingAScreenUnloadsTheOneInPlayOnceTheNewWindowIsBuilt)
{
    probe& next = d.game().add<probe>(QStringLiteral("next"));
    QPointer<QWidget> before = p.window();
    // Each flag starts with the opposite of what is expected below, so the test also fails if the
    // load handler never runs.
    bool previousLoaded = true, previousWindowGone = true, ownWindowBuilt = false;
    next.whileLoading = [&] {
        previousLoaded = p.loaded();
        previousWindowGone = before.isNull();
        ownWindowBuilt = next.window() != nullptr;
    };
    p.showInClick = &next;
    d.click("Command1");
    // "continued" stands in the clicked probe's list because show() returned into its handler,
    // although that probe had been unloaded by then.
    EXPECT_EQ(p.events, (QStringList{"load", "Command1", "continued"})) << "the load runs inside the show";
    EXPECT_EQ(next.events, QStringList{"load"});
    EXPECT_FALSE(previousLoaded) << "the screen in play is unloaded before the new load handler runs";
    EXPECT_FALSE(previousWindowGone) << "its window goes only after the new one is built";
    EXPECT_TRUE(ownWindowBuilt);
    EXPECT_EQ(d.loadedNames(), QStringList{"next"});
    EXPECT_TRUE(before.isNull());
    EXPECT_TRUE(next.window()->isVisible());

    d.game().show(next); // the screen in play again: nothing is built or loaded anew
    EXPECT_EQ(next.events, QStringList{"load"});
    EXPECT_EQ(d.loadedNames(), QStringList{"next"});
}

TEST_F(Runtime, ClosingTheWindowEndsTheGame)
{
    d.closeWindow();
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.game().loadedScreens().empty());
    // The reference is still good after the end, as the game keeps its screen objects when they
    // are unloaded; the request to show one is simply ignored.
    d.game().show(p);
    EXPECT_TRUE(d.game().loadedScreens().empty()) << "nothing shows after the end";
}

TEST(Fonts, AFaceIsResolvedToItselfOrTheFirstInstalledFamilyItStandsFor)
{
    // Substitutions hold for the whole process, so the face has a made-up name that no layout
    // uses. The first family in the list is not installed and has to be skipped in favour of the
    // second.
    QFont::insertSubstitutions(
        QStringLiteral("試験用書体"),
        {QStringLiteral("No Such Family"), QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")});
    struct Case {
        const char* face;
        const char* family;
    };
    for (const Case& c : std::vector<Case>{{"試験用書体", "IPAGothic"},
                                           {"IPAPGothic", "IPAPGothic"},
                                           {"未知の書体", "未知の書体"}}) // nothing installed to stand for it
        EXPECT_EQ(rt::fontFamily(QString::fromUtf8(c.face)), QString::fromUtf8(c.family)) << c.face;
}

TEST(Pictures, AreSharedWhileHeldAndLoadedAnewOnceLetGo)
{
    const QString name = "faces/face2.gif";
    qint64 first = 0;
    QImage pixels;
    {
        // The inner block limits how long the picture is held: at its end this variable goes,
        // while the key and the pixels stay for the comparisons below.
        const rt::Picture held = rt::picture(name);
        first = held.image.cacheKey();
        pixels = held.image;
        ASSERT_FALSE(held.isNull());
        rt::releaseUnusedPictures();
        EXPECT_EQ(rt::picture(name).image.cacheKey(), first) << "while held, one copy is shared";
    }
    // Assigning a QImage shares its data, so until this deep copy the test itself would still be
    // referring to the decoded picture.
    pixels = pixels.copy();
    rt::releaseUnusedPictures();
    const rt::Picture again = rt::picture(name);
    EXPECT_NE(again.image.cacheKey(), first) << "nothing, not even Qt's pixmap cache, kept a copy";
    EXPECT_EQ(again.image, pixels) << "loaded anew once handed back, the same";
}

// Pictures prepared for a screen to come are decoded on the worker; the screen then takes them as they
// are, and those that can no longer come are let go once nothing holds them.
TEST(Pictures, PreparedAheadAreTheFilesOwnAndGoWhenNoLongerWanted)
{
    // Starts with no leftovers from earlier tests, so that what is found below comes from the
    // preparation.
    releaseUnusedPictures();
    const QStringList names = {"faces/face2.gif", "scenes/school.jpg", "range/balloon3.gif"};
    preparePictures(names);
    for (const QString& name : names) {
        const Picture p = picture(name);
        // Asked for right after the request, whether or not the worker has finished. The picture
        // must match the file decoded here directly, and its size must match the one pictureSize()
        // gives.
        EXPECT_EQ(p.image, inDrawingForm(QImage(":/assets/" + name))) << name.toStdString();
        EXPECT_EQ(p.image.size(), pictureSize(name)) << name.toStdString();
    }
    preparePictures(names);
    // The picture returned here is dropped at once, yet the next call gives the same key: a
    // prepared picture stays in store with no holder until a release or keepOnlyPictures() drops
    // it.
    const qint64 school = picture("scenes/school.jpg").image.cacheKey();
    EXPECT_EQ(picture("scenes/school.jpg").image.cacheKey(), school) << "prepared once, shared";
    {
        const Picture held = picture("faces/face2.gif");
        // Only the balloon is named. The face survives because the variable above holds it; the
        // school has neither protection, so asking for it again gives a new key.
        keepOnlyPictures({"range/balloon3.gif"});
        EXPECT_EQ(picture("faces/face2.gif").image.cacheKey(), held.image.cacheKey()) << "held: kept";
        EXPECT_NE(picture("scenes/school.jpg").image.cacheKey(), school) << "neither held nor named: let go";
    }
    // Let go before the worker came to it: no harm, and decoded anew when asked for.
    preparePictures({"scenes/office.jpg"});
    // Follows the request at once, so the worker may not have started, may be busy or may have
    // finished. The result asked for next has to be the same in each case.
    releaseUnusedPictures();
    EXPECT_EQ(picture("scenes/office.jpg").image, inDrawingForm(QImage(":/assets/scenes/office.jpg")));
    releaseUnusedPictures();
}

// In play, the pictures of the screen that usually comes next are decoded once the screen in play is on the
// display and has had a moment to itself: its first frame never shares the machine with the worker.
TEST(Pictures, TheNextScreensArePreparedOnlyOnceTheScreenInPlayIsShown)
{
    releaseUnusedPictures();
    const QString titleBackdrop = "title/command_room.jpg"; // the title's, not the prologue's
    game::TaskStopper g(rt::Game::Options{.virtualTime = true, .prepareAfterMs = 50});
    QElapsedTimer since;
    g.start();
    since.start();
    // No events have been handled since start(), so the preparation has had no chance to begin.
    EXPECT_FALSE(pictureInCache(titleBackdrop)) << "not while the prologue comes up";
    // Runs the event loop while it waits, up to five seconds, so the delayed preparation can start
    // and finish.
    QTRY_VERIFY_WITH_TIMEOUT(pictureInCache(titleBackdrop), 5000);
    EXPECT_GE(since.elapsed(), 50);
    EXPECT_EQ(picture(titleBackdrop).image, inDrawingForm(QImage(":/assets/" + titleBackdrop)));
    g.runtime().end();
}

// A screen that shows one picture, made only for the test below.
class backdrop : public Screen {
public:
    // One size serves as both the window's and the picture's, so the picture always fills the
    // form. The default is 400 by 300 pixels.
    backdrop(Game& g, const QString& name, QString picture, QSize twips = {6000, 4500})
        : Screen(g, name, QStringLiteral("Backdrop")), picture_(std::move(picture)), twips_(twips)
    {
    }
    Form form() const override { return {Qt::white, 0, 0, twips_.width(), twips_.height()}; }
    std::function<void()> whileLoading;
    Image* Picture{};

protected:
    Layout layout() override
    {
        // Stretched, so the image keeps the size given here; otherwise it would shrink or grow to
        // the picture's own size.
        return {image(Picture, "Picture", picture_, 0, 0, twips_.width(), twips_.height()).stretched()};
    }
    void onLoad() override
    {
        if (whileLoading)
            whileLoading();
    }

private:
    QString picture_;
    QSize twips_;
};

// A screen change holds one screen's pictures, not both: what only the screen before showed is let go
// before the new screen's own are decoded (those prepared for it aside).
TEST(Pictures, AScreenChangeLetsGoOfThePicturesBeforeItDecodesItsOwn)
{
    test::Driver d{1, false};
    auto& first = d.game().add<backdrop>(QStringLiteral("first"), QStringLiteral("scenes/school.jpg"));
    auto& second = d.game().add<backdrop>(QStringLiteral("second"), QStringLiteral("scenes/office.jpg"));
    d.jumpTo("first");
    ASSERT_TRUE(pictureInCache("scenes/school.jpg"));
    ASSERT_FALSE(first.Picture->picture().isNull());
    // Both start as true and both are expected to be false, so a load handler that never ran would
    // fail the test.
    bool oldHeld = true, newDecoded = true;
    second.whileLoading = [&] {
        // This is the moment between the two screens: the first one's picture has already gone and
        // the second one's has not been decoded yet, so the cache holds neither.
        oldHeld = pictureInCache("scenes/school.jpg");
        newDecoded = pictureInCache("scenes/office.jpg");
    };
    d.game().show(second);
    test::Driver::flush();
    EXPECT_FALSE(oldHeld) << "the screen before's picture, as this one loads";
    EXPECT_FALSE(newDecoded) << "this one's, before the screen before has let go";
    EXPECT_TRUE(pictureInCache("scenes/office.jpg")) << "decoded before the screen is shown";
    EXPECT_EQ(second.Picture->picture().image, inDrawingForm(QImage(":/assets/scenes/office.jpg")));
}

// A picture stretched well past its own size is drawn from its 2x copy, also at 100 %: that copy is the
// one prepared for its screen, not the picture's own size that it would not draw.
TEST(Pictures, AStretchedPictureIsPreparedAsTheCopyItIsDrawnFrom)
{
    test::Driver d{1, false};
    const QString name = "scenes/school.jpg";                                                 // 480 x 360
    auto& large = d.game().add<backdrop>(QStringLiteral("large"), name, QSize(14400, 10800)); // 960 x 720
    auto& small = d.game().add<backdrop>(QStringLiteral("small"), name, QSize(7200, 5400));   // its own size
    releaseUnusedPictures();
    d.game().prepare(large);
    // The enlarged copy is stored under a key of its own, so the cache can be asked about the copy
    // and the plain picture separately.
    const QString copy = pictureKey(name, 2.0);
    ASSERT_NE(copy, name);
    EXPECT_TRUE(pictureInCache(copy));
    EXPECT_FALSE(pictureInCache(name));
    d.game().show(large);
    // 14400 / 15 = 960 and 10800 / 15 = 720, exactly twice the file's 480 by 360. The small
    // screen's 7200 by 5400 come to 480 by 360, so it uses the plain picture.
    EXPECT_EQ(large.Picture->picture().image.size(), QSize(960, 720)) << "the 2x copy's pixels";
    d.game().show(small);
    EXPECT_EQ(small.Picture->picture().image.size(), QSize(480, 360));
    EXPECT_FALSE(pictureInCache(copy)) << "let go with the screen that drew it";
}

// A picture in its drawing form draws exactly as the pixmap Qt makes of it, over any background; pictures
// without a see-through pixel are opaque (cheaper to draw).
TEST(Pictures, TheDrawingFormDrawsAsQtsOwnPixmap)
{
    QImage indexed(6, 4, QImage::Format_Indexed8);
    // Entry 1 is transparent. The first image uses entry 0 everywhere, so it counts as opaque
    // although its colour table has a transparent entry; the copy below sets one pixel to entry 1
    // and must keep its alpha.
    indexed.setColorTable({qRgb(200, 30, 40), qRgba(0, 0, 0, 0), qRgb(10, 120, 250)});
    indexed.fill(0);
    QImage indexedSeeThrough = indexed.copy();
    indexedSeeThrough.setPixel(2, 1, 1);
    QImage half(6, 4, QImage::Format_ARGB32);
    half.fill(qRgba(250, 100, 0, 128));
    // The format has an alpha channel but no pixel makes use of it. The drawing form must be
    // chosen from the pixels and not from the format, which gives RGB32 here.
    QImage opaqueArgb(6, 4, QImage::Format_ARGB32);
    opaqueArgb.fill(qRgb(5, 6, 7));
    QImage rgb(6, 4, QImage::Format_RGB888);
    rgb.fill(QColor(90, 80, 70));
    struct Case {
        const char* what;
        QImage image;
        QImage::Format form;
    };
    for (const Case& c :
         std::vector<Case>{{"indexed, transparent colour unused", indexed, QImage::Format_RGB32},
                           {"indexed with a transparent pixel", indexedSeeThrough, QImage::Format_ARGB32_Premultiplied},
                           {"half transparent", half, QImage::Format_ARGB32_Premultiplied},
                           {"alpha channel, all opaque", opaqueArgb, QImage::Format_RGB32},
                           {"24-bit", rgb, QImage::Format_RGB32}}) {
        const QImage form = inDrawingForm(c.image);
        EXPECT_EQ(form.format(), c.form) << c.what;
        // Paints on an opaque green canvas, so that any difference in blending changes the result.
        // The second rectangle scales 6 by 4 up to 8 by 6 and overlaps the first, which also tests
        // smooth scaling and blending over an earlier drawing.
        auto drawn = [](auto draw) {
            QImage canvas(10, 8, QImage::Format_RGB32);
            canvas.fill(QColor(30, 200, 90));
            QPainter p(&canvas);
            draw(p, QRect(1, 1, 6, 4)); // at its size
            draw(p, QRect(2, 2, 8, 6)); // stretched, smoothly
            return canvas;
        };
        // Both canvases are compared whole: the one drawn from the converted image and the one
        // from the pixmap Qt makes of the original. A single differing pixel fails the case.
        EXPECT_EQ(drawn([&](QPainter& p, QRect r) {
                      p.setRenderHint(QPainter::SmoothPixmapTransform);
                      p.drawImage(r, form);
                  }),
                  drawn([&](QPainter& p, QRect r) {
                      p.setRenderHint(QPainter::SmoothPixmapTransform);
                      p.drawPixmap(r, QPixmap::fromImage(c.image));
                  }))
            << c.what;
    }
}

// A screen of choices: two buttons, three pictures picked with the arrow keys, a label choice without a
// tab index, and a picture to aim at with the mouse, which the keyboard never reaches.
class menu : public Screen {
public:
    explicit menu(Game& g) : Screen(g, QStringLiteral("menu"), QStringLiteral("Menu")) {}
    Form form() const override { return {Qt::white, 0, 0, 6000, 4500}; }

    QStringList events;
    Button* Open{};
    Button* Ok{};
    // Filled by the index given in the layout and not by the order of listing: faces[2] is the
    // image with index 2, although it is listed first.
    std::vector<Image*> faces;
    Label* Lone{};
    Image* Aim{};

protected:
    Layout layout() override
    {
        // The listing order deliberately differs from the tab order. By number the stops are Open,
        // faces 0 to 2 and Ok, and Lone, which has no number, comes after them. Lone begins two
        // pixels to the right of Aim, which the focus frame test depends on.
        return {
            button(Ok, "Ok", "ok", 4500, 3600, 900, 450).tab(5).click([this] { events << "Ok"; }),
            button(Open, "Open", "open", 300, 300, 900, 450).tab(0).click([this] {
                events << "Open";
                for (Image* f : faces)
                    f->setVisible(true);
            }),
            label(Lone, "Lone", "lone", 1530, 2700, 1500, 400).click([this] { events << "Lone"; }),
            image(faces, "face", 2, "faces/face3.gif", 3300, 1200, 0, 0)
                .hidden()
                .tab(3)
                .group("faces")
                .clickIndex([this](int i) { pick(i); }),
            image(faces, "face", 1, "faces/face2.gif", 2100, 1200, 0, 0)
                .hidden()
                .tab(2)
                .group("faces")
                .clickIndex([this](int i) { pick(i); }),
            image(faces, "face", 0, "faces/face1.gif", 900, 1200, 0, 0)
                .hidden()
                .tab(1)
                .group("faces")
                .clickIndex([this](int i) { pick(i); }),
            image(Aim, "Aim", "", 0, 2700, 1500, 1500).mouseTarget().click([this] { events << "Aim"; }),
        };
    }
    void onKeyDown(Qt::Key key, Qt::KeyboardModifiers) override { events << "down " + QKeySequence(key).toString(); }
    void onKeyUp(Qt::Key key, Qt::KeyboardModifiers) override { events << "up " + QKeySequence(key).toString(); }

private:
    // Hides all the faces from inside the click of one of them. When that face was pressed by key
    // it loses the focus here, which then has to move on to a stop that is still shown.
    void pick(int face)
    {
        events << QStringLiteral("face %1").arg(face);
        for (Image* f : faces)
            f->setVisible(false);
    }
};

struct Choices : ::testing::Test {
    test::Driver d{1, false};
    menu& m = d.game().add<menu>();
    void SetUp() override { d.jumpTo("menu"); }

    // The stops that Tab (or Shift+Tab) visits from where the focus is, once round and back.
    QStringList round(int key = Qt::Key_Tab)
    {
        const QString start = d.focused();
        QStringList seen;
        // The key is pressed before the first comparison, so the list ends with the starting stop
        // instead of beginning with it. The limit of 12, twice the six stops there can be, ends
        // the loop if the focus never comes back.
        do {
            d.key(key);
            seen << d.focused();
        } while (seen.last() != start && seen.size() < 12);
        return seen;
    }
};

TEST_F(Choices, TabVisitsTheShownButtonsAndChoicesInTabOrderButNeverATarget)
{
    EXPECT_EQ(d.focused(), "Open") << "the first button in tab order starts with the focus";
    EXPECT_EQ(round(), (QStringList{"Ok", "Lone", "Open"})) << "hidden choices are passed over";
    d.key(Qt::Key_Space);
    // Space has pressed Open, which shows the faces, and the focus has stayed on the button, so
    // the round starts from there again.
    EXPECT_EQ(round(), (QStringList{"face(0)", "face(1)", "face(2)", "Ok", "Lone", "Open"}));
    EXPECT_EQ(round(Qt::Key_Backtab), (QStringList{"Lone", "Ok", "face(2)", "face(1)", "face(0)", "Open"}));
    EXPECT_EQ(m.events, QStringList{"Open"}) << "no key reached the screen while a button held the focus";
}

TEST_F(Choices, SpaceOrEnterPressesTheFocusedChoiceOnceAndNeverReachesTheScreen)
{
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        // Works in each round because the loop ends by going back to Open. The faces have to be
        // shown anew, since picking one hides them all.
        d.key(Qt::Key_Space); // Open: the faces show
        ASSERT_TRUE(d.tabTo("face", 1));
        m.events.clear();
        d.key(key);
        EXPECT_EQ(m.events, QStringList{"face 1"});
        EXPECT_EQ(d.focused(), "Ok") << "a picked choice hands the focus to the next stop that is shown";

        ASSERT_TRUE(d.tabTo("Lone"));
        m.events.clear();
        d.keyDown(key);
        d.keyDown(key, true); // held: the press repeats
        d.keyDown(key, true);
        EXPECT_TRUE(m.events.isEmpty()) << "a choice is pressed when the key is let go";
        // Three key downs followed by one key up give a single press. If a choice reacted to the
        // key down instead, holding the key would press it again and again.
        d.keyUp(key);
        EXPECT_EQ(m.events, QStringList{"Lone"});
        EXPECT_EQ(d.focused(), "Lone");
        ASSERT_TRUE(d.tabTo("Open"));
    }
}

TEST_F(Choices, EveryOtherKeyGoesOnToTheScreenWhileAChoiceHoldsTheFocus)
{
    // Lone belongs to no group, so the arrow keys have no neighbour to move to and are passed to
    // the screen like a letter.
    ASSERT_TRUE(d.tabTo("Lone"));
    m.events.clear();
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_A})
        d.key(key);
    d.keyDown(Qt::Key_Left);
    d.keyDown(Qt::Key_Left, true);
    d.keyUp(Qt::Key_Left);
    EXPECT_EQ(m.events,
              (QStringList{"down Left", "up Left", "down Up", "up Up", "down Right", "up Right", "down Down", "up Down",
                           "down A", "up A", "down Left", "down Left", "up Left"}));
    EXPECT_EQ(d.focused(), "Lone");

    // Hidden with the focus and no other stop shown: the window takes it, and the keys still reach the screen.
    m.Open->setVisible(false);
    m.Ok->setVisible(false);
    m.Lone->setVisible(false);
    // An empty name means that no control has the focus. Space and Tab have nothing to press or
    // visit then, and reach the screen like other keys.
    EXPECT_EQ(d.focused(), "");
    m.events.clear();
    d.key(Qt::Key_Space);
    d.key(Qt::Key_Tab);
    EXPECT_EQ(m.events, (QStringList{"down Space", "up Space", "down Tab", "up Tab"}));
}

TEST_F(Choices, ArrowsMoveAmongTheChoicesOfAGroupAndAmongTheButtonsApart)
{
    d.key(Qt::Key_Space);
    ASSERT_TRUE(d.tabTo("face", 0));
    m.events.clear();
    QStringList path;
    // Starting at face 0: Right gives 1, Down 2, Right wraps to 0, Left wraps back to 2 and Up
    // gives 1. Right and Down go forward, Left and Up go back.
    for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up}) {
        d.key(key);
        path << d.focused();
    }
    EXPECT_EQ(path, (QStringList{"face(1)", "face(2)", "face(0)", "face(2)", "face(1)"})) << "round the group";
    // The focus is on face 1, so Right would reach face 2 next; with that one hidden it goes on
    // round to face 0.
    m.faces[2]->setVisible(false);
    d.key(Qt::Key_Right);
    EXPECT_EQ(d.focused(), "face(0)") << "a hidden choice is passed over";
    EXPECT_TRUE(m.events.isEmpty()) << "the arrows moved the focus only";

    ASSERT_TRUE(d.tabTo("Open"));
    path.clear();
    // Two faces and Lone are still shown at this point, yet the path goes back and forth between
    // Open and Ok alone.
    for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        d.key(key);
        path << d.focused();
    }
    EXPECT_EQ(path, (QStringList{"Ok", "Open", "Ok", "Open"})) << "from a button the arrows reach buttons only";
    EXPECT_TRUE(m.events.isEmpty());
}

TEST_F(Choices, AClickPressesAChoiceButLeavesTheFocusWhereItIs)
{
    d.key(Qt::Key_Space);
    m.events.clear();
    d.click("Lone");
    // Picking a face hides all three, but the focus was never on them and so does not move.
    d.click("face", 2);
    d.click("Aim");
    EXPECT_EQ(m.events, (QStringList{"Lone", "face 2", "Aim"}));
    EXPECT_EQ(d.focused(), "Open");
}

TEST_F(Choices, AFrameShowsAroundTheFocusedChoiceOnlyAndLetsClicksThrough)
{
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    const QRect box = m.Lone->widget()->geometry();
    // The frame's middle lies 2 and 3 pixels outside the choice's box: sample every side.
    auto framed = [&] {
        const QImage shot = d.grab();
        // Counts how many of the six sample points have the highlight colour: 0 means no frame and
        // 6 a frame on all four sides, so a partly drawn frame is told from both.
        int inColour = 0;
        for (QPoint p : {QPoint(box.left() - 3, box.center().y()), QPoint(box.right() + 3, box.center().y()),
                         QPoint(box.center().x(), box.top() - 3), QPoint(box.center().x(), box.bottom() + 3),
                         QPoint(box.left() - 2, box.top() + 1), QPoint(box.right() + 2, box.bottom() - 1)})
            inColour += shot.pixelColor(p) == highlight;
        return inColour;
    };
    EXPECT_EQ(framed(), 0);
    ASSERT_TRUE(d.tabTo("Lone"));
    EXPECT_EQ(framed(), 6);

    m.events.clear();
    // Lone starts at pixel 102 (1530 / 15) and the click lands on pixel 99 (1485 / 15). That is
    // the last column of Aim and also one that the frame covers, so Aim gets the click only if the
    // frame lets it through.
    d.clickAt(1485, 2850); // on the frame's left side, over the target beside the choice
    EXPECT_EQ(m.events, QStringList{"Aim"});

    d.key(Qt::Key_Tab);
    EXPECT_EQ(d.focused(), "Open");
    EXPECT_EQ(framed(), 0) << "the frame goes with the focus";
    ASSERT_TRUE(d.tabTo("Lone"));
    // Hiding the choice takes the focus away from it, and showing it again does not bring the
    // focus or the frame back.
    m.Lone->setVisible(false);
    m.Lone->setVisible(true);
    EXPECT_EQ(framed(), 0) << "and with the choice hidden";
}

TEST(Pictures, OneThatIsNotEmbeddedIsReportedByName)
{
    test::WarningLog log;
    EXPECT_TRUE(rt::picture("nowhere/shown.gif").isNull());
    EXPECT_FALSE(rt::pictureSize("nowhere/hidden.gif").isValid()) << "a hidden image reads only the header";
    // An assertion and not an expectation, because the lines below read the first two entries.
    ASSERT_EQ(log.warnings.size(), 2) << log.warnings.join('\n').toStdString();
    EXPECT_TRUE(log.warnings[0].contains("nowhere/shown.gif")) << log.warnings[0].toStdString();
    EXPECT_TRUE(log.warnings[1].contains("nowhere/hidden.gif")) << log.warnings[1].toStdString();
    EXPECT_FALSE(rt::picture("faces/face1.gif").isNull());
    EXPECT_TRUE(rt::pictureSize("faces/face1.gif").isValid());
    EXPECT_EQ(log.warnings.size(), 2) << "an embedded picture is not reported";
}

TEST(Twips, ConvertToPixelsFlooringNegativePositions)
{
    // The last case, -1, is the telling one: plain integer division would give 0, while rounding
    // down gives -1. The larger negative positions are exact multiples of 15 and come out the same
    // either way.
    struct Case {
        int twips, pixels;
    };
    for (auto c :
         std::vector<Case>{{0, 0}, {15, 1}, {29, 1}, {9600, 640}, {-15, -1}, {-7440, -496}, {-600, -40}, {-1, -1}})
        EXPECT_EQ(rt::toPixels(c.twips), c.pixels) << c.twips;
    // A point is 1/72 inch and there are 96 pixels to the inch, so 27.75 * 96 / 72 = 37 and 9 * 96
    // / 72 = 12.
    EXPECT_EQ(rt::pointsToPixels(27.75), 37);
    EXPECT_EQ(rt::pointsToPixels(9), 12);
}

// Ink of a caption drawn in the game's gothic: the sum of darkness over a white picture.
static double ink(const QString& text, int pixels, bool bold)
{
    QFont font(rt::fontFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Two letter widths more than the text and twice its height. With the text starting half a
    // letter in and its baseline at three quarters of the height, there is room for the strokes
    // that bold adds.
    QImage picture(pixels * (int(text.size()) + 2), pixels * 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(pixels / 2, pixels * 3 / 2, text);
    p.end();
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum += 255 - qGray(picture.pixel(x, y));
    // Dividing by 255 turns the sum into a number of fully black pixels, with grey edge pixels
    // counted in part.
    return sum / 255;
}

TEST(Bold, IsHeavierThanRegularAtEverySize)
{
    // The gothic has no bold face: at every size, also 64 pixels and more, bold must thicken the letters.
    for (int pixels : {12, 16, 28, 63, 64, 96}) // 9 pt, 12 pt, 21 pt, ..., 48 pt (GAME OVER), 72 pt (任務終了)
        for (const char* text : {"GAME OVER", "任務終了", "鬱"}) {
            const double regular = ink(QString::fromUtf8(text), pixels, false);
            // Regular and bold are measured at the same size and for the same text, so the ratio
            // shows the weight alone. A bold that fell back to the regular letters would give a
            // ratio of 1 and fail.
            EXPECT_GT(ink(QString::fromUtf8(text), pixels, true), 1.25 * regular) << text << " at " << pixels << " px";
        }
}

TEST(Random, DrawsStayInRangeAndScriptsComeFirst)
{
    rt::Random r;
    r.fixSeed(7);
    // Scripted values are fractions that draw(n) scales and rounds down: 0.999999 of 6 gives 5,
    // and 0.5 of 5 gives 2. A full 1.0 would give 6 and is held at 5. Once the four are used up,
    // the draws come from the seeded generator.
    r.script({0.0, 0.999999, 1.0, 0.5});
    EXPECT_EQ(r.draw(6), 0);
    EXPECT_EQ(r.draw(6), 5);
    EXPECT_EQ(r.draw(6), 5) << "never n itself";
    EXPECT_EQ(r.draw(5), 2);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.draw(6);
        ASSERT_TRUE(v >= 0 && v < 6);
    }
}

} // namespace

namespace {

// The desktop's own name prompt, answered through real keys while it is modal.
QString answerPrompt(std::function<void(QWidget*)> act, int maxLength = 12)
{
    // Has to be set up before prompt() is called, because that call blocks until the dialog
    // closes; the timer fires inside the dialog's own event loop. The action passed in must close
    // the dialog, or the prompt never returns.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
    rt::DesktopPlatform desktop;
    return desktop.prompt(nullptr, "名前を入力してください", "名前入力", maxLength);
}

TEST(DesktopPrompt, GivesTheTextTypedLimitedToItsLength)
{
    const QString typed = answerPrompt([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "名前入力");
        QStringList buttons;
        // Qt marks a button's shortcut letter with an ampersand, which is removed before
        // comparing. The list is sorted because desktops place the buttons in different orders.
        for (auto* b : dialog->findChildren<QPushButton*>())
            buttons << b->text().remove('&');
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"OK", "キャンセル"}));
        // Typing goes to whichever widget has the focus, so this also shows that the field is
        // ready as soon as the dialog opens. Of the 15 characters the first 12 fit, which leaves
        // "Taro Yamada-".
        QTest::keyClicks(dialog->focusWidget(), "Taro Yamada-san");
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(typed, "Taro Yamada-");
}

// Types each character as a key that gives it (QTest::keyClicks takes Latin-1 alone).
void typeInto(QWidget* w, const QString& text)
{
    // Goes by whole code points, so a character that takes two UTF-16 units is sent as one key and
    // not as two halves.
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &release);
    }
}

// The field's limit counts only what shows: invisible characters, which the game drops from a name, never
// crowd out the letters after them, however the text arrives.
TEST(DesktopPrompt, InvisibleCharactersTakeNoRoomInTheField)
{
    // These helpers each return an action that runs later, inside the dialog, so the text is
    // captured by value.
    const auto paste = [](const QString& text) {
        return [text](QLineEdit* edit) {
            QApplication::clipboard()->setText(text);
            edit->paste();
        };
    };
    const auto type = [](const QString& text) { return [text](QLineEdit* edit) { typeInto(edit, text); }; };
    const auto commit = [](const QString& text) {
        return [text](QLineEdit* edit) {
            QInputMethodEvent e;
            e.setCommitString(text);
            QApplication::sendEvent(edit, &e);
        };
    };
    // Seven zero-width spaces alone would fill a field of seven if they were counted, and three
    // marks with six letters would make nine.
    const QString zwsp(7, QChar(0x200B)), lrm(3, QChar(0x200E));
    // clang-format off
    const struct {
        const char* how;
        std::function<void(QLineEdit*)> enter;
        // The limit is seven UTF-16 units of visible text. An emoji takes two: two letters and two
        // emoji make 6, and a third would make 8, so it is left out whole and not cut in half.
        QString field; // what the prompt gives
    } cases[] = {
        {"seven zero-width spaces pasted before the name", paste(zwsp + "山田太郎"), zwsp + "山田太郎"},
        {"three direction marks pasted before six letters", paste(lrm + "山田太郎花子"), lrm + "山田太郎花子"},
        {"marks and too many letters from an input method", commit(lrm + "山田太郎花子鈴木"), lrm + "山田太郎花子鈴"},
        {"typed one by one past the limit", type("山田太郎花子鈴木"), "山田太郎花子鈴"},
        {"pasted past the limit: whole characters", paste("太郎😀😀😀"), "太郎😀😀"},
        {"typed into the middle of a full field", [](QLineEdit* edit) {
             typeInto(edit, "山田太郎花子鈴");
             edit->setCursorPosition(2);
             // The field is already full, so the new letter is refused; the letters after the
             // cursor are not pushed out at the end.
             typeInto(edit, "木");
         }, "山田太郎花子鈴"},
        {"pasted into the middle: as much as fits", [](QLineEdit* edit) {
             typeInto(edit, "山田花子");
             edit->setCursorPosition(2);
             // Four letters are in the field, which leaves room for three. The zero-width space
             // takes none, so three of the four pasted letters go in at the cursor and the last
             // one is dropped.
             QApplication::clipboard()->setText("\u200B太郎鈴木");
             edit->paste();
         }, "山田\u200B太郎鈴花子"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const QString given = answerPrompt(
            [&c](QWidget* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>();
                ASSERT_NE(edit, nullptr);
                c.enter(edit);
                QTest::keyClick(edit, Qt::Key_Return);
            },
            7);
        EXPECT_EQ(given, c.field);
    }
}

TEST(DesktopPrompt, CancelGivesEmptyText)
{
    const QString typed = answerPrompt([](QWidget* dialog) {
        // Text is typed first, so that the empty result must come from cancelling and not from a
        // field that was empty anyway.
        QTest::keyClicks(dialog->focusWidget(), "abc");
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_TRUE(typed.isEmpty());
}

TEST(DesktopClipboard, IsClearedThenGivenTheText)
{
    rt::DesktopPlatform desktop;
    // Gives the clipboard something to lose; otherwise the check for an empty text could pass
    // without any clearing.
    desktop.setClipboardText("前の文字");
    desktop.clearClipboard();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    desktop.setClipboardText("山田太郎");
    EXPECT_EQ(QApplication::clipboard()->text(), "山田太郎");
}

} // namespace
