// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene player, played through real clicks on OK: the route of every scene, then the exam and mission
// scenes in detail (the closing scenes have their own tests).
#include "driver.h"
#include "scene_play.h"

#include "enlistment/enlistment_application.h"
#include "game/cast.h"
#include "scenes/scene_player.h"

#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace scenetest;

// Plays the scene screens the way a player does, by clicks on OK in a fresh test::Driver for
// nearly every case, and compares captions, visible pictures and screen names with written
// expectations. The routes and their click counts come from test::sceneWays(), and tables in the
// tests and in kBeats hold the texts, speakers and portraits. Setup follows one order: run data
// such as the face is set before jumpTo(), since the scene's load step reads it, and playTo() then
// goes forward to a numbered step. Unplaced, a small scene defined here, covers a script whose
// pictures are not on its stage.
TEST(ScenePlayer, EachSceneLeavesOnItsLastClickForTheNextScreen)
{
    for (const test::Edge* way : test::sceneWays()) {
        SCOPED_TRACE(trace(*way));
        const test::OkClicks& ok = *way->okClicks();
        test::Driver d{1, false};
        arrive(d, *way);
        std::vector<int> steps;
        for (int click = 1; click < ok.clicks; ++click) {
            d.click(okOf(d));
            ASSERT_EQ(d.currentName(), way->from) << "click " << click;
            if (steps.size() < ok.steps.size())
                steps.push_back(sceneOf(d).step);
        }
        EXPECT_EQ(steps, ok.steps);
        d.click(okOf(d));
        EXPECT_EQ(d.loadedNames(), QStringList{way->to});
    }
}

TEST(ScenePlayer, EveryClickBeforeTheLastChangesWhatTheSceneShows)
{
    // A click on a step number with no step would leave the screen as it was (talk2 has no step 3, clear
    // none from 16 to 18).
    for (const test::Edge* way : test::sceneWays()) {
        // Names the route in the message of a failure inside this pass, as the loop checks many
        // routes with the same lines.
        SCOPED_TRACE(trace(*way));
        test::Driver d{1, false};
        arrive(d, *way);
        // One string for each caption and one for each image. A hidden image adds an empty entry,
        // so a picture swapped while hidden does not count as a change, but showing or hiding one
        // does.
        auto shown = [&] {
            QStringList s{d.caption("Label1"), d.caption("Label2"), d.caption("Label3")};
            for (const auto& c : d.current().controls())
                if (auto* im = dynamic_cast<rt::Image*>(c.get()))
                    s << (im->visible() ? im->name() + ":" + im->picture().name : QString());
            return s;
        };
        // Stops one click short of the route's count: the last click leaves the scene, and shown()
        // would then read another screen.
        for (int click = 1; click < way->okClicks()->clicks; ++click) {
            const QStringList before = shown();
            d.click(okOf(d));
            EXPECT_NE(shown(), before) << "click " << click;
        }
    }
}

