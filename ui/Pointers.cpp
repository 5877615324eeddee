// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse pointers: the design's pointer numbers, and the busy pointer while a window works.
#include "ui/Pointers.h"

namespace ordano {

void SetPointer(QWidget& window, int pointer) {
    switch (pointer) {
        case kHourglass:
            window.setCursor(Qt::WaitCursor);
            break;
        case kArrowHourglass:
            window.setCursor(Qt::BusyCursor);
            break;
        default:
            window.unsetCursor();
            break;
    }
}

}  // namespace ordano
