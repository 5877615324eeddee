// SPDX-License-Identifier: GPL-3.0-or-later
// Messages for a window that may not be on the screen yet: each comes over it, in turn, once it is.
#include "ui/MessagesOverWindow.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <utility>

namespace ordano {

MessagesOverWindow::MessagesOverWindow(QWidget& window) : QObject(&window), m_window(window) {
    window.installEventFilter(this);
}

void MessagesOverWindow::show(std::function<void()> message) {
    if (m_window.isVisible() && m_waiting.empty()) {
        message();
    } else {
        m_waiting.push_back(std::move(message));
    }
}

bool MessagesOverWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Show && !m_waiting.empty()) {
        // Over the window, once it is on the screen.
        QMetaObject::invokeMethod(this, "showWaiting", Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void MessagesOverWindow::showWaiting() {
    // A message box runs its own event loop, in which more may come; they wait for their turn.
    while (!m_waiting.empty()) {
        const std::function<void()> message = std::move(m_waiting.front());
        m_waiting.pop_front();
        message();
    }
}

}  // namespace ordano
