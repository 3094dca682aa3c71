// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds on the screens, through Qt's accessibility interfaces (as its bridge to the
// desktop reads them): names, roles, reading order, the decorations left out, the press action of a
// choice, and names that follow a new line or a changed value. The events that tell of those changes go
// out only where a bridge is active, which the offscreen platform has not: the check over AT-SPI
// (atspi/screen_reader_check.py) hears them.
#include "driver.h"

#include "game/accessible_names.h"
#include "game/run.h"
#include "game/screen_table.h"
#include "runtime/language.h"
#include "runtime/pictures.h"
#include "scenes/scene_player.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

class Accessibility : public ::testing::Test {
protected:
    // The current screen as a screen reader walks it: its children that are showing, in order.
    struct Item {
        QString control; // the layout's id, "Image1" or "com1(2)"; empty for a widget of no control
        QAccessible::Role role;
        QString name, description;
        QAccessibleInterface* iface;
    };
    std::vector<Item> shown(test::Driver& d) const
    {
        std::vector<Item> items;
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(d.current().window());
        for (int k = 0; k < screen->childCount(); ++k) {
            QAccessibleInterface* c = screen->child(k);
            if (c->state().invisible)
                continue;
            items.push_back({controlOf(d, c->object()), c->role(), c->text(QAccessible::Name),
                             c->text(QAccessible::Description), c});
        }
        return items;
    }
    static QString controlOf(test::Driver& d, QObject* widget)
    {
        for (const auto& c : d.current().controls())
            if (c->widget() == widget)
                return c->index() >= 0 ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : c->name();
        return {};
    }
    static QStringList names(const std::vector<Item>& items)
    {
        QStringList out;
        for (const Item& i : items)
            out << i.name;
        return out;
    }
};

QString tr(const char* text) { return QString::fromUtf8(text); }

// Every screen a player reads: every control that shows has a name, and none of the decorations (panels,
// lines, picture stores, the focus frame) is there at all.
TEST_F(Accessibility, EveryShownControlHasANameAndNoDecorationIsInTheTree)
{
    for (const game::ScreenEntry& e : game::kScreens) {
        test::Driver d;
        d.jumpTo(QString::fromLatin1(e.name));
        QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(d.current().window());
        ASSERT_TRUE(screen) << e.name;
        for (int k = 0; k < screen->childCount(); ++k) {
            QAccessibleInterface* c = screen->child(k);
            ASSERT_TRUE(c) << e.name << " child " << k;
            EXPECT_EQ(screen->indexOfChild(c), k) << e.name;
            EXPECT_EQ(c->parent()->object(), screen->object()) << e.name;
            const QString id = controlOf(d, c->object());
            EXPECT_FALSE(id.isEmpty()) << e.name << ": a widget of no control in the tree";
            rt::Control* control = nullptr;
            for (const auto& ctl : d.current().controls())
                if (ctl->widget() == c->object())
                    control = ctl.get();
            if (!control)
                continue;
            EXPECT_EQ(dynamic_cast<rt::Panel*>(control), nullptr) << e.name << ' ' << id.toStdString();
            EXPECT_EQ(dynamic_cast<rt::Line*>(control), nullptr) << e.name << ' ' << id.toStdString();
            const rt::Screen::Form f = d.current().form();
            const QRect client(0, 0, f.width, f.height);
            if (dynamic_cast<rt::Image*>(control)) {
                EXPECT_TRUE(
                    client.intersects(QRect(control->left(), control->top(), control->width(), control->height())))
                    << e.name << ' ' << id.toStdString() << ": a picture store";
            }
            const bool empty =
                dynamic_cast<rt::Label*>(control) && static_cast<rt::Label*>(control)->caption().isEmpty();
            if (!c->state().invisible && !empty) {
                EXPECT_FALSE(c->text(QAccessible::Name).trimmed().isEmpty()) << e.name << ' ' << id.toStdString();
            }
        }
    }
}

