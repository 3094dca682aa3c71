// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playthrough.h"

#include "caption_fit.h"

#include "runtime/language.h"
#include "runtime/twips.h"
#include "stages/balloon_range.h"
#include "stages/field_battle.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace test {

namespace {
// The field battle's gun fires from its left edge plus this much (the muzzle).
constexpr int kMuzzle = 360;
// The gun moves this far per arrow key.
constexpr int kGunStep = 200;
} // namespace

// Notes a screen that is already up without running the checks or calling `onArrival`, which
// nobody can have set yet. `window_` stays null, so the first event takes down the window and its
// language.
Playthrough::Playthrough(Driver& driver) : d(driver)
{
    const auto loaded = d.game().loadedScreens();
    if (loaded.size() == 1)
        trail_ << loaded.front()->name();
}

// `ADD_FAILURE` records the failure but lets the code run on, so the exception is what ends the
// route. Callers rely on this never returning.
void Playthrough::fail(const QString& why)
{
    const std::string text = why.toStdString() + " (screens so far: " + trail_.join(' ').toStdString() + ")";
    ADD_FAILURE() << text;
    throw std::runtime_error(text);
}

// Empty once the game has ended, which is also how the screen graph writes an end. With several
// screens loaded it joins their names, so a comparison with a single name fails.
QString Playthrough::screen()
{
    if (d.ended())
        return {};
    const auto loaded = d.game().loadedScreens();
    return loaded.size() == 1 ? loaded.front()->name() : d.loadedNames().join(' ');
}

game::Checkpoint Playthrough::checkpoint() { return d.run().checkpoint; }

// Every input and every timer tick of this class ends here, so a fault is reported at the event
// that brought it about. The findings are recorded without throwing, and play goes on.
void Playthrough::afterEvent()
{
    const auto loaded = d.game().loadedScreens();
    if (d.ended()) {
        EXPECT_TRUE(loaded.empty()) << "screens left after the end: " << d.loadedNames().join(' ').toStdString();
        return;
    }
    if (loaded.size() != 1) {
        ADD_FAILURE() << "loaded at once: " << d.loadedNames().join(' ').toStdString() << " after "
                      << trail_.join(' ').toStdString();
        return;
    }
    const QString name = loaded.front()->name();
    const QStringList cut = captionsCut(*loaded.front());
    EXPECT_TRUE(cut.isEmpty()) << "captions cut on " << name.toStdString() << ": "
                               << cut.join(QStringLiteral("; ")).toStdString();
    // A new window means a screen has been built, so the language is taken down at that moment.
    // `window_` turns null when its widget is deleted, so a later window at the same address is
    // not mistaken for the old one.
    if (loaded.front()->window() != window_) {
        window_ = loaded.front()->window();
        builtInEnglish_ = rt::currentLanguage() == rt::Language::English;
    }
    // Both must hold: a screen built in Japanese keeps its Japanese texts after a switch to
    // English, and one built in English may set Japanese texts after a switch away.
    if (builtInEnglish_ && rt::currentLanguage() == rt::Language::English) {
        const QStringList untranslated = japaneseShown(*loaded.front(), d.run().playerName);
        EXPECT_TRUE(untranslated.isEmpty()) << "Japanese shown in English on " << name.toStdString() << ": "
                                            << untranslated.join(QStringLiteral("; ")).toStdString();
    }
    // Only a repeat of the last name is dropped, so a screen reached again after another one gets
    // a second entry and a second call.
    if (trail_.isEmpty() || trail_.back() != name) {
        trail_ << name;
        if (onArrival)
            onArrival(name);
    }
}

void Playthrough::arriveAt(const QString& name)
{
    d.jumpTo(name);
    afterEvent();
}

// --- Time

