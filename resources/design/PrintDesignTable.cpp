// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the main window's design table in pixels, a control a line: name, left, top, width and height.
// Scripts that drive the real window find its controls through it (scripts/display.sh).
#include <cstdio>

#include "resources/design/MainWindowDesign.h"

int main() {
    for (const ordano::design::Control& control : ordano::design::kMainWindow) {
        std::printf("%.*s %d %d %d %d\n", static_cast<int>(control.name.size()), control.name.data(),
                    control.pixelLeft(), control.pixelTop(), control.pixelWidth(), control.pixelHeight());
    }
    return 0;
}
