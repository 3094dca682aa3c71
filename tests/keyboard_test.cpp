// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every choice of the game made from the keyboard alone, through the real window: Tab reaches it and shows
// a frame round it, Space or Enter makes it, and the stages' own keys still reach them meanwhile.
#include "driver.h"

#include "scenes/first_briefing.h"
#include "stages/field_battle.h"

#include <QApplication>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

double drawOf(int v, int n) { return (v + 0.5) / n; }

// Presses Tab until the control holds the focus, then Space: a button pressed as a keyboard player would.
void press(test::Driver& d, const char* button)
{
    ASSERT_TRUE(d.tabTo(button)) << button;
    d.key(Qt::Key_Space);
}

// The field battle from its briefing scene, lane 1 first and the enemy giving up at 32, briefed by key.
game::FieldBattle& readyField(test::Driver& d)
{
    d.random().script({drawOf(1, 6), drawOf(32 - 3, 30)});
    d.jumpTo<game::FirstBriefing>();
    auto& field = d.get<game::FieldBattle>();
    d.game().show(field);
    for (int line = 0; line < 5; ++line)
        d.key(Qt::Key_Return); // はい！ holds the focus
    return field;
}

void surrendered(test::Driver& d)
{
    readyField(d);
    press(d, "Label5");
    while (!d.visible("Label3") && d.tick("Timer5") == 1)
        d.tick("Timer2"); // the surrender test
}

// Three bullets of lane 1 on the gun, moved under them by its arrow key.
void fallen(test::Driver& d)
{
    auto& field = readyField(d);
    press(d, "Label5");
    d.key(Qt::Key_Left);
    for (int hit = 0; hit < 3; ++hit) {
        ASSERT_EQ(d.tick("Timer1"), 1);
        d.tick("Timer3", 11);
        d.random().script({drawOf(field.state().lane, 6)});
        d.tick("Timer1");
    }
}

// The highlight ring round the control's box, sampled on its four sides from a grab of the window.
bool framed(test::Driver& d, const char* control)
{
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    const QRect box = d.control(control)->widget()->geometry();
    const QImage shot = d.grab();
    for (QPoint p : {QPoint(box.left() - 3, box.center().y()), QPoint(box.right() + 3, box.center().y()),
                     QPoint(box.center().x(), box.top() - 3), QPoint(box.center().x(), box.bottom() + 3)})
        if (!shot.rect().contains(p) || shot.pixelColor(p) != highlight)
            return false;
    return true;
}

struct Choice {
    const char* screen;
    std::function<void(test::Driver&)> arrive; // to the screen, then by keyboard to where the choice shows
    const char* choice;
    std::function<void(test::Driver&)> check; // the choice's effect
};

void pickedFace(test::Driver& d, int face)
{
    EXPECT_EQ(d.run().face, face);
    EXPECT_EQ(d.image("face")->picture().name, QStringLiteral("faces/face%1.gif").arg(face + 1));
    for (const char* shown : {"Label4", "Image1", "Image2", "Image3"})
        EXPECT_FALSE(d.visible(shown)) << shown;
    EXPECT_EQ(d.focused(), "Command4") << "on to 完了";
}

void pickedGear(test::Driver& d, const char* field, const char* text, const char* next)
{
    EXPECT_EQ(d.caption(field), text);
    for (const char* shown : {"Label4", "Label5", "Label8", "Label9", "Label10"})
        EXPECT_FALSE(d.visible(shown)) << shown;
    EXPECT_EQ(d.focused(), next) << "on to the next row";
}

// A form with one of its lists opened by its button.
std::function<void(test::Driver&)> opened(const char* form, const char* button)
{
    return [=](test::Driver& d) {
        d.jumpTo(form);
        press(d, button);
    };
}

const Choice kChoices[] = {
    {"Form3", opened("Form3", "Command3"), "Image1", [](test::Driver& d) { pickedFace(d, 0); }},
    {"Form3", opened("Form3", "Command3"), "Image2", [](test::Driver& d) { pickedFace(d, 1); }},
    {"Form3", opened("Form3", "Command3"), "Image3", [](test::Driver& d) { pickedFace(d, 2); }},
    {"Form7", opened("Form7", "Command1"), "Label4",
     [](test::Driver& d) { pickedGear(d, "Label6", "迷彩服", "Command2"); }},
    {"Form7", opened("Form7", "Command1"), "Label5",
     [](test::Driver& d) { pickedGear(d, "Label6", "黒服", "Command2"); }},
    {"Form7", opened("Form7", "Command2"), "Label8",
     [](test::Driver& d) { pickedGear(d, "Label7", "AT-51", "Command3"); }},
    {"Form7", opened("Form7", "Command2"), "Label9",
     [](test::Driver& d) { pickedGear(d, "Label7", "高精度ショトガン", "Command3"); }},
    {"Form7", opened("Form7", "Command2"), "Label10",
     [](test::Driver& d) { pickedGear(d, "Label7", "プラスチックBB弾銃", "Command3"); }},
    {"game2", [](test::Driver& d) { readyField(d); }, "Label5",
     [](test::Driver& d) {
         EXPECT_TRUE(d.timer("Timer1")->enabled());
         EXPECT_TRUE(d.timer("Timer5")->enabled());
         EXPECT_FALSE(d.visible("Label5"));
         EXPECT_EQ(d.focused(), "") << "the window holds the focus: every key goes to the gun";
     }},
    {"game2", surrendered, "Label3", [](test::Driver& d) { EXPECT_EQ(d.loadedNames(), QStringList{"Form8"}); }},
    {"game2", fallen, "Label14", [](test::Driver& d) { EXPECT_EQ(d.loadedNames(), QStringList{"Form2"}); }},
};