void Playthrough::syncTimers()
{
    const auto loaded = d.game().loadedScreens();
    if (d.ended() || loaded.size() != 1) {
        due_.clear();
        dueScreen_.clear();
        return;
    }
    rt::Screen* s = loaded.front();
    // Deadlines are kept by timer name, and names such as Timer1 may recur on other screens, so
    // nothing is carried over from one screen to the next.
    if (s->name() != dueScreen_) {
        due_.clear();
        dueScreen_ = s->name();
    }
    for (const auto& t : s->timers()) {
        auto it = due_.find(t->name());
        // A paused timer keeps what was left of its interval, and goes on from there once resumed.
        if (it != due_.end() && t->paused() && it->second.leftWhenPaused < 0) {
            // A timer due at 1000 and paused at 700 has 300 left. If it is resumed at 5000, it
            // falls due at 5300.
            it->second.leftWhenPaused = it->second.at - now_;
            continue;
        }
        if (it != due_.end() && it->second.leftWhenPaused >= 0) {
            if (t->paused())
                continue;
            it->second.at = now_ + it->second.leftWhenPaused;
            it->second.leftWhenPaused = -1;
        }
        // A timer first met while paused gets no deadline until it is resumed.
        if (t->paused())
            continue;
        // Dropping the entry makes a timer that is enabled later start with a full interval.
        if (!t->enabled() || t->interval() <= 0) {
            if (it != due_.end())
                due_.erase(it);
        } else if (it == due_.end() || it->second.interval != t->interval()) {
            // A changed interval starts afresh from now: a timer set to 50 at time 230 falls due
            // at 280, whatever its old deadline was.
            due_[t->name()] = {now_ + t->interval(), t->interval()};
        }
    }
}

// Jumps from deadline to deadline, firing one tick at a time. From time 0, `wait(300)` with a
// timer of 100 fires at 100, 200 and 300.
void Playthrough::wait(int ms)
{
    const qint64 end = now_ + ms;
    for (;;) {
        syncTimers();
        if (d.ended() || due_.empty())
            break;
        rt::Screen* s = d.game().loadedScreens().front();
        rt::Timer* next = nullptr;
        // Starting one past the end lets a timer due exactly at the end still fire. The strict
        // comparison below keeps the earlier timer in the layout when two are due together.
        qint64 at = end + 1;
        for (const auto& t : s->timers()) { // layout order settles timers due at the same moment
            const auto it = due_.find(t->name());
            if (it != due_.end() && it->second.leftWhenPaused < 0 && it->second.at < at) {
                at = it->second.at;
                next = t.get();
            }
        }
        if (!next)
            break;
        now_ = at;
        // Counted from the old deadline, so ticks keep an even spacing. It is done before firing
        // because the tick may take the screen away.
        due_[next->name()].at += next->interval();
        next->fire();
        // Paint and the like can wait for the end of the slice, unless the screen changed.
        if (d.ended() || !s->loaded())
            Driver::flush();
        afterEvent();
    }
    // The full time passes even when no timer is running or the game has ended.
    now_ = end;
    Driver::flush();
}

// Tests `done` before the first wait, so a condition that already holds costs no time. With a
// limit of 2000 and slices of 100 it is tested at 0, 100 and so on up to 2000, and then fails. An
// ended game fails at once. `sliceMs` must be above zero or the limit is never reached.
void Playthrough::waitUntil(const std::function<bool()>& done, int limitMs, int sliceMs, const char* what)
{
    for (int waited = 0; !done(); waited += sliceMs) {
        if (waited >= limitMs || d.ended())
            fail(QStringLiteral("on %1, still waiting for %2 after %3 ms").arg(screen(), what).arg(waited));
        wait(sliceMs);
    }
}

// --- Input

void Playthrough::click(const QString& control, int index)
{
    d.click(control, index);
    afterEvent();
}

bool Playthrough::clickVisiblePart(const QString& control, int index)
{
    rt::Control* c = d.control(control, index);
    if (!c || !c->visible() || !c->widget())
        return false;
    QWidget* w = c->widget();
    QWidget* window = d.current().window();
    // Only the part inside the window can take a click; a control that has moved wholly outside
    // gives an empty area.
    const QRect area = w->geometry().intersected(window->rect());
    if (area.isEmpty())
        return false;
    // From the middle outwards, the first point where the click would reach this control.
    const QPoint mid = area.center();
    // Samples every third pixel, row by row, so a gap narrower than that may be missed and the
    // control reported as covered.
    for (int dy = 0; dy <= area.height() / 2; dy += 3)
        for (int sy : {1, -1})
            for (int dx = 0; dx <= area.width() / 2; dx += 3)
                for (int sx : {1, -1}) {
                    const QPoint p(mid.x() + sx * dx, mid.y() + sy * dy);
                    // The scan can step just outside the area: with a width of 6 the middle is 2
                    // from the left edge, but `dx` goes up to 3.
                    if (area.contains(p) && window->childAt(p) == w) {
                        d.clickAt(rt::toTwips(p.x()), rt::toTwips(p.y()));
                        afterEvent();
                        return true;
                    }
                }
    return false;
}

void Playthrough::key(int qtKey)
{
    d.key(qtKey);
    afterEvent();
}

void Playthrough::keyDown(int qtKey)
{
    d.keyDown(qtKey);
    afterEvent();
}

