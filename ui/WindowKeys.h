// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in every window: the focus shown from the start, and Enter and Escape that no control used.
#pragma once

#include <QWidget>

class QAbstractButton;
class QKeyEvent;

namespace ordano {

// Shows the focus from the window's first display on, not only after the first Tab.
void ShowFocusFromStart(QWidget& window);

// Enter and Escape that no control of a window used, whatever the modifiers: Enter clicks the window's default
// button when it is enabled, Escape its cancel button. True when the key was one of the two.
bool PressDefaultOrCancel(const QKeyEvent& key, QAbstractButton& defaultButton, QAbstractButton& cancelButton);

}  // namespace ordano
