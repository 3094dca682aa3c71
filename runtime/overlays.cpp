// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overlays.h"

#include "fonts.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace rt {

QFont panelFont(double points, bool bold)
{
    Font f;
    f.points = points;
    f.bold = bold;
    return makeFont(f);
}

namespace {
// The panel itself: a dark plate with a light rim, as the game's message panels.
class Plate : public QWidget {
public:
    explicit Plate(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(QColor(236, 226, 200), 2));
        p.setBrush(QColor(24, 30, 38, 235));
        p.drawRoundedRect(r, 8, 8);
    }
};
} // namespace

Overlay::Overlay(QWidget* screenWindow, const QString& heading) : QWidget(screenWindow)
{
    setGeometry(screenWindow->rect());
    setFocusPolicy(Qt::NoFocus);
    panel_ = new Plate(this);
    column_ = new QVBoxLayout(panel_);
    column_->setContentsMargins(20, 14, 20, 18);
    column_->setSpacing(10);
    auto* title = new QLabel(heading, panel_);
    title->setTextFormat(Qt::PlainText);
    title->setFont(panelFont(15.75, true));
    title->setAlignment(Qt::AlignHCenter);
    QPalette light = title->palette();
    light.setColor(QPalette::WindowText, QColor(244, 238, 222));
    title->setPalette(light);
    column_->addWidget(title);
    raise();
    show();
}

QWidget* Overlay::addButton(const QString& caption, std::function<void()> action)
{
    auto* b = new ButtonWidget(caption, panel_);
    b->setFont(panelFont(12, true));
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoDefault(true); // Enter clicks it
    b->setMinimumSize(160, 32);
    QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
    return add(b);
}

void Overlay::addControl(QWidget* control)
{
    control->setParent(panel_);
    // Buttons in the middle; rows the column's width, so that their names line up.
    column_->addWidget(control, 0, qobject_cast<QAbstractButton*>(control) ? Qt::AlignHCenter : Qt::Alignment());
    control->show(); // before the panel takes its size: a layout leaves hidden widgets out of it
    panel_->adjustSize();
    panel_->move((width() - panel_->width()) / 2, (height() - panel_->height()) / 2);
}

namespace {
// The panel's controls that Tab reaches, in the order they were made (top to bottom, left to right).
std::vector<QWidget*> focusable(QWidget* panel)
{
    std::vector<QWidget*> out;
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (w->isVisibleTo(panel) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            out.push_back(w);
    return out;
}
} // namespace

void Overlay::focusFirst()
{
    const auto stops = focusable(panel_);
    if (!stops.empty())
        stops.front()->setFocus(Qt::TabFocusReason);
}

void Overlay::moveFocus(bool next)
{
    const auto stops = focusable(panel_);
    if (stops.empty())
        return;
    const int n = int(stops.size());
    const auto at = std::find_if(stops.begin(), stops.end(), [](QWidget* c) { return c->hasFocus(); });
    const int k = at == stops.end() ? (next ? 0 : n - 1) : ((int(at - stops.begin()) + (next ? 1 : -1)) % n + n) % n;
    stops[k]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void Overlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 120));
}

void Overlay::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (clicked)
        clicked();
}
void Overlay::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void Overlay::wheelEvent(QWheelEvent* e) { e->accept(); }

} // namespace rt
