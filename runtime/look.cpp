// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtMath>

#include <cmath>

namespace rt::look {

namespace {

// Draws the game's buttons, panels and fields from plain shapes, and fits Qt's own widgets to the
// same look. GameStyle catches the push buttons and line edits that Qt asks it to paint and hands
// the buttons to drawButton, so dialogs get them too; the rest goes on to Fusion. drawPanel paints
// one backdrop per call, chosen by its Panel value. The drawing functions save and restore the
// painter, so no pen, brush or font leaks to the caller. dressPrompt adds to a dialog what a style
// cannot: palette, fonts, margins and a backdrop widget.
QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Widths that stay on whole device pixels at 1x: the frame thickens on large buttons.
qreal frameWidth(const QRectF& r) { return r.height() >= 48 ? 2 : 1; }

} // namespace

// Paints from the outside in: frame, lip, face, focus ring, caption, each over the last. Sizes
// follow the height: a button 48 high gets a frame of 2, a radius of 8 and a lip of 4; one 24 high
// gets 1, 4 and 2.
void drawButton(QPainter& p, const QRectF& r, const QString& caption, const QFont& font, ButtonState s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal fw = frameWidth(r);
    const qreal radius = qBound<qreal>(3, r.height() / 6, 8);
    const qreal lip = qBound<qreal>(2, qRound(r.height() / 12.0), 5);

    QColor frame = kFrame, face(0xf3, 0xf3, 0xef), lipColour = kAccent, text = kInk;
    // The order settles mixed states: disabled wins over pressed, and pressed over hovered.
    if (!s.enabled) {
        frame = QColor(0x8c, 0x8c, 0x94);
        face = QColor(0xe2, 0xe2, 0xe4);
        lipColour = QColor(0xb4, 0xb4, 0xbc);
        text = QColor(0x94, 0x94, 0x9c);
    } else if (s.pressed) {
        face = QColor(0xd8, 0xdb, 0xe2);
    } else if (s.hovered) {
        face = Qt::white;
        lipColour = QColor(0x55, 0x6e, 0xa0);
    }

    p.fillPath(rounded(r, radius), frame);
    const QRectF inner = r.adjusted(fw, fw, -fw, -fw);
    // The inner corner is rounder by less than the outer one, by the frame's width, so the frame
    // stays even round the bend.
    const qreal innerRadius = qMax<qreal>(1, radius - fw);
    p.fillPath(rounded(inner, innerRadius), lipColour);
    // The face stands on its lip; pressed, it sinks onto it.
    const QRectF faceRect = s.pressed && s.enabled ? inner.adjusted(0, lip, 0, 0) : inner.adjusted(0, 0, 0, -lip);
    // The face has the same height in both states and only moves. At 48 high the inside is 44 and
    // the face 40: it leaves 4 of lip below it at rest, and 4 above it when pressed.
    p.fillPath(rounded(faceRect, innerRadius), face);
    if (s.enabled && !s.pressed) { // a light edge along the face's top
        p.setPen(QPen(QColor(255, 255, 255, 200), 1));
        // The line starts and ends one radius in, clear of the round corners; the half pixel
        // centres the pen on a pixel row at 1x.
        p.drawLine(QPointF(faceRect.left() + innerRadius, faceRect.top() + 0.5),
                   QPointF(faceRect.right() - innerRadius, faceRect.top() + 0.5));
    }
    if (s.focused && s.enabled) {
        const qreal ring = r.height() >= 40 ? 2.5 : 2;
        p.setPen(QPen(kFocus, ring));
        p.setBrush(Qt::NoBrush);
        // A pen straddles its path, so half its width plus 1 leaves one pixel of face outside the
        // ring: 2.25 for a ring of 2.5.
        const qreal in = ring / 2 + 1;
        p.drawPath(rounded(faceRect.adjusted(in, in, -in, -in), qMax<qreal>(1, innerRadius - 1)));
    }
    p.setFont(font);
    p.setPen(text);
    // Centred in the face rather than in the button, so the caption sinks with it.
    p.drawText(faceRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    p.restore();
}

namespace {

// The message panel as its picture draws it, scaled to `r`: a dark frame, the light fill and an inner rule.
void drawMessagePanel(QPainter& p, const QRectF& r)
{
    // The insets make the bands: frame from 1 to 4, fill from there inwards, and the 2 wide rule
    // centred at 8, covering 7 to 9.
    p.fillPath(rounded(r.adjusted(1, 1, -1, -1), 10), kFrame);
    p.fillPath(rounded(r.adjusted(4, 4, -4, -4), 8), kFill);
    p.setPen(QPen(kRule, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(r.adjusted(8, 8, -8, -8), 6));
}

} // namespace

// Only Glass reads dpr. The cases set pen, brush and font freely, as the restore at the end undoes
// them.
void drawPanel(QPainter& p, const QRectF& r, Panel look, qreal dpr, const QString& text, const QFont& font)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (look) {
    case Panel::Glass: {
        // Drawn on device pixels, then every other one cleared, as the scenes' panel picture is.
        const QSize pixels = (r.size() * dpr).toSize();
        // Sized in device pixels, so that the holes are one real pixel each: a 100 by 50 panel at
        // a ratio of 2 takes 200 by 100.
        QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            // The inner block ends this painter before the image's pixels are written directly.
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            // The image still has a ratio of 1 here, so the scale is given by hand. Setting the
            // ratio before painting would scale the panel twice.
            ip.scale(dpr, dpr);
            drawMessagePanel(ip, QRectF(QPointF(0, 0), r.size()));
        }
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            // The start alternates by row to make a checkerboard: row 0 clears x = 1, 3, 5 and row
            // 1 clears 0, 2, 4. Zero is a fully transparent pixel.
            for (int x = (y + 1) & 1; x < img.width(); x += 2)
                line[x] = 0;
        }
        // From here the image counts as logical size again, so it covers r and its pixels fall one
        // to one on the device's.
        img.setDevicePixelRatio(dpr);
        p.drawImage(r.topLeft(), img);
        break;
    }
    case Panel::Plate:
        p.fillRect(r, kFill);
        p.fillRect(QRectF(r.left(), r.top(), 3, r.height()), kFrame);
        p.fillRect(QRectF(r.left() + 3, r.top(), 1, r.height()), kRule);
        break;
    case Panel::Card:
        p.setPen(QPen(kRule, 1));
        p.setBrush(kPaper);
        // Half a pixel in, a pen 1 wide fills the outermost pixel instead of blurring over two;
        // the other hairline boxes do the same.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        break;
    case Panel::Sheet: {
        p.fillRect(r, QColor(0xfd, 0xfc, 0xf7));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kFrame, 2));
        // This border covers 3 to 5 from the edge and the hairline below 7 to 8, which leaves a
        // gap of 2 between them.
        p.drawRect(r.adjusted(4, 4, -4, -4));
        p.setPen(QPen(kRule, 1));
        p.drawRect(r.adjusted(7.5, 7.5, -7.5, -7.5));
        break;
    }
    case Panel::Slot: {
        p.setPen(QPen(kRule, 1));
        p.setBrush(QColor(0xf1, 0xf0, 0xe8));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        // Photo corners.
        const qreal c = qMin<qreal>(14, qMin(r.width(), r.height()) / 4);
        p.setPen(Qt::NoPen);
        p.setBrush(kFrame);
        // Each corner is a right triangle with legs of c along the two edges: 10 in a slot 100 by
        // 40, and at most 14, reached when the short side is 56.
        const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
        p.drawPolygon(QPolygonF({tl, tl + QPointF(c, 0), tl + QPointF(0, c)}));
        p.drawPolygon(QPolygonF({tr, tr + QPointF(-c, 0), tr + QPointF(0, c)}));
        p.drawPolygon(QPolygonF({bl, bl + QPointF(c, 0), bl + QPointF(0, -c)}));
        p.drawPolygon(QPolygonF({br, br + QPointF(-c, 0), br + QPointF(0, -c)}));
        break;
    }
    case Panel::Chip:
        p.setPen(QPen(kFrame, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        // Ends one pixel above the bottom edge and starts one in from the sides, so the outline
        // stays whole around it.
        p.fillRect(QRectF(r.left() + 1, r.bottom() - 3, r.width() - 2, 2), QColor(0xd4, 0xd6, 0xde));
        break;
    case Panel::Box:
        p.setPen(QPen(kRule, 1));
        p.setBrush(QColor(0xf2, 0xf0, 0xe4));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        break;
    case Panel::Tray:
        p.setPen(QPen(kRule, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        break;
    case Panel::Seal: {
        // A double ring round a five-pointed star, in the red of the title's strike, a little worn.
        const QColor red(0xc6, 0x28, 0x28, 190);
        const QPointF c = r.center();
        // The 1.5 leaves room for the outer half of the 2.5 wide ring, which would otherwise be
        // cut off at the edge of r.
        const qreal radius = qMin(r.width(), r.height()) / 2 - 1.5;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(red, 2.5));
        p.drawEllipse(c, radius, radius);
        p.setPen(QPen(red, 1));
        p.drawEllipse(c, radius - 4, radius - 4);
        QPolygonF star;
        // Ten points, 36 degrees apart, take turns between tip and notch. The first points
        // straight up, as y grows downwards. In a box of 60 the radius is 28.5, the tips lie 20.5
        // from the centre and the notches about 7.8.
        for (int k = 0; k < 10; ++k) {
            const qreal a = -M_PI / 2 + k * M_PI / 5;
            const qreal d = (k % 2 ? 0.38 : 1.0) * (radius - 8);
            star << c + QPointF(std::cos(a) * d, std::sin(a) * d);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPolygon(star);
        break;
    }
    case Panel::Heading: {
        p.setFont(font);
        const QFontMetricsF fm(font);
        const qreal advance = fm.horizontalAdvance(text);
        const qreal gap = fm.height() / 2;
        const qreal left = r.center().x() - advance / 2;
        // The rules on whole pixels, level with the middle of the letters.
        const qreal y = std::floor(r.center().y()) + 0.5;
        p.setPen(QPen(kAccent, 1));
        // With a caption 80 wide, a font 20 high and a panel 300 wide, the gap is 10, the text
        // starts at 110, and the rules run from 10 to 100 and from 200 to 290.
        p.drawLine(QPointF(r.left() + gap, y), QPointF(left - gap, y));
        p.drawLine(QPointF(left + advance + gap, y), QPointF(r.right() - gap, y));
        p.setPen(kAccent);
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
        break;
    }
    case Panel::Note:
        p.setFont(font);
        p.setPen(QColor(0x5c, 0x5c, 0x66));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        break;
    }
    p.restore();
}

void drawRuledField(QPainter& p, const QRectF& r)
{
    p.save();
    p.fillRect(r, QColor(0xf5, 0xf4, 0xec));
    p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), kFrame);
    p.restore();
}

