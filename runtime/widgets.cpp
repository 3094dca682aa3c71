// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets.h"

#include "caption_layout.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace rt {

LabelWidget::LabelWidget(QWidget* parent, std::function<void()> click, LabelLook look)
    : QLabel(parent), click_(std::move(click)), look_(std::move(look))
{
    setTextFormat(Qt::PlainText); // the player's name is shown as typed, never as markup
    setMargin(0);
    setIndent(0);
}

namespace {

// The rule under a table's title, its baseline `descent` above.
void drawTitleRule(QPainter& p, qreal inner, qreal baseline, qreal descent)
{
    const qreal y = qRound(baseline + descent) + 0.5;
    p.setPen(QPen(look::kRule, 1));
    p.drawLine(QPointF(inner * 0.12, y), QPointF(inner * 0.88, y));
}

} // namespace

void LabelWidget::paintEvent(QPaintEvent*)
{
    const int pad = look_.padding;
    const CaptionLayout l = layOutCaption(text(), font(), width() - 2 * pad, height(), look_.fit);
    QPainter p(this);
    if (look_.ruled)
        look::drawRuledField(p, rect());
    p.translate(pad, 0);
    const int inner = width() - 2 * pad;
    // The title of a table: the first line when the caption opens with a run of spaces.
    const bool title = look_.titled && !text().isEmpty() && text().front().isSpace() && l.lines.size() > 1;
    QFont letters = l.font;
    const bool ownStrike = look_.strike.isValid() && letters.strikeOut();
    if (ownStrike)
        letters.setStrikeOut(false);
    QFont bold = letters;
    bold.setBold(true);
    p.setFont(letters);
    const QFontMetricsF fm(letters);
    for (int k = 0; k < l.lines.size(); ++k) {
        const QString line = title && k == 0 ? l.lines[k].trimmed() : l.lines[k];
        const qreal advance = fm.horizontalAdvance(line);
        qreal left = 0;
        if ((title && k == 0) || alignment() & Qt::AlignHCenter)
            left = (inner - advance) / 2;
        else if (alignment() & Qt::AlignRight)
            left = inner - advance;
        const QPointF baseline(left, l.baselines[k]);
        if (look_.fit.spaced && title) {
            // The title and the groups' headings bold in the headings' colour; a row's value to the right.
            const bool heading = k == 0 || l.headings.contains(k);
            const auto [name, value] = tableRow(line);
            p.setFont(heading ? bold : letters);
            p.setPen(heading ? look::kAccent : palette().color(QPalette::WindowText));
            const QFontMetricsF shown(p.font());
            const qreal x = k == 0 ? (inner - shown.horizontalAdvance(name)) / 2 : 0;
            p.drawText(QPointF(x, baseline.y()), name);
            if (!value.isEmpty())
                p.drawText(QPointF(inner - shown.horizontalAdvance(value), baseline.y()), value);
            if (k == 0)
                drawTitleRule(p, inner, baseline.y(), shown.descent());
            continue;
        }
        if (look_.halo.isValid()) {
            QPainterPath path;
            path.addText(baseline, letters, line);
            p.setRenderHint(QPainter::Antialiasing);
            p.strokePath(path, QPen(look_.halo, 2 * look_.haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(baseline, line);
        if (ownStrike) {
            const qreal thickness = qMax<qreal>(1, fm.lineWidth());
            p.fillRect(QRectF(left, baseline.y() - fm.strikeOutPos() - thickness / 2, advance, thickness),
                       look_.strike);
        }
        if (title && k == 0)
            drawTitleRule(p, inner, baseline.y(), fm.descent());
    }
}

void LabelWidget::mousePressEvent(QMouseEvent* e)
{
    e->accept(); // a label without a click action swallows the click
    if (e->button() == Qt::LeftButton && click_)
        click_();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void ImageWidget::setImage(const QImage& image, bool stretch)
{
    image_ = image;
    stretch_ = stretch;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    // A 2x copy on a 150 % display is scaled too, so smoothly.
    if (stretch_ || image_.devicePixelRatio() != devicePixelRatioF())
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_)
        p.drawImage(rect(), image_);
    else
        p.drawImage(0, 0, image_);
}

void ImageWidget::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() == Qt::LeftButton && click_)
        click_();
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // As it looks once its window is the active one: focused while it is its window's focus widget, and then
    // the default button, as Qt makes a focused button whose Enter clicks it.
    option.state |= QStyle::State_Active;
    option.palette.setCurrentColorGroup(QPalette::Active);
    drawnFocused_ = looksFocused();
    if (drawnFocused_) {
        option.state |= QStyle::State_HasFocus;
        option.features |= QStyleOptionButton::DefaultButton;
    } else {
        option.state &= ~QStyle::State_HasFocus;
        option.features &= ~QStyleOptionButton::DefaultButton;
    }
    p.drawControl(QStyle::CE_PushButton, option);
}

// Qt paints a button again whenever it gains or loses the keyboard focus, also when only its window was
// activated or deactivated; this one only where its look changes.
void ButtonWidget::focusInEvent(QFocusEvent* e)
{
    if (looksFocused() != drawnFocused_)
        QPushButton::focusInEvent(e);
}

void ButtonWidget::focusOutEvent(QFocusEvent* e)
{
    if (looksFocused() != drawnFocused_)
        QPushButton::focusOutEvent(e);
}

PanelWidget::PanelWidget(QWidget* parent, look::Panel look, QString text)
    : QWidget(parent), look_(look), text_(std::move(text))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    look::drawPanel(p, rect(), look_, devicePixelRatioF(), text_, font());
}

LineWidget::LineWidget(QWidget* parent, QLine line, int pen, QColor colour)
    : QWidget(parent), line_(line), pen_(pen), colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, pen_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(line_);
}

} // namespace rt