void Playthrough::keyUp(int qtKey)
{
    d.keyUp(qtKey);
    afterEvent();
}

void Playthrough::closeWindow()
{
    d.closeWindow();
    afterEvent();
}

// A control the screen does not have counts as hidden, so conditions can go on polling for it
// after the screen has changed.
bool Playthrough::shown(const QString& control, int index)
{
    rt::Control* c = d.control(control, index);
    return c && c->visible();
}

void Playthrough::expectOn(const QString& name, const char* step)
{
    if (screen() != name)
        fail(QStringLiteral("%1 starts on %2, but the game is on %3").arg(step, name, screen()));
}

// --- The road

int Playthrough::clickThroughScene()
{
    const QString from = screen();
    // The screens spell the button's name both ways, and the lookup is made by the exact name.
    const QString ok = d.control("Command1") ? QStringLiteral("Command1") : QStringLiteral("command1");
    if (!d.control(ok) || d.caption(ok) != "OK")
        fail(from + " has no OK button");
    int clicks = 0;
    while (screen() == from) {
        // Far above the longest scene in the graph, which takes 44 clicks, so only a screen that
        // is stuck gets here.
        if (++clicks > 100)
            fail(from + " never leads on");
        click(ok);
    }
    // Includes the click that led on. The loop also ends when the game does, as the screen's name
    // is then empty.
    return clicks;
}

void Playthrough::startGame()
{
    expectOn("start", "startGame");
    click("Command1");
}

void Playthrough::enlist(const QString& name, int face)
{
    expectOn("Form3", "enlist");
    // Has to be queued before the click that asks for the name, because an empty queue answers
    // like Cancel.
    d.platform().answers.push_back(name);
    click("Command1");
    click("Command3");
    // Faces count from 0 and the pictures from 1, so face 2 is Image3.
    click(QStringLiteral("Image%1").arg(face + 1));
    click("Command4");
}

// Command1 both starts the exam and closes it: it is gone while the balloons rise, and its return
// ends the loop. Each round lets 300 ms pass and clicks every balloon then showing.
void Playthrough::passExam()
{
    expectOn("game", "passExam");
    click("Command1");
    for (int balloon = 0; !shown("Command1"); ++balloon) {
        if (balloon > 40)
            fail("the exam does not end");
        wait(300); // the next balloon has come up a little above the floor
        for (int k = 0; k < 6; ++k)
            if (shown("com1", k) && !clickVisiblePart("com1", k))
                fail("a balloon is up but nothing of it can be clicked");
    }
    // Read before the last click, which leaves the screen and its counter behind.
    if (d.caption("Label6").toInt() < 15)
        fail("the exam ended with only " + d.caption("Label6") + " balloons popped");
    click("Command1");
}

// Clicks no balloon at all, so the exam runs out by itself.
void Playthrough::failExam()
{
    expectOn("game", "failExam");
    click("Command1");
    waitUntil([&] { return shown("Command1"); }, 60000, 100, "the balloons to run out");
    click("Command1");
}

void Playthrough::requestEquipment()
{
    expectOn("Form7", "requestEquipment");
    click("Command1");
    click("Label4");
    click("Command2");
    click("Label10"); // the longest entry
    click("Command3");
}

// --- The field battle

int Playthrough::shootingSpot(int lane)
{
    const int gun = d.image("i")->left();
    const rt::Image* enemy = d.image("enemy", lane);
    const int shot = d.image("ballA")->width();
    // The shot must lie strictly within the enemy's width.
    for (int k = -100; k <= 100; ++k) {
        const int x = gun + k * kGunStep;
        if (x + kMuzzle > enemy->left() && x + kMuzzle + shot < enemy->left() + enemy->width())
            return x;
    }
    fail(QStringLiteral("no place to shoot lane %1 from").arg(lane));
}

// The result is the smallest reachable position not left of the bullet. For a bullet at 1500, a
// gun at 1000 goes up to 1600 and a gun at 2000 comes down to 1600.
int Playthrough::safeSpot(int lane)
{
    // The bullet hits only a gun whose left edge lies left of the bullet's: stand just right of it.
    const int gun = d.image("i")->left();
    const int bullet = d.image("ballB", lane)->left();
    int x = gun;
    while (x < bullet)
        x += kGunStep;
    while (x - kGunStep >= bullet)
        x -= kGunStep;
    return x;
}

// `left` must be a position the arrow keys can reach from here. The virtual clock stands still
// meanwhile, so no timer of the battle falls due during the move.
void Playthrough::gunTo(int left)
{
    while (d.image("i")->left() < left)
        key(Qt::Key_Right);
    while (d.image("i")->left() > left)
        key(Qt::Key_Left);
}