// --- GameStyle

GameStyle::GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// Draws the whole button, so none of Fusion's bevel, label or focus mark is added to it.
void GameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element == CE_PushButton) {
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            ButtonState s;
            s.enabled = b->state & State_Enabled;
            s.hovered = b->state & State_MouseOver;
            // A checkable button that is on looks held down.
            s.pressed = b->state & (State_Sunken | State_On);
            s.focused = b->state & State_HasFocus;
            QString caption = b->text;
            // The ampersand marks a shortcut letter and drawButton would print it as it stands:
            // "&OK" becomes "OK".
            caption.remove(QLatin1Char('&'));
            drawButton(*painter, QRectF(b->rect), caption, widget ? widget->font() : painter->font(), s);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element == PE_PanelLineEdit) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool focused = option->state & State_HasFocus;
        painter->setPen(QPen(focused ? kFocus : kFrame, focused ? 2 : 1));
        painter->setBrush(Qt::white);
        // The focused outline is 2 wide, so it moves in another half pixel: both outlines then
        // start at the widget's edge, covering 1 pixel or 2.
        painter->drawRoundedRect(focused ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r, 3, 3);
        painter->restore();
        return;
    }
    if (element == PE_FrameLineEdit)
        return; // drawn with the panel
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// --- The name prompt