// Every row of the tables names a control its screen has and every picture named is one the game carries,
// so that a renamed control or picture cannot quietly lose its name.
TEST_F(Accessibility, EveryRowOfTheTablesNamesAControlOrPictureThatExists)
{
    for (const game::ScreenEntry& e : game::kScreens) {
        test::Driver d;
        d.jumpTo(QString::fromLatin1(e.name));
        const bool scene = dynamic_cast<scene::Scene*>(&d.current()) != nullptr;
        const QStringList listed = scene ? game::sceneControls() : game::listedControls(e.id);
        for (const QString& id : listed) {
            bool found = false;
            for (const auto& c : d.current().controls())
                found = found || c->name() == id;
            const bool eitherOk = scene && (id == QLatin1String("Command1") || id == QLatin1String("command1"));
            if (!eitherOk) {
                EXPECT_TRUE(found) << e.name << ": no control " << id.toStdString();
            }
        }
        if (scene) {
            EXPECT_TRUE(d.control("Command1") || d.control("command1")) << e.name;
        }
    }
    for (const QString& picture : game::namedPictures())
        EXPECT_FALSE(rt::pictureSize(picture).isEmpty()) << picture.toStdString();
}

// The title reads as a player sees it: the title word, the room, then the two buttons.
TEST_F(Accessibility, TheTitleReadsAsTheGameNamesThenWhereThenItsButtons)
{
    test::Driver d;
    d.jumpTo("start");
    const auto items = shown(d);
    ASSERT_EQ(items.size(), 4u) << names(items).join(" / ").toStdString();
    const std::vector<std::pair<QString, QAccessible::Role>> want = {
        {tr("タスク・ストッパ"), QAccessible::StaticText},
        {tr("作戦司令室"), QAccessible::Graphic},
        {tr("開始"), QAccessible::Button},
        {tr("やめる"), QAccessible::Button},
    };
    for (std::size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(items[k].name, want[k].first) << k;
        EXPECT_EQ(items[k].role, want[k].second) << k;
    }
    EXPECT_FALSE(items[0].description.isEmpty()) << "the struck word is told";
    EXPECT_FALSE(items[2].description.isEmpty());
}

// The application form reads down the page, the faces are buttons named by who they show, and a screen
// reader's press on one picks it as a click does.
TEST_F(Accessibility, TheFacesAreButtonsByWhoTheyShowAndAPressPicksOne)
{
    test::Driver d;
    d.jumpTo("Form3");
    d.platform().answers = {QStringLiteral("<b>%1")};
    const QString blank = QAccessible::queryAccessibleInterface(d.label("Label6")->widget())->text(QAccessible::Name);
    EXPECT_EQ(blank, tr("名前：未記入")) << "an empty field says so";
    d.click("Command1");
    d.click("Command3");
    auto items = shown(d);
    QStringList ids;
    for (const Item& i : items)
        ids << i.control;
    EXPECT_EQ(ids,
              (QStringList{"Label1", "Label6", "Command1", "face", "Command3", "Label4", "Image1", "Image2", "Image3",
                           "Command4"}));
    EXPECT_EQ(items[1].name, tr("名前：<b>%1")) << "the name as typed, never markup nor a pattern";
    for (int k = 6; k <= 8; ++k) {
        EXPECT_EQ(items[k].role, QAccessible::Button) << k;
        EXPECT_EQ(items[k].name, game::pictureName(QStringLiteral("faces/face%1.gif").arg(k - 5))) << k;
        EXPECT_TRUE(items[k].iface->state().focusable) << k;
    }
    QAccessibleActionInterface* press = items[7].iface->actionInterface();
    ASSERT_TRUE(press);
    ASSERT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(d.run().face, 1);
    EXPECT_FALSE(d.visible("Image2"));
    items = shown(d);
    EXPECT_EQ(items[3].control, "face");
    EXPECT_EQ(items[3].name, tr("顔：") + game::pictureName("faces/face2.gif"));
}

QString nameOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QString descriptionOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); }

// The equipment request and the game over read in the order a player goes through them: down the form, each
// row's button then the list it opens; the words, then the way on, then the way out.
TEST_F(Accessibility, TheEquipmentRequestAndTheGameOverReadInTheirOrder)
{
    struct Case {
        const char* screen;
        game::Checkpoint checkpoint;
        std::vector<const char*> clicks;
        int ticks;
        QStringList order;
    };
    const std::vector<Case> cases = {
        {"Form7",
         game::Checkpoint::Exam,
         {"Command1", "Command2"},
         0,
         {"Label1", "Label6", "Command1", "Label4", "Label5", "Label7", "Command2", "Label8", "Label9", "Label10",
          "Command3"}},
        {"Form2", game::Checkpoint::Exam, {}, 30, {"Label1", "Command1"}},
        {"Form2", game::Checkpoint::FieldBattle, {}, 30, {"Label1", "Command2", "Command3"}},
    };
    for (const Case& c : cases) {
        test::Driver d;
        d.run().checkpoint = c.checkpoint;
        d.jumpTo(c.screen);
        for (const char* id : c.clicks)
            d.click(id);
        for (int k = 0; k < c.ticks; ++k)
            d.tick("Timer1");
        QStringList ids;
        for (const Item& i : shown(d))
            ids << i.control;
        EXPECT_EQ(ids, c.order) << c.screen << ' ' << int(c.checkpoint);
    }
}

