// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a 200 % display: pictures come from their 2x copies, drawn in the same logical places, and
// clicks, sizes and places in logical pixels stay what they are at 100 %.
#include "driver.h"
#include "scene_play.h"

#include "runtime/controls.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Set before the test program makes its QApplication: every case here runs at a device-pixel ratio of 2.
const bool scaledDisplay = qputenv("QT_SCALE_FACTOR", "2");

QImage asset(const QString& name)
{
    return QImage(QStringLiteral(":/assets/") + name).convertToFormat(QImage::Format_ARGB32);
}

// Mean difference per channel between the window's drawn pixels at `at` (device pixels) and a picture,
// over the picture's opaque pixels inside `part` (the picture's own pixels).
double drawnVersus(const QImage& shot, QPoint at, const QImage& picture, const QRect& part)
{
    double diff = 0;
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) == 0 || !shot.rect().contains(at + QPoint(x, y)))
                continue;
            const QRgb q = shot.pixel(at + QPoint(x, y));
            diff += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            ++n;
        }
    return n ? diff / (3.0 * n) : 1e9;
}

// The 1x picture blown up to twice its size, as a display would show it without the 2x copy.
QImage blownUp(const QImage& one) { return one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation); }

TEST(HighDensity, WindowsKeepTheirLogicalSizeAndDrawAtTwiceTheDensity)
{
    ASSERT_TRUE(scaledDisplay);
    test::Driver d;
    d.jumpTo("start");
    const QWidget* w = d.current().window();
    EXPECT_DOUBLE_EQ(w->devicePixelRatioF(), 2.0);
    EXPECT_EQ(w->size(), QSize(8820 / 15, 6015 / 15)) << "the client area in logical pixels";
    EXPECT_EQ(d.image("Image1")->widget()->geometry(), QRect(0, 0, 8880 / 15, 6000 / 15));
    const QImage shot = d.grab();
    EXPECT_EQ(shot.size(), w->size() * 2);
}

// Pictures shown at their own size land one to one on the device pixels: what is drawn is the 2x copy
// itself, with the detail the 1x picture cannot have.
TEST(HighDensity, PicturesAreDrawnFromTheirTwiceSizeCopies)
{
    test::Driver d;
    struct Case {
        const char* screen;
        int step; // the scene played to this step first; 0: as it opens
        const char* control;
        const char* picture;
        QRect part; // where nothing lies over it, in 1x pixels; empty: all of it
    };
    const Case cases[] = {
        // the range's background (JPEG): a stretch of its wall that no strip or button covers
        {"game", 0, "Image1", "range/range", QRect(20, 120, 180, 100)},
        // the player's face and the examiner in the scene's slots (GIFs with a transparent colour)
        {"talk", 1, "Image1", "faces/face1", {}},
        {"talk", 1, "Image2", "portraits/examiner_a", {}},
        // the coach handed to the slot from a hidden stock image, decoded only then
        {"ending", 1, "Image2", "portraits/coach", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        if (d.currentName() != c.screen) {
            d.jumpTo(c.screen);
            if (c.step)
                scenetest::playTo(d, c.step);
        }
        ASSERT_TRUE(d.visible(c.control)) << c.screen << " " << c.control;
        const QString ext = QString::fromLatin1(c.picture).startsWith("range") ? ".jpg" : ".gif";
        const QImage two = asset(c.picture + QStringLiteral("@2x") + ext);
        const QImage one = asset(c.picture + ext);
        ASSERT_FALSE(two.isNull() || one.isNull()) << c.picture;
        const QImage shot = d.grab().convertToFormat(QImage::Format_ARGB32);
        const QPoint at = d.image(c.control)->widget()->geometry().topLeft() * 2;
        const QRect part =
            c.part.isEmpty() ? QRect(QPoint(), two.size()) : QRect(c.part.topLeft() * 2, c.part.size() * 2);
        const double fromTwo = drawnVersus(shot, at, two, part), fromOne = drawnVersus(shot, at, blownUp(one), part);
        EXPECT_LT(fromTwo, 1.0) << c.picture << ": drawn pixels differ from the 2x copy by " << fromTwo;
        EXPECT_GT(fromOne, fromTwo + 1.0) << c.picture << ": drawn pixels are as close to the blown-up 1x picture";
        EXPECT_EQ(d.image(c.control)->widget()->size(), one.size()) << c.picture << ": logical size";
    }
}

// A background built hidden is decoded when it is first shown, and then from its 2x copy too; stretched to
// its logical rectangle as at 100 %.
TEST(HighDensity, AHiddenBackgroundShownLaterComesFromItsTwiceSizeCopy)
{
    test::Driver d;
    d.jumpTo("ending");
    const QString name = QStringLiteral("scenes/meeting_room.jpg");
    const QSize logical = rt::pictureSize(name);
    ASSERT_FALSE(d.visible("Image12"));
    scenetest::playTo(d, 10); // the meeting room comes into view
    ASSERT_TRUE(d.visible("Image12"));
    const rt::Picture shown = d.image("Image12")->picture();
    EXPECT_EQ(shown.name, name);
    EXPECT_EQ(shown.image.devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.image.size(), logical * 2);
    EXPECT_EQ(shown.widthTwips(), logical.width() * 15);
    const QRect box = d.image("Image12")->widget()->geometry();
    EXPECT_EQ(box, QRect(0, 0, 9375 / 15, 6135 / 15));

    // Both candidates stretched to the rectangle's device pixels: the drawn wall is the 2x copy's.
    const QImage shot = d.grab().convertToFormat(QImage::Format_ARGB32);
    const auto stretched = [&](const QString& file) {
        return asset(file).scaled(box.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QRect wall(20, 20, 190, 480); // device pixels left of the slots, above the message panel
    const double fromTwo = drawnVersus(shot, QPoint(), stretched("scenes/meeting_room@2x.jpg"), wall);
    const double fromOne = drawnVersus(shot, QPoint(), stretched(name), wall);
    EXPECT_LT(fromTwo, 1.0) << "drawn pixels differ from the stretched 2x copy by " << fromTwo;
    EXPECT_GT(fromOne, fromTwo + 1.0) << "drawn pixels are as close to the stretched 1x picture";
}

// Input arrives in logical pixels: a click at a control's logical centre hits it, and hit-testing by
// twips finds the controls where the layout puts them.
TEST(HighDensity, ClicksAtLogicalPlacesHitTheirControls)
{
    test::Driver d;
    d.jumpTo("start");
    EXPECT_EQ(d.controlAt(2040 + 1935 / 2, 3600 + 735 / 2), "Command1");
    EXPECT_EQ(d.controlAt(4500, 1200), "Label2");
    EXPECT_EQ(d.controlAt(300, 5500), "Image1");
    d.click("Command1"); // at its logical centre
    EXPECT_EQ(d.loadedNames(), QStringList{"Form3"});
}

} // namespace
