// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stages/balloon_range.h"

#include "audio/audio.h"
#include "runtime/twips.h"

#include <array>

namespace game {

using namespace rt;

namespace {
constexpr std::array<int, 6> kLaneLeft = {720, 2400, 4080, 5640, 7200, 8520};
constexpr int kLanes = int(kLaneLeft.size());
constexpr int kColours = 5;
constexpr int kStartTop = 5880; // every balloon starts behind the floor strip
constexpr int kRise = 350;      // per tick
constexpr int kBalloons = 20;
constexpr int kShots = 30;
constexpr int kPass = 15;

const char* const kHelp = QT_TRANSLATE_NOOP(
    "BalloonRange",
    "\u3000\u3000\u3000 \u3000操作\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
    "\u3000\u3000\u3000移動\u3000\u3000マウス\u3000\u3000発射\u3000\u3000左クリック");
} // namespace

Screen::Form BalloonRange::form() const { return {QColor(0xf0, 0xf0, 0xf0), 1830, 2115, 11850, 7245}; }

// clang-format off
Layout BalloonRange::layout()
{
    Layout rows = {
        button(startButton, "Command1", tr("スタート"), 3720, 2880, 2295, 975).font(21.75, true).click([this] { onStartClicked(); }),
        label(shotsCaption, "Label9", tr("残弾"), 9840, 1800, 855, 375).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit(),
        label(shotsLeft, "Label8", "", 10800, 1800, 975, 495).font(21.75, true).transparentBack(),
        label(help, "Label7", tr(kHelp), 9720, 6240, 2055, 975).font(11.25).transparentBack().titledTable().padded(3),
        label(poppedCount, "Label6", "", 10320, 4800, 615, 495).font(21.75, true).transparentBack(),
        label(poppedCaption, "Label5", tr("割った数"), 9840, 4200, 1575, 375).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit(),
        label(balloonsLeft, "Label4", "", 10320, 3360, 615, 495).font(21.75, true).transparentBack(),
        label(balloonsCaption, "Label3", tr("風船残り"), 9840, 2760, 1695, 375).font(15.75, true).foreColor(look::kAccent).transparentBack().shrinkToFit(),
        label(nameField, "Label2", "", 9720, 600, 2055, 495).font(21.75, true).transparentBack().align(Align::Center).shrinkToFit(),
        // Wide enough for "NAME" in the substituted gothic: a word that does not fit is cut, never wrapped.
        label(nameCaption, "Label1", "NAME", 10200, 120, 1200, 375).font(15.75, true).foreColor(look::kAccent).transparentBack(),
        // The strips lie in front of the balloons and take no clicks: a covered part of a balloon is safe.
        image(skyStrip, "Image2", "range/sky.jpg", 0, 0, 9600, 525),
        image(beamStrip, "Image3", "range/beam.jpg", 0, 480, 9600, 1260),
        image(floorStrip, "Image4", "range/floor.jpg", 0, 5880, 9600, 1365),
        panel("HelpCard", look::Panel::Card, 9660, 6165, 2130, 1065),
        panel("SidePanel", look::Panel::Plate, 9600, 0, 2250, 7245),
    };
    // The range is a mouse exam: the balloons and the backdrop are targets, never keyboard choices.
    for (int k = 0; k < kLanes; ++k)
        rows.push_back(image(balloons, "com1", k, "", kLaneLeft[k], kStartTop, 585, 1650).hidden().mouseTarget().clickIndex([this](int i) { onBalloonClicked(i); }));
    for (int k = 0; k < kLanes; ++k)
        rows.push_back(image(bursts, "com2", k, "", kLaneLeft[k], kStartTop, 585, 1650).hidden());
    // Picture stores, right of the client area.
    for (int c = 0; c < kColours; ++c)
        rows.push_back(image(burstPictures, "Image5", c, QStringLiteral("range/burst%1.gif").arg(c), 12720, c * 1680, 585, 1650));
    for (int c = 0; c < kColours; ++c)
        rows.push_back(image(balloonPictures, "target1", c, QStringLiteral("range/balloon%1.gif").arg(c), 13320, c * 1680, 585, 1650));
    rows.push_back(image(backdrop, "Image1", "range/range.jpg", 0, 0, 9600, 7200).mouseTarget().click([this] { onMiss(); }));
    rows.push_back(timer(riseTimer, "Timer1", 100, false).tick([this] { onRiseTick(); }));
    return rows;
}
// clang-format on

void BalloonRange::onLoad()
{
    run().arriveAt(id());
    random().reseed();
    lane = random().draw(kLanes);
    colour = random().draw(kColours);
    nameField->setCaption(run().playerName);
    remaining = kBalloons;
    popped = 0;
    balloonsLeft->setCaption(QString::number(remaining));
    poppedCount->setCaption(QString::number(popped));
    shots = kShots;
    shotsLeft->setCaption(QString::number(shots));
}

// Ending the test does not cut short the handler that ends it. It sounds as its caption changes: once as
// it ends, and once more where misses after the end run the shots out.
void BalloonRange::endTest(Outcome result, const QString& caption)
{
    if (caption != startButton->caption())
        audio::play(caption == tr("弾切れ") ? audio::Sound::OutOfAmmo : audio::Sound::RangeOver);
    outcome = result;
    if (result == Outcome::Failed)
        prepare(ScreenId::ExamFailed);
    startButton->setCaption(caption);
    startButton->setVisible(true);
    riseTimer->setEnabled(false);
}

void BalloonRange::drawBalloon()
{
    lane = random().draw(kLanes);
    colour = random().draw(kColours);
}

void BalloonRange::lowerLane()
{
    balloons[lane]->setTop(kStartTop);
    bursts[lane]->setTop(kStartTop);
}

// スタート starts the balloons; once the test is over the same button leads on to the result.
void BalloonRange::onStartClicked()
{
    switch (outcome) {
    case Outcome::Undecided:
        riseTimer->setEnabled(true);
        startButton->setVisible(false);
        break;
    case Outcome::Failed: show(ScreenId::ExamFailed); break;
    case Outcome::Passed: show(ScreenId::ExamPassed); break;
    }
}

void BalloonRange::onRiseTick()
{
    if (remaining == 0)
        endTest(Outcome::Failed, tr("終了"));
    if (replacePopped) {
        lowerLane();
        drawBalloon();
        replacePopped = false;
    }
    balloons[lane]->setPicture(balloonPictures[colour]->picture());
    bursts[lane]->setPicture(burstPictures[colour]->picture());
    balloons[lane]->setVisible(true);
    bursts[lane]->setVisible(false);
    balloons[lane]->setTop(balloons[lane]->top() - kRise);
    bursts[lane]->setTop(bursts[lane]->top() - kRise);
    if (balloons[lane]->top() < 0) { // escaped over the top
        balloons[lane]->setVisible(false);
        remaining -= 1;
        balloonsLeft->setCaption(QString::number(remaining));
        if (remaining <= 0)
            endTest(Outcome::Failed, tr("終了"));
        lowerLane();
        drawBalloon();
    }
}

// Only the current lane's balloon is ever up, so a click on a balloon is a click on that one.
void BalloonRange::onBalloonClicked(int)
{
    if (!balloons[lane]->visible())
        return;
    audio::play(audio::Sound::RangeShot);
    audio::play(audio::Sound::BalloonPop);
    balloons[lane]->setVisible(false);
    bursts[lane]->setVisible(true);
    remaining -= 1;
    popped += 1;
    shots -= 1;
    balloonsLeft->setCaption(QString::number(remaining));
    poppedCount->setCaption(QString::number(popped));
    shotsLeft->setCaption(QString::number(shots));
    if (shots <= 0)
        endTest(Outcome::Failed, tr("終了"));
    if (popped >= kPass) // after the shots test: a 15th pop with the last shot passes
        endTest(Outcome::Passed, tr("終了"));
    replacePopped = true;
}

// A miss, at any time: before the start and after the end too.
void BalloonRange::onMiss()
{
    audio::play(audio::Sound::RangeShot);
    shots -= 1;
    shotsLeft->setCaption(QString::number(shots));
    if (shots <= 0)
        endTest(Outcome::Failed, tr("弾切れ"));
}

} // namespace game