namespace {
// Gives the lowest lane with an enemy in view, or -1 when there is none.
int enemyShown(Driver& d)
{
    for (int k = 0; k < 6; ++k)
        if (d.visible("enemy", k))
            return k;
    return -1;
}
} // namespace

// Each pass of the loop deals with one enemy: kills are used up first, then hits, and after that
// the gun only keeps clear. The battle may end during any wait, so every condition also accepts
// `over()`, and the steps that follow check it where they need the enemy.
void Playthrough::playField(int kills, int hits)
{
    expectOn("game2", "the field battle");
    while (shown("Command1")) // the partner's briefing
        click("Command1");
    click("Label5"); // スタート
    auto over = [&] { return shown("Label3") || shown("Label14"); };
    while (!over()) {
        waitUntil([&] { return over() || enemyShown(d) >= 0; }, 20000, 100, "an enemy");
        if (over())
            break;
        const int lane = enemyShown(d);
        if (kills > 0) {
            // Let his bullet pass beside the gun, then step under him and shoot.
            gunTo(safeSpot(lane));
            // First wait for the bullet to appear, then for it to go. With the second wait alone,
            // a bullet not yet fired would pass for one already gone.
            waitUntil([&] { return over() || shown("ballB", lane); }, 1000, 100, "his bullet");
            waitUntil([&] { return over() || !shown("ballB", lane); }, 2000, 100, "his bullet to pass");
            if (over())
                break;
            gunTo(shootingSpot(lane));
            const int before = d.run().fieldBattle.kills;
            key(Qt::Key_Up);
            waitUntil([&] { return over() || !shown("enemy", lane); }, 2000, 100, "the shot to down him");
            // An enemy also vanishes when his time runs out, so his absence alone does not prove a
            // hit; the count must have gone up by exactly one.
            if (d.run().fieldBattle.kills != before + 1)
                fail("the shot did not down the enemy");
            --kills;
            gunTo(safeSpot(lane));
        } else if (hits > 0) {
            gunTo(shootingSpot(lane)); // right under his bullet
            // Taken before the wait, as the bullet is known to have hit only by the drop from this
            // value.
            const int life = d.caption("hp").toInt();
            waitUntil([&] { return over() || d.caption("hp").toInt() < life; }, 2000, 100, "his bullet to hit");
            --hits;
        } else {
            gunTo(safeSpot(lane));
        }
        // Without this wait the next pass would find the same enemy again and spend another entry
        // of the plan on him.
        waitUntil([&] { return over() || !shown("enemy", lane); }, 5000, 100, "his window to close");
    }
    // A battle that ends early leaves part of the plan undone, and that fails here even if it was
    // won.
    if (kills > 0 || hits > 0)
        fail(QStringLiteral("the field battle ended with %1 kills and %2 hits still to come").arg(kills).arg(hits));
}

void Playthrough::winFieldBattle(FieldPlan plan)
{
    playField(plan.kills, plan.hits);
    if (!shown("Label3"))
        fail("the field battle was lost");
    click("Label3"); // 任務終了
}

void Playthrough::loseFieldBattle(int kills)
{
    expectOn("game2", "loseFieldBattle");
    // The HP shown at the start sets the number of hits to take, so the player is brought down to
    // zero whatever that number is.
    playField(kills, d.caption("hp").toInt());
    if (!shown("Label14"))
        fail("the field battle was won");
    click("Label14"); // 力尽きた・・・
}

// --- The gunfight

void Playthrough::steerGunfightTarget(int kills) { d.random().script({(kills - 15 + 0.5) / 10.0}); }

