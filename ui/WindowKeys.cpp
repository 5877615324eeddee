// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in every window: the focus shown from the start, and Enter and Escape that no control used.
#include "ui/WindowKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace ordano {

namespace {

class FocusFromStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Showing a window clears the flag that a Tab sets.
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void ShowFocusFromStart(QWidget& window) {
    window.installEventFilter(new FocusFromStart(&window));
}

bool PressDefaultOrCancel(const QKeyEvent& key, QAbstractButton& defaultButton, QAbstractButton& cancelButton) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            defaultButton.click();  // a disabled button ignores it
            return true;
        case Qt::Key_Escape:
            cancelButton.click();
            return true;
        default:
            return false;
    }
}

}  // namespace ordano
