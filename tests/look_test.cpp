// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own look: buttons in every state, panels that let clicks through and follow what they lie
// behind, padded captions, and pictures drawn from the copy closest to their drawn size.
#include "driver.h"

#include "runtime/look.h"
#include "runtime/pictures.h"
#include "runtime/platform.h"
#include "runtime/twips.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace rt;

class lookProbe : public Screen {
public:
    explicit lookProbe(Game& g) : Screen(g, QStringLiteral("lookProbe"), QStringLiteral("Look")) {}
    Form form() const override { return {Qt::white, 0, 0, 6000, 4500}; }

    QStringList events;
    Label* Note{};
    Label* Padded{};
    Image* Target{};
    Button* Command1{};

protected:
    // clang-format off
    Layout layout() override
    {
        return {
            button(Command1, "Command1", "開始", 300, 300, 1200, 450).click([this] { events << "Command1"; }),
            label(Note, "Note", "注意", 300, 1200, 1500, 375).transparentBack(),
            label(Padded, "Padded", "\u3000\u3000表題\u3000\u3000一行目", 3000, 300, 1500, 1500)
                .backColor(Qt::white)
                .padded(6)
                .titledTable(),
            // Both panels lie in front of the target, the card behind the note and shown with it.
            panel("Card", look::Panel::Card, 150, 1050, 2400, 900).behind("Note"),
            panel("Plate", look::Panel::Plate, 0, 0, 3000, 4500),
            image(Target, "Target", "", 0, 0, 6000, 4500).click([this] { events << "Target"; }),
        };
    }
    // clang-format on
};

struct Look : ::testing::Test {
    test::Driver d{1, false};
    lookProbe& p = d.game().add<lookProbe>();
    void SetUp() override { d.jumpTo("lookProbe"); }
};

TEST_F(Look, PanelsLetClicksThroughToWhatLiesBehindThem)
{
    d.clickAt(2250, 2250); // on the plate only
    d.clickAt(225, 1125);  // on the card's edge, beside the note
    EXPECT_EQ(p.events, (QStringList{"Target", "Target"}));
    EXPECT_EQ(d.controlAt(2250, 2250), "Target");
    d.clickAt(600, 450);
    EXPECT_EQ(p.events.last(), "Command1") << "a button over a panel still takes its click";
}

TEST_F(Look, APanelIsShownAndHiddenWithTheControlItLiesBehind)
{
    struct Case {
        bool note;
    };
    for (const Case c : {Case{false}, Case{true}, Case{false}}) {
        p.Note->setVisible(c.note);
        EXPECT_EQ(d.visible("Card"), c.note);
        EXPECT_EQ(d.control("Card")->widget()->isVisibleTo(p.window()), c.note);
    }
    EXPECT_TRUE(d.visible("Plate")) << "a panel behind nothing in particular stays";
}

TEST_F(Look, APaddedCaptionIsLaidOutInsideItsPadding)
{
    const CaptionLayout l = p.Padded->drawn();
    EXPECT_LE(l.widest, toPixels(1500) - 12);
    EXPECT_EQ(l.lines.size(), 2);
    // Nothing is drawn within the padding: the label's left and right edges stay clear.
    const QImage shot = p.Padded->widget()->grab().toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x : {0, 5, shot.width() - 6, shot.width() - 1})
            ASSERT_EQ(shot.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

// Renders a button in a state at a density, as the game's style draws it.
QImage buttonIn(look::ButtonState s, qreal dpr = 1, QSize size = QSize(80, 30))
{
    QImage img((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f = QApplication::font();
    f.setPixelSize(14);
    look::drawButton(p, QRectF(QPointF(0, 0), QSizeF(size)), QStringLiteral("開始"), f, s);
    return img;
}

TEST(ButtonLook, EveryStateLooksItsOwn)
{
    struct Case {
        const char* name;
        look::ButtonState state;
    };
    const Case cases[] = {
        {"normal", {true, false, false, false}},    {"hovered", {true, true, false, false}},
        {"pressed", {true, false, true, false}},    {"focused", {true, false, false, true}},
        {"disabled", {false, false, false, false}},
    };
    for (const Case& a : cases) {
        for (const Case& b : cases) {
            if (&a < &b) {
                EXPECT_NE(buttonIn(a.state), buttonIn(b.state)) << a.name << " and " << b.name;
            }
        }
    }
    // A disabled button shows no focus, however it is held.
    EXPECT_EQ(buttonIn({false, false, false, true}), buttonIn({false, false, false, false}));
}

TEST(ButtonLook, ItsFrameLiesOnWholePixelsAtOneAndTwoTimes)
{
    // Down the middle: the frame's top row is the frame's colour, unblended, at either density.
    for (const qreal dpr : {1.0, 2.0}) {
        const QImage img = buttonIn({}, dpr);
        EXPECT_EQ(img.pixelColor(img.width() / 2, 0), look::kFrame) << dpr;
        EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() - 1), look::kFrame) << dpr;
    }
}

TEST_F(Look, TheFirstFrameIsUnchangedWhenTheWindowBecomesActive)
{
    QWidget* w = p.window();
    ASSERT_EQ(w->focusWidget(), p.Command1->widget()) << "the button holds the focus from the start";
    const QImage before = w->grab().toImage();
    w->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(w->grab().toImage(), before);
}

TEST(Pictures, AStretchedPictureIsDrawnFromTheCopyClosestToItsDrawnSize)
{
    // The alley is 320 x 240 and has a 2x copy; at 100 % its own size and a little stretch keep the file,
    // a stretch past sqrt(2) takes the copy, which still says its size as the file's.
    struct Case {
        qreal scale;
        qreal ratio;
    };
    for (const Case c : {Case{1.0, 1}, Case{1.3, 1}, Case{1.45, 2}, Case{1.9, 2}}) {
        const Picture pic = picture("scenes/alley.jpg", c.scale);
        EXPECT_EQ(pic.name, "scenes/alley.jpg");
        EXPECT_EQ(pic.image.devicePixelRatio(), c.ratio) << c.scale;
        EXPECT_EQ(pic.image.deviceIndependentSize(), QSizeF(320, 240)) << c.scale;
    }
}

TEST(Pictures, TheSceneThatStretchesTheAlleyDrawsItSharp)
{
    test::Driver d{1, false};
    d.jumpTo("talk4");
    const Image* alley = d.image("Image13");
    ASSERT_NE(alley, nullptr);
    EXPECT_GT(toPixels(alley->width()) / 320.0, 1.8);
    EXPECT_EQ(alley->picture().image.devicePixelRatio(), 2);
    EXPECT_EQ(d.image("Image12")->picture().image.devicePixelRatio(), 1)
        << "the office, stretched about 1.2 times, keeps the 1x file";
}

TEST(DesktopPrompt, WearsTheGamesLookAndStaysARealTextField)
{
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->palette().color(QPalette::Window), look::kFill);
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->testAttribute(Qt::WA_InputMethodEnabled)) << "input methods still compose into it";
        EXPECT_EQ(dialog->focusWidget(), edit);
        QTest::keyClicks(edit, "Yuki");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    DesktopPlatform desktop;
    EXPECT_EQ(desktop.prompt(nullptr, "名前を入力してください", "名前入力", 7), "Yuki");
}

} // namespace
