// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps a dialog with its main window.
#pragma once

class QWidget;

namespace ordano {

// Keeps a dialog from being minimised on its own. Some window managers give every dialog a minimise button
// whatever it hints, and then minimise the whole program with it; the dialog and its main window come back at
// once when that button was the dialog's. Minimising the main window still takes the dialog along.
void KeepFromMinimisingAlone(QWidget& dialog);

}  // namespace ordano