// With `shootFirst` at 0 or more it shoots up to that many kills and then stands still to be hit;
// below 0 it stands until `standFor` hits are taken and then shoots. Both are judged anew after
// every 100 ms from the captions on the screen.
void Playthrough::playGunfight(int shootFirst, int standFor)
{
    expectOn("game3", "the gunfight");
    while (!shown("Command1")) // the coach's talk
        click("Command2");
    click("Command1"); // スタート
    // The name of this picture is the reference for an enemy to shoot at: Image7 is clicked only
    // while it shows the same one.
    const QString standing = d.image("Image5")->picture().name;
    auto over = [&] { return shown("Command2") || shown("Command3"); };
    auto life = [&] { return d.caption("Label3").toInt(); };
    auto killed = [&] { return d.caption("Label7").toInt(); };
    const int fullLife = life();
    bool ducked = false;
    for (int slice = 0; !over(); ++slice) {
        if (slice > 3000)
            fail("the gunfight does not end");
        wait(100);
        if (over())
            break;
        // For `winGunfight(2)` with a life of 3, the player stands until the caption falls to 1.
        // For `loseGunfight(0)`, 0 kills is not below 0, so no shot is ever fired.
        const bool shooting = shootFirst >= 0 ? killed() < shootFirst : fullLife - life() >= standFor;
        if (!shooting) {
            if (ducked)
                keyUp(Qt::Key_Down), ducked = false;
            continue;
        }
        if (shown("Image8")) { // his bullet falls: duck behind the rock until it is gone
            // `ducked` remembers that the key is down, so one press covers the whole fall of the
            // bullet and is matched by one release.
            if (!ducked)
                keyDown(Qt::Key_Down), ducked = true;
            continue;
        }
        if (ducked)
            keyUp(Qt::Key_Down), ducked = false;
        if (d.image("Image7")->picture().name == standing)
            clickVisiblePart("Image7");
    }
    // The fight can end while the player is ducking; the key must not stay held on the way to the
    // next step.
    if (ducked)
        keyUp(Qt::Key_Down);
}

void Playthrough::winGunfight(int hits)
{
    playGunfight(-1, hits);
    if (!shown("Command2"))
        fail("the gunfight was lost");
    click("Command2");
}

void Playthrough::loseGunfight(int kills)
{
    playGunfight(kills, 0);
    if (!shown("Command3"))
        fail("the gunfight was won");
    click("Command3");
}

// --- The duel

void Playthrough::playDuel(bool answer, int wrong)
{
    expectOn("lasbos", "the duel");
    click("Command1"); // スタート
    // The words are looked up through the translation at each duel, so the same keys serve
    // whichever language is in use.
    const std::map<QString, int> keys = {
        {QCoreApplication::translate("BossDuel", "右だ！"), Qt::Key_Right},
        {QCoreApplication::translate("BossDuel", "左だ！"), Qt::Key_Left},
        {QCoreApplication::translate("BossDuel", "下だ！"), Qt::Key_Down},
        {QCoreApplication::translate("BossDuel", "撃て！"), Qt::Key_Up},
    };
    auto over = [&] { return shown("Command2") || shown("Command3"); };
    for (int beat = 0; !over(); ++beat) {
        if (beat > 1000)
            fail("the duel does not end");
        wait(500);
        // Looks once every half second. Without `answer` the duel runs on by itself until it is
        // lost.
        if (over() || !shown("Label1") || !answer)
            continue;
        const auto it = keys.find(d.caption("Label1"));
        if (it == keys.end())
            fail("an unknown word: " + d.caption("Label1"));
        int k = it->second;
        if (wrong > 0) {
            // Always a key other than the right one: Down when Up is asked for, Up for the three
            // others.
            k = k == Qt::Key_Up ? Qt::Key_Down : Qt::Key_Up;
            --wrong;
        }
        key(k);
    }
}

void Playthrough::winDuel(int wrong)
{
    playDuel(true, wrong);
    if (!shown("Command2"))
        fail("the duel was lost");
    click("Command2"); // Win
}

void Playthrough::loseDuel()
{
    playDuel(false, 0);
    if (!shown("Command3"))
        fail("the duel was won");
    click("Command3");
}

// --- Sequences and the game over

void Playthrough::watchExplosion()
{
    expectOn("boom", "watchExplosion");
    // Ends on any change of screen; which one came is left to the caller to check.
    waitUntil([&] { return screen() != "boom"; }, 30000, 1000, "the end of the explosion");
}

void Playthrough::watchStaffRoll()
{
    expectOn("endroll", "watchStaffRoll");
    waitUntil([&] { return shown("Command1"); }, 60000, 1000, "the certificate");
}

void Playthrough::waitForGameOver()
{
    expectOn("Form2", "the game over");
    // Either button will do, since which of them appears depends on the checkpoint.
    waitUntil([&] { return shown("Command1") || shown("Command2"); }, 5000, 70, "the sheet to fall");
}

void Playthrough::continueGame()
{
    waitForGameOver();
    if (!shown("Command2"))
        fail(QStringLiteral("no Continue at checkpoint %1").arg(int(checkpoint())));
    click("Command2");
}

void Playthrough::quitGame()
{
    waitForGameOver();
    // Sound only after the wait: before the buttons show, Command1 is hidden in every case and the
    // choice would fall on Command3.
    click(shown("Command1") ? "Command1" : "Command3");
}

} // namespace test