TEST(ScenePlayer, OpensOnTheLocationHeadingWithBothSlotsHidden)
{
    // The headings begin with a full-width space, which is part of the expected text.
    const struct {
        const char* scene;
        const char* heading;
    } cases[] = {
        {"talk", "　某傭兵育成所にて・・・"}, {"talk2", "　結果発表"}, {"gaov2", "　結果発表"},
        {"talk3", "　第一会議室にて"},        {"Form8", "　帰還"},     {"mission2", "　第２会議室にて"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        test::Driver d{1, false};
        d.jumpTo(c.scene);
        EXPECT_EQ(d.caption("Label1"), "");
        EXPECT_EQ(d.caption("Label2"), c.heading);
        EXPECT_EQ(d.caption("Label3"), "");
        EXPECT_FALSE(d.visible("Image1"));
        EXPECT_FALSE(d.visible("Image2"));
        EXPECT_TRUE(d.visible("Image3")) << "the message panel";
        EXPECT_TRUE(d.visible("Image9")) << "the background";
        EXPECT_EQ(d.caption(okOf(d)), "OK");
    }
}

TEST(ScenePlayer, TheLeftSlotHoldsTheFacePickedOnTheApplicationOrTheFirstFace)
{
    // Each scene's first step with the player's face on view.
    const std::map<QString, int> faceOnView = {{"talk", 1},   {"talk2", 1},    {"gaov2", 1}, {"talk3", 1},
                                               {"Form8", 4},  {"mission2", 1}, {"talk4", 2}, {"dasshutsu", 1},
                                               {"ending", 7}, {"ending2", 3},  {"clear", 20}};
    QSet<QString> scenes;
    for (const test::Edge* way : test::sceneWays()) {
        // Several routes can leave from one scene, and the face depends on the scene alone, so its
        // first route is enough.
        if (scenes.contains(way->from))
            continue;
        scenes << way->from;
        // Ends the test with the scene's name if the table lacks it; at() further down would throw
        // without saying which one.
        ASSERT_TRUE(faceOnView.contains(way->from)) << way->from.toStdString();
        for (int face = -1; face <= 2; ++face) { // -1: no face picked, the run's face stays at its start
            SCOPED_TRACE(way->from.toStdString() + " face " + std::to_string(face));
            test::Driver d{1, false};
            if (face >= 0)
                d.run().face = face;
            // The face is set before this, because the load step already puts the picture into the
            // left slot, hidden or not.
            d.jumpTo(way->from);
            const int shown = face < 0 ? 0 : face;
            // Files count from 1 and faces from 0: face 2 is faces/face3.gif, and its stock image
            // is Image8.
            const QString picture = QString("faces/face%1.gif").arg(shown + 1);
            const QString stock = QString("Image%1").arg(6 + shown);
            EXPECT_EQ(pictureIn(d, "Image1"), picture) << "given by the load step";
            // The slot must take the width of the stock image along with its picture; it is
            // checked here and again once the face is on view.
            EXPECT_EQ(d.image("Image1")->width(), d.image(stock)->width());
            playTo(d, faceOnView.at(way->from));
            EXPECT_TRUE(d.visible("Image1"));
            EXPECT_EQ(pictureIn(d, "Image1"), picture);
            EXPECT_EQ(d.image("Image1")->width(), d.image(stock)->width());
        }
    }
    // The loop proved that each scene has a row. Equal sizes then prove that no row is left over
    // for a scene without a route.
    EXPECT_EQ(scenes.size(), faceOnView.size());
}

// Who is on the stage after a step (the player's face is the second).
const QString kName = QStringLiteral("太郎");
// The file number is one above the face's index, so this picture belongs to the 1 passed to
// expectBeats() with the table.
const QString kFace = QStringLiteral("faces/face2.gif");
const QString A = "portraits/examiner_a.gif", B = "portraits/examiner_b.gif", I = "portraits/instructor.gif",
              P = "portraits/partner.gif", C = "portraits/coach.gif", F = "portraits/friend.gif";

// Each row gives scene, step, speaker, left picture and right picture. An empty speaker means an
// empty name label, and an empty left picture an empty slot: Form8 has none until step 4, the same
// step that faceOnView gives for it. Rows are picked where the speaker or a portrait matters, so
// steps between them go unchecked here.
const std::vector<Beat> kBeats = {
    {"talk", 1, "試験官A", kFace, A},
    {"talk", 8, "試験官B", kFace, B},
    {"talk", 10, kName, kFace, B},
    {"talk2", 1, "試験官B", kFace, B},
    {"talk2", 4, kName, kFace, B},
    {"talk2", 5, "試験官A", kFace, A},
    {"talk2", 9, "試験官B", kFace, B},
    {"talk2", 14, "？？？", kFace, F},
    {"talk2", 15, cast::friendGiven, kFace, F},
    {"talk2", 23, "", kFace, F},
    {"talk2", 26, "", kFace, F},
    {"gaov2", 1, "試験官A", kFace, A},
    {"gaov2", 2, kName, kFace, A},
    {"talk3", 1, "教官", kFace, I},
    {"talk3", 8, cast::partner, kFace, P},
    {"talk3", 9, kName, kFace, P},
    {"talk3", 16, "教官", kFace, I},
    {"talk3", 17, cast::partner, P, I},
    {"Form8", 1, cast::partner, "", P},
    {"Form8", 2, "教官A", "", I},
    {"Form8", 3, cast::partner, "", P},
    {"Form8", 4, "教官A", kFace, I},
    {"Form8", 8, "", kFace, P},
    {"Form8", 11, cast::friendGiven, kFace, F},
    {"Form8", 17, "", kFace, F},
    {"mission2", 1, "教官", kFace, A},
    {"mission2", 8, "？？？", kFace, C},
    {"mission2", 10, cast::coach, kFace, C},
    {"mission2", 24, kName, kFace, C},
};

TEST(ScenePlayer, SpeakerAndPortraitsFollowTheScript) { expectBeats(kBeats, kName, 1); }

TEST(ScenePlayer, Form8MovesFromTheSchoolToTheDormitoryAndStaysThere)
{
    test::Driver d{1, false};
    d.jumpTo("Form8");
    EXPECT_TRUE(d.visible("Image9"));
    EXPECT_FALSE(d.visible("Image10")) << "the load step hides the dormitory";
    // Step 10 is the last one at the school and step 11 the first in the dormitory, so both sides
    // of the change are checked.
    playTo(d, 10);
    EXPECT_TRUE(d.visible("Image9"));
    for (int step = 11; step <= 17; ++step) {
        // Goes on from the step before in the same scene, so a backdrop that came back at a later
        // step would be caught.
        playTo(d, step);
        EXPECT_FALSE(d.visible("Image9")) << step;
        EXPECT_TRUE(d.visible("Image10")) << step;
    }
}

TEST(ScenePlayer, QuotedLinesReadExactly)
{
    const struct {
        const char* scene;
        int step;
        const char* first;
        const char* second;
    } cases[] = {
        {"talk", 5, "２０個の風船を上げる、", "１５個割ることができれば合格だ。"},
        {"talk", 6, nullptr, "失敗したらその時点で失格だ。"},
        {"talk3", 14, nullptr, "敵の総数は約300人だそうだ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " step " + std::to_string(c.step));
        test::Driver d{1, false};
        d.jumpTo(c.scene);
        playTo(d, c.step);
        // A null first line means that only the second line is checked at that step.
        if (c.first) {
            EXPECT_EQ(d.caption("Label2"), c.first);
        }
        EXPECT_EQ(d.caption("Label3"), c.second);
    }
}

TEST(ScenePlayer, TheNamesOfTheCastAppearWhereTheyAreIntroduced)
{
    test::Driver d{1, false};
    d.jumpTo("talk");
    playTo(d, 8);
    EXPECT_TRUE(d.caption("Label2").contains(QString(cast::examinerB)));
    // The same driver goes on to another scene; steps are counted from that scene's own start.
    d.jumpTo("talk3");
    playTo(d, 7);
    EXPECT_TRUE(d.caption("Label2").contains(QString(cast::partner)));
    d.jumpTo("mission2");
    playTo(d, 8);
    // The name and its reading make up the whole line here, so the match is exact, while the two
    // checks above look for a name inside a longer line.
    EXPECT_EQ(d.caption("Label3"),
              QStringLiteral("%1（%2）だ。").arg(QString(cast::coach), QString(cast::coachReading)));
}

TEST(ScenePlayer, ContinueBringsTheBriefingsBackToTheirStart)
{
    const struct {
        const char* scene;
        const char* heading;
        int clicks;
        const char* next;
    } cases[] = {{"talk3", "　第一会議室にて", 18, "game2"}, {"mission2", "　第２会議室にて", 25, "game3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        test::Driver d{1, false};
        // Face 2 is not the default, so a scene that fell back to the first face on its return
        // would fail below.
        d.run().face = 2;
        d.jumpTo(c.scene);
        playTo(d, 17); // talk3's step 17 puts the partner into the left slot
        d.jumpTo("Form2");
        d.jumpTo(c.scene); // as Continue shows it again
        EXPECT_EQ(sceneOf(d).step, 0);
        EXPECT_EQ(d.caption("Label1"), "");
        EXPECT_EQ(d.caption("Label2"), c.heading);
        EXPECT_FALSE(d.visible("Image1"));
        EXPECT_FALSE(d.visible("Image2"));
        // In talk3 the partner's portrait had replaced the face by step 17, so this shows that the
        // load step ran again and put the face back.
        EXPECT_EQ(pictureIn(d, "Image1"), "faces/face3.gif");
        // The full count is needed again after the return: 17 clicks stay in talk3 and the 18th
        // leaves, just as on a first visit.
        for (int click = 1; click < c.clicks; ++click)
            d.click(okOf(d));
        ASSERT_EQ(d.currentName(), c.scene);
        d.click(okOf(d));
        EXPECT_EQ(d.loadedNames(), QStringList{c.next});
    }
}

TEST(ScenePlayer, StepNumbersBeyondTheLastChangeNothing)
{
    // Only reachable if the next screen failed to show; the scene must stay as it is.
    test::Driver d{1, false};
    d.jumpTo("gaov2");
    // Written straight into the scene, as clicks alone would leave it long before this number.
    sceneOf(d).step = 40;
    const QString line = d.caption("Label2");
    d.click("command1");
    EXPECT_EQ(d.currentName(), "gaov2");
    EXPECT_EQ(d.caption("Label2"), line);
    EXPECT_FALSE(d.visible("Image2"));
}

TEST(ScenePlayer, ThePlayersNameIsReadWhenTheStepPlaysAndShownAsPlainText)
{
    const QString names[] = {
        QString(),                                     // no name entered: the label stays empty
        QStringLiteral("<b>太郎</b><img src=x>&amp;"), // markup stays text
        QStringLiteral("😀👨‍👩‍👧"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        test::Driver d{1, false};
        // This name is there when the scene opens and is replaced before the step plays, so a name
        // read at load time would show up as the wrong text.
        d.run().playerName = "前の名前";
        d.jumpTo("talk");
        d.run().playerName = name;
        // In talk the player is the speaker at step 10, so Label1 holds the name there.
        playTo(d, 10);
        EXPECT_EQ(d.caption("Label1"), name);
        auto* label = static_cast<QLabel*>(d.label("Label1")->widget());
        // A QLabel guesses the format by default and would render the tags of the second name. The
        // text alone would not tell, since text() returns the markup either way.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), name);
    }
}

// A scene whose script names pictures that its stage never places.
class Unplaced : public scene::Scene {
public:
    // Borrows the exam briefing's screen id, which is why the expected warning begins with talk.
    Unplaced(rt::Game& g, game::Run& run) : Scene(g, run, game::ScreenId::ExamBriefing) {}
    Form form() const override { return {scene::backColour(), 0, 0, 9120, 5595}; }

protected:
    scene::Script makeScript() const override
    {
        return {
            .start = scene::keep,
            .opening = {},
            .steps = {scene::at(1, scene::showBackdrop(room), scene::rightGets(visitor))},
            .last = 2,
            .exit = scene::to(game::ScreenId::BalloonRange),
        };
    }
    // Builds slots and labels but mentions neither visitor nor room, so the script's references to
    // them lead to nothing on the stage.
    rt::Layout layout() override
    {
        return withFaces({okButton("Command1", 7440, 3720), speakerLabel(960, 3840), firstLine(960, 4320, 6975),
                          secondLine(960, 4800, 6975), leftSlot(1320, 840), rightSlot(5640, 840)});
    }

private:
    scene::Portrait visitor;
    scene::Backdrop room;
};

TEST(ScenePlayer, APictureTheScriptNamesButTheStageLacksIsReportedWithTheScreen)
{
    test::Driver d{1, false};
    auto& s = d.game().add<Unplaced>(d.run());
    d.game().show(s);
    // Opened after the scene is shown, so that only warnings from the click are counted.
    test::WarningLog log;
    d.click("Command1");
    EXPECT_EQ(s.step, 1) << "the step plays on";
    EXPECT_EQ(log.warnings.filter("talk: the script names a picture").size(), 2)
        << log.warnings.join('\n').toStdString();
    EXPECT_FALSE(d.visible("Image2")) << "nothing else changes";
}

TEST(ScenePlayer, EnterOnTheFocusedOkPlaysOneStep)
{
    test::Driver d{1, false};
    d.jumpTo("talk");
    // No click or focus change comes first: OK must have the focus as soon as the scene opens.
    // Each key must count once, so the step goes to 1 and then to 2.
    d.key(Qt::Key_Return);
    EXPECT_EQ(sceneOf(d).step, 1);
    d.key(Qt::Key_Space);
    EXPECT_EQ(sceneOf(d).step, 2);
}

} // namespace
