// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a dialog with its main window.
#include "ui/windows/DialogOfMainWindow.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ordano {

namespace {

class MinimiseRefusal : public QObject {
public:
    explicit MinimiseRefusal(QWidget& dialog) : QObject(&dialog), m_dialog(dialog) {
        m_restoring.setSingleShot(true);
        m_restoring.setInterval(0);
        connect(&m_restoring, &QTimer::timeout, this, &MinimiseRefusal::restore);
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window manager minimises the main window and its dialogs together, from either's button; only
        // the pointer tells whose button it was.
        if (watched == &m_dialog && event->type() == QEvent::WindowStateChange && m_dialog.isMinimized() &&
            m_dialog.frameGeometry().contains(QCursor::pos())) {
            m_restoring.start();
        }
        return false;
    }

private:
    void restore() {
        QWidget* const main = m_dialog.parentWidget() != nullptr ? m_dialog.parentWidget()->window() : nullptr;
        if (main != nullptr && main->isMinimized()) {
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        }
        m_dialog.setWindowState(m_dialog.windowState() & ~Qt::WindowMinimized);
        m_dialog.activateWindow();
    }

    QWidget& m_dialog;
    QTimer m_restoring;
};

}  // namespace

void KeepFromMinimisingAlone(QWidget& dialog) {
    new MinimiseRefusal(dialog);
}

}  // namespace ordano
