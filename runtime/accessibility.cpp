// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace rt {

namespace {

// Widget properties: read live, so that they hold from whatever moment Qt first asks for a widget.
constexpr char kRole[] = "rtAccessibleRole";     // Accessibility::Role, or kScreen
// Unset reads as false, so a widget never marked stays among the children.
constexpr char kHidden[] = "rtAccessibleHidden"; // left out of its screen's children
constexpr char kOrder[] = "rtAccessibleOrder";
// Shares kRole with the Accessibility::Role values, 0 to 4, so both window codes must stay clear
// of those.
constexpr int kScreen = 100;
constexpr int kGameWindow = 101;
// Sorts widgets without an order after those with one, as long as real orders stay below
// 1,048,576.
constexpr int kUnordered = 1 << 20;

// Gives -1 for an unmarked object, which matches no case in factory().
int roleOf(const QObject* o)
{
    const QVariant v = o->property(kRole);
    return v.isValid() ? v.toInt() : -1;
}

// A name set explicitly wins over the caption; a widget that has no name and is not a QLabel gives
// an empty text.
QString shownText(const QWidget* w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return {};
}

// A screen's window: its controls in reading order, without the ones hidden from the tree.
class ScreenAccessible : public QAccessibleWidget {
public:
    explicit ScreenAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}

    // Count, child and index all go through readable(), so they agree on the same filtered and
    // sorted list; Qt's own count would include the hidden controls.
    int childCount() const override { return int(readable().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = readable();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface need not stand for a widget, or have an object at all; this guards the cast
        // below.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(readable().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // Built anew on each call, so a change to kHidden or kOrder takes effect at the next query.
    QList<QWidget*> readable() const
    {
        QList<QWidget*> list;
        for (QObject* o : widget()->children())
            if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow() && !o->property(kHidden).toBool())
                list << static_cast<QWidget*>(o);
        // Orders 2, unset and 1 come out as 1, 2, unset. The sort is stable, so controls with
        // equal orders keep the sequence of the parent's child list.
        std::stable_sort(list.begin(), list.end(), [](const QWidget* a, const QWidget* b) {
            const QVariant oa = a->property(kOrder), ob = b->property(kOrder);
            return (oa.isValid() ? oa.toInt() : kUnordered) < (ob.isValid() ? ob.toInt() : kUnordered);
        });
        return list;
    }
};

// A label or picture with a role of its own; a choice presses as a click on it does.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return shownText(widget());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        // Press goes first, ahead of whatever Qt offers for the widget, and only for choices:
        // pictures and notices have other roles.
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button)
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action != pressAction() || role() != QAccessible::Button) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The factory accepts any QWidget, so the concrete type is found here; a widget of neither
        // type ignores the press.
        if (auto* l = dynamic_cast<LabelWidget*>(widget()))
            l->press();
        else if (auto* i = dynamic_cast<ImageWidget*>(widget()))
            i->press();
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }
};

// Returning null hands the widget back to Qt, which then supplies its usual interface. Qt takes
// ownership of an interface returned here.
QAccessibleInterface* factory(const QString&, QObject* o)
{
    if (!o || !o->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(o);
    // Qt keeps the interface it gets for a widget, so kRole has to be set before the first query;
    // setting it later does not replace that interface.
    switch (roleOf(o)) {
    case kScreen: return new ScreenAccessible(w);
    case kGameWindow: return new QAccessibleWidget(w, QAccessible::Window);
    case int(Accessibility::Role::Choice): return new ControlAccessible(w, QAccessible::Button);
    case int(Accessibility::Role::Picture): return new ControlAccessible(w, QAccessible::Graphic);
    case int(Accessibility::Role::Notice): return new ControlAccessible(w, QAccessible::Notification);
    default: return nullptr;
    }
}

} // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(factory);
    installed = true;
}

void markGameWindow(QWidget* w) { w->setProperty(kRole, kGameWindow); }

void markScreenWindow(QWidget* w) { w->setProperty(kRole, kScreen); }

void markWidget(QWidget* w, const Accessibility& a)
{
    // Default and Hidden store no role, so factory() declines such a widget and Qt describes it
    // itself.
    if (a.role != Accessibility::Role::Default && a.role != Accessibility::Role::Hidden)
        w->setProperty(kRole, int(a.role));
    // Written for every role, so this overrides an earlier hideFromAccessibility(); to hide a
    // control regardless of its role, call that one afterwards.
    w->setProperty(kHidden, a.role == Accessibility::Role::Hidden);
    w->setProperty(kOrder, a.order);
    if (!a.description.isEmpty())
        w->setAccessibleDescription(a.description);
}

void hideFromAccessibility(QWidget* w) { w->setProperty(kHidden, true); }

void announceName(QWidget* w, const QString& name)
{
    // The name is set before the event goes out, so that a reader asking for it on the event gets
    // the new text.
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
    // Shown again for the screen reader alone; a window not shown yet tells it as it shows.
    if (w->isVisible()) {
        QAccessibleEvent e(w, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&e);
    }
}

} // namespace rt