namespace {
// A paper window inside a slate frame, drawn behind the dialog's own widgets.
class PromptBackdrop : public QWidget {
public:
    // No layout manages the backdrop, so it takes the dialog's size now and follows later resizes
    // through the event filter. It is lowered beneath the widgets already there, and lets clicks
    // through to the dialog.
    explicit PromptBackdrop(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        parent->installEventFilter(this);
        setGeometry(parent->rect());
        lower();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == parent() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // The event is only watched: the dialog must still get it to lay out its own widgets.
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRectF r(rect());
        p.fillRect(r, kFrame);
        p.fillRect(r.adjusted(3, 3, -3, -3), kFill);
        p.fillRect(QRectF(3, 3, r.width() - 6, 6), kAccent); // a band along the top
        p.setPen(QPen(kRule, 1));
        p.setBrush(Qt::NoBrush);
        // The rule lies 3 inside the frame at the sides and bottom, and 3 below the band, which
        // ends at 9.
        p.drawRect(r.adjusted(6.5, 12.5, -6.5, -6.5));
    }
};
} // namespace

// Call it once, after the dialog has its line edit and before it is shown: the edit is looked up
// here, each call adds a backdrop, and Qt does not show a child added to a visible parent by
// itself.
void dressPrompt(QDialog& dialog)
{
    QPalette pal = dialog.palette();
    // The disabled colours stay as they were.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Window, kFill);
        pal.setColor(group, QPalette::WindowText, kInk);
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::Text, kInk);
        pal.setColor(group, QPalette::Highlight, kAccent);
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    dialog.setPalette(pal);
    QFont f = dialog.font();
    f.setPixelSize(16);
    f.setBold(true);
    dialog.setFont(f);
    dialog.setMinimumWidth(340);
    dialog.setContentsMargins(14, 18, 14, 10);
    // The dialog owns the backdrop as its parent and deletes it.
    new PromptBackdrop(&dialog);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // The edit has already taken on the dialog's bold 16 pixel font, so its own size and
        // weight are set after that.
        QFont ef = edit->font();
        ef.setPixelSize(20);
        ef.setBold(false);
        edit->setFont(ef);
        edit->setTextMargins(6, 3, 6, 3);
    }
}

} // namespace rt::look