TEST(Keyboard, TabReachesEveryChoiceWithAFrameAndSpaceOrEnterMakesIt)
{
    for (int key : {Qt::Key_Space, Qt::Key_Return}) {
        for (const Choice& c : kChoices) {
            SCOPED_TRACE(std::string(c.choice) + (key == Qt::Key_Space ? " by Space" : " by Enter"));
            test::Driver d{1, false};
            c.arrive(d);
            if (testing::Test::HasFatalFailure())
                return;
            ASSERT_EQ(d.currentName(), c.screen);
            ASSERT_TRUE(d.visible(c.choice));
            EXPECT_FALSE(framed(d, c.choice));
            ASSERT_TRUE(d.tabTo(c.choice));
            EXPECT_TRUE(framed(d, c.choice)) << "a frame shows where the focus is";
            d.key(key);
            c.check(d);
        }
    }
}

// The choices above are all that Tab reaches besides buttons: the balloons, the range's backdrop and the
// gunfight's enemy are targets for the mouse, and text or scenery takes no focus.
TEST(Keyboard, OnlyTheChoicesAmongTheLabelsAndPicturesTakeTheFocus)
{
    QStringList expected;
    for (const Choice& c : kChoices)
        expected << QStringLiteral("%1 %2").arg(c.screen, c.choice);
    expected.sort();
    QStringList focusable;
    test::Driver d{1, false};
    for (rt::Screen* s : d.game().screens()) {
        d.jumpTo(s->name());
        for (const auto& c : s->controls())
            if (!dynamic_cast<rt::Button*>(c.get()) && c->widget()->focusPolicy() != Qt::NoFocus)
                focusable << QStringLiteral("%1 %2").arg(s->name(), c->name());
    }
    focusable.sort();
    EXPECT_EQ(focusable, expected);
}

// The forms read top to bottom: each row's button, the list it opens, then 完了.
TEST(Keyboard, TheFormsTakeTheFocusInReadingOrderFromTheFirstRow)
{
    const struct {
        const char* screen;
        std::vector<const char*> open;
        QStringList order;
    } forms[] = {
        {"Form3", {"Command3"}, {"Command1", "Command3", "Image1", "Image2", "Image3", "Command4"}},
        {"Form7",
         {"Command1", "Command2"},
         {"Command1", "Label4", "Label5", "Command2", "Label8", "Label9", "Label10", "Command3"}},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.screen);
        test::Driver d{1, false};
        d.jumpTo(f.screen);
        EXPECT_EQ(d.focused(), "Command1") << "the first row's button starts with the focus";
        for (const char* button : f.open)
            d.click(button); // a click on a button takes the focus there
        ASSERT_TRUE(d.tabTo("Command1"));
        QStringList seen{d.focused()};
        for (int k = 1; k < f.order.size(); ++k) {
            d.key(Qt::Key_Tab);
            seen << d.focused();
        }
        EXPECT_EQ(seen, f.order);
        d.key(Qt::Key_Tab);
        EXPECT_EQ(d.focused(), "Command1") << "and round again";
    }
}

TEST(Keyboard, TheArrowKeysMoveAmongTheOptionsShown)
{
    const struct {
        const char* screen;
        const char* open;
        const char* first;
        QStringList path; // after Right, Right, Down, Left, Up
    } lists[] = {
        {"Form3", "Command3", "Image1", {"Image2", "Image3", "Image1", "Image3", "Image2"}},
        {"Form7", "Command1", "Label4", {"Label5", "Label4", "Label5", "Label4", "Label5"}},
        {"Form7", "Command2", "Label8", {"Label9", "Label10", "Label8", "Label10", "Label9"}},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.first);
        test::Driver d{1, false};
        d.jumpTo(l.screen);
        press(d, l.open);
        ASSERT_TRUE(d.tabTo(l.first));
        QStringList path;
        for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            d.key(key);
            path << d.focused();
        }
        EXPECT_EQ(path, l.path);
        EXPECT_TRUE(framed(d, qPrintable(path.last())));
    }
}

// A choice holds the focus, but it is no button: the arrow keys still move and fire the gun.
TEST(Keyboard, TheFieldBattlesKeysStillReachItWhileAChoiceHoldsTheFocus)
{
    test::Driver d{1, false};
    auto& field = readyField(d);
    ASSERT_TRUE(d.tabTo("Label5"));
    d.key(Qt::Key_Left);
    d.key(Qt::Key_Left);
    d.key(Qt::Key_Right);
    EXPECT_EQ(d.image("i")->left(), 1720);
    d.key(Qt::Key_Up);
    EXPECT_TRUE(field.state().shotFlying);
    EXPECT_EQ(d.focused(), "Label5");
    EXPECT_FALSE(d.timer("Timer1")->enabled()) << "only Space or Enter starts the battle";

    d.key(Qt::Key_Space);
    d.key(Qt::Key_Tab); // nothing left to take the focus: the key goes to the screen, which ignores it
    d.key(Qt::Key_Right);
    EXPECT_EQ(d.image("i")->left(), 1920);
}

} // namespace
