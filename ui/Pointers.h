// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse pointers: the design's pointer numbers, and the busy pointer while a window works.
#pragma once

#include <QWidget>

namespace ordano {

// Mouse pointers: 0 the default arrow, 11 the hourglass, 13 the arrow with hourglass.
enum Pointer { kDefaultPointer = 0, kHourglass = 11, kArrowHourglass = 13 };
void SetPointer(QWidget& window, int pointer);

// Shows the hourglass on a window while it lives.
class BusyPointer {
public:
    BusyPointer(QWidget& window, int pointer = kHourglass) : m_window(window) { SetPointer(window, pointer); }
    ~BusyPointer() { SetPointer(m_window, kDefaultPointer); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget& m_window;
};

}  // namespace ordano
