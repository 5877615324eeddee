// SPDX-License-Identifier: GPL-3.0-or-later
// Messages for a window that may not be on the screen yet: each comes over it, in turn, once it is.
#pragma once

#include <QObject>
#include <deque>
#include <functional>

class QWidget;

namespace ordano {

class MessagesOverWindow : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window.
    explicit MessagesOverWindow(QWidget& window);

    // Shows the message now while the window is shown and none waits before it; else once the window is on the
    // screen, after those before it.
    void show(std::function<void()> message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_INVOKABLE void showWaiting();

    QWidget& m_window;
    std::deque<std::function<void()>> m_waiting;
};

}  // namespace ordano