// Each line of a scene is, as it shows, the name of the line's label, a notification, with its speaker, while
// OK keeps the focus; the speaker's label and the second line are read as part of it, not on their own.
TEST_F(Accessibility, EachSceneLineIsTheLabelsNameWithItsSpeakerWhileOkKeepsTheFocus)
{
    test::Driver d;
    d.run().playerName = QStringLiteral("%1<i>");
    d.jumpTo("talk");
    auto& s = dynamic_cast<scene::Scene&>(d.current());
    QWidget* line = d.label("Label2")->widget();
    QWidget* ok = d.button("Command1")->widget();
    auto spoken = [](const scene::Scene::Line& l) {
        return l.speaker.isEmpty() ? l.first + l.second : l.speaker + tr("、") + l.first + l.second;
    };
    ASSERT_EQ(s.linesSoFar().size(), 1u);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Notification);
    EXPECT_FALSE(descriptionOf(ok).isEmpty());
    EXPECT_EQ(nameOf(line), tr("　某傭兵育成所にて・・・")) << "the narration, without a speaker";
    QStringList ids;
    for (const Item& i : shown(d))
        ids << i.control;
    EXPECT_EQ(ids, (QStringList{"Label2", "Command1", "Image9"})) << "the line, OK, then where the scene is";
    int told = 0;
    while (d.currentName() == "talk") {
        d.click("Command1");
        if (d.currentName() != "talk")
            break;
        ++told;
        const scene::Scene::Line& now = s.linesSoFar().back();
        EXPECT_EQ(nameOf(line), spoken(now)) << "line " << told;
        EXPECT_EQ(d.focused(), "Command1") << "line " << told;
    }
    EXPECT_EQ(told, 10);
    EXPECT_EQ(s.linesSoFar().back().speaker, d.run().playerName);
}

// The gunfight's briefing tells its lines as a scene does, the speaker first, while its OK keeps the focus.
TEST_F(Accessibility, TheGunfightsBriefingTellsItsLinesAsASceneDoes)
{
    test::Driver d;
    d.jumpTo("game3");
    QWidget* line = d.label("Label8")->widget();
    QWidget* ok = d.button("Command2")->widget();
    const QString coach = d.caption("Label11");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Notification);
    EXPECT_FALSE(descriptionOf(ok).isEmpty());
    EXPECT_EQ(nameOf(line), coach + tr("、よし、着いたぞ。"));
    for (int k = 1; k <= 15; ++k) {
        d.click("Command2");
        const QString spoken = d.caption("Label11") + tr("、") + d.caption("Label8");
        EXPECT_EQ(nameOf(line), spoken) << k;
        EXPECT_EQ(d.focused(), "Command2") << k;
    }
    EXPECT_EQ(nameOf(line), coach + tr("、行くぞ！"));
}

// A name typed with a pattern or markup in it is told as typed.
TEST_F(Accessibility, APlayersNameIsToldAsTyped)
{
    test::Driver d;
    d.run().playerName = QStringLiteral("%1<b>&");
    d.jumpTo("game");
    EXPECT_EQ(nameOf(d.label("Label2")->widget()), tr("名前：%1<b>&"));
}

// The range's counters are named values that follow play.
TEST_F(Accessibility, TheRangeCountersAreNamedValuesThatFollowPlay)
{
    test::Driver d;
    d.jumpTo("game");
    auto nameOfControl = [&](const char* id) { return nameOf(d.control(id)->widget()); };
    EXPECT_EQ(nameOfControl("Label8"), tr("残弾：30"));
    EXPECT_EQ(nameOfControl("Label4"), tr("風船残り：20"));
    EXPECT_EQ(nameOfControl("Label6"), tr("割った数：0"));
    d.clickAt(1000, 3000); // the range behind the balloons: a miss
    EXPECT_EQ(nameOfControl("Label8"), tr("残弾：29"));
}

