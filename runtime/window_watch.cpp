// SPDX-FileCopyrightText: 2026 The Task Stopper developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_watch.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace rt {

namespace {

// Watches the X events that Qt passes on, before Qt handles them.
class DestroyWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & ~0x80;
        // Qt still unmaps and at last destroys a window that is gone: the server's errors are no news.
        if (kind == 0)
            return gone_.contains(static_cast<const xcb_generic_error_t*>(message)->resource_id);
        if (kind == XCB_DESTROY_NOTIFY)
            destroyed(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
        return false;
    }

private:
    void destroyed(xcb_window_t id)
    {
        QWidget* gone = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const QWindow* window = w->windowHandle();
            if (window && window->handle() && window->winId() == id) // a window Qt destroyed has no handle
                gone = w;
        }
        if (!gone)
            return;
        gone_.insert(id);
        // A window on screen is closed, as by its close box. One that was hidden cannot be shown again,
        // and the game could not go on: what is on screen is closed, the modal prompt first.
        QList<QWidget*> closing{gone};
        if (gone->isHidden()) {
            closing.clear();
            if (QWidget* modal = QApplication::activeModalWidget())
                closing << modal;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !closing.contains(w))
                    closing << w;
        }
        for (QWidget* w : closing) // after Qt is done with the event
            QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    }

    QSet<xcb_window_t> gone_;
};

} // namespace

void closeWindowsDestroyedElsewhere()
{
    static DestroyWatch watch;
    qApp->installNativeEventFilter(&watch);
}

} // namespace rt
