// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on the screen: the program's icon, centring by the frame, showing in front.
#pragma once

#include <QIcon>
#include <QWidget>

namespace ordano {

// The program's icon in every size of its icon theme, for the windows and the desktop's task list.
QIcon WindowIcon();

// Centres a window's frame on the screen that holds it (or the primary one), and again once the window
// manager reports a frame of another size, which it does only after the window is shown.
void CenterOnScreen(QWidget& window);

// Shows a window in front of the others, active.
void ShowInFront(QWidget& window);

}  // namespace ordano