// The duel's prompt is a notification that shows with its word, and スタート tells the keys that answer it;
// both health bars are named by what is left of them.
TEST_F(Accessibility, TheDuelsPromptIsANotificationAndTheBarsTellWhatIsLeft)
{
    test::Driver d;
    d.jumpTo("lasbos");
    QWidget* prompt = d.label("Label1")->widget();
    QAccessibleInterface* p = QAccessible::queryAccessibleInterface(prompt);
    EXPECT_EQ(p->role(), QAccessible::Notification);
    EXPECT_TRUE(p->state().invisible);
    EXPECT_TRUE(descriptionOf(d.button("Command1")->widget()).contains(tr("撃て！は↑キー")))
        << "スタート tells the keys that answer";
    EXPECT_EQ(nameOf(d.control("hp1")->widget()), tr("ボスの体力：11のうち11"));
    EXPECT_EQ(nameOf(d.control("hp2")->widget()), tr("あなたの体力：11のうち11"));
    d.click("Command1");
    d.tick("Timer1");
    ASSERT_TRUE(d.visible("Label1"));
    EXPECT_FALSE(p->state().invisible);
    EXPECT_FALSE(d.caption("Label1").isEmpty());
    EXPECT_EQ(p->text(QAccessible::Name), d.caption("Label1"));
    d.key(d.caption("Label1") == tr("右だ！") ? Qt::Key_Left : Qt::Key_Right); // a wrong answer
    EXPECT_EQ(nameOf(d.control("hp2")->widget()), tr("あなたの体力：11のうち10"));
    d.tick("Timer1");
    EXPECT_TRUE(p->state().invisible);
}

// The explosion counts down to the blast on the town's picture, second by second, and the count reaches its
// last second just as the blast shows.
TEST_F(Accessibility, TheExplosionCountsDownToTheBlastSecondBySecond)
{
    test::Driver d;
    d.jumpTo("boom");
    QWidget* town = d.image("Image1", 0)->widget();
    EXPECT_EQ(nameOf(town), tr("丘の上の町"));
    QStringList told{descriptionOf(town)};
    int ticks = 0;
    while (d.visible("Image1", 0) && ticks < 400) {
        d.tick("Timer1");
        ++ticks;
        if (d.visible("Image1", 0) && descriptionOf(town) != told.back())
            told << descriptionOf(town);
    }
    ASSERT_FALSE(d.visible("Image1", 0));
    const int seconds = (ticks + 9) / 10;
    ASSERT_EQ(told.size(), seconds) << told.join(" / ").toStdString();
    for (int k = 0; k < seconds; ++k)
        EXPECT_EQ(told[k], game::countdownToBlast(seconds - k));
    EXPECT_TRUE(descriptionOf(town).isEmpty()) << "no count once the blast has shown";
}

} // namespace

TEST(SpokenLine, JoinsSpeakerAndHalvesAsEachEditionWrites)
{
    struct Case {
        rt::Language edition;
        const char *speaker, *first, *second, *told;
    };
    const Case cases[] = {
        {rt::Language::Japanese, "鬼塚", "よし、", "着いたぞ。", "鬼塚、よし、着いたぞ。"},
        {rt::Language::Japanese, "", "それから二人は、", "長いこと語り合った。",
         "それから二人は、長いこと語り合った。"},
        {rt::Language::Japanese, "試験官A", "AT-51", "を選んだ。", "試験官A、AT-51を選んだ。"},
        {rt::Language::English, "Onizuka", "Right,", "we're here.", "Onizuka: Right, we're here."},
        {rt::Language::English, "", "Then the two of them swapped", "mission stories.",
         "Then the two of them swapped mission stories."},
        {rt::Language::English, "Kenta", "Huh?", "", "Kenta: Huh?"},
    };
    for (const Case& c : cases) {
        rt::useLanguage(c.edition);
        EXPECT_EQ(
            game::spokenLine(QString::fromUtf8(c.speaker), QString::fromUtf8(c.first), QString::fromUtf8(c.second)),
            QString::fromUtf8(c.told));
    }
    rt::useLanguage(rt::Language::Japanese);
}
