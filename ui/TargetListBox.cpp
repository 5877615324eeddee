// SPDX-License-Identifier: GPL-3.0-or-later
// The target list box: drags within it, drops on it, its keys and menu.
#include "ui/TargetListBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "selection/DragData.h"

namespace ordano {

namespace {

// Lets rows be dragged within a list box and rows or files be dropped between its rows, scrolling
// near the edges. Drags over the viewport end in dragOver(), which keeps the gap where the line is
// painted; drags above or below it reach eventFilter() through the window and go to dragBeside(),
// which scrolls but clears the gap. Both store the position that scrollWhileDragging() reads at
// each tick of their one timer. Drops, moves by key and menu requests leave as signals, and the
// model is not edited here.
bool takes(const QMimeData* data) {
    return data != nullptr && (data->hasFormat(kTargetRowsFormat) || data->hasFormat(kSourceFilesFormat) ||
                               data->hasFormat(kUriListFormat));
}

// Rows a second at the inner side of the edge zone, at the very edge, and as far beyond the edge as the zone
// is deep, twice.
constexpr double kSlowestScroll = 3.0;
constexpr double kEdgeScroll = 35.0;
constexpr double kFastestScroll = 60.0;
constexpr int kScrollInterval = 20;  // ms

}  // namespace

TargetListBox::TargetListBox(QWidget* parent) : ListBox(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The line is drawn here, between rows only.
    setDropIndicatorShown(false);
    // The edge zone is two rows deep.
    setAutoScrollMargin(2 * fontMetrics().height());
    m_dragScroll.setInterval(kScrollInterval);
    connect(&m_dragScroll, &QTimer::timeout, this, &TargetListBox::scrollWhileDragging);
    // Drags over the window beside the list come to the window, which takes them for the list.
    if (parent != nullptr) {
        // The window has to accept drops itself, or no drag events would reach the filter. It is
        // looked up once, so the parent should already sit in its final window.
        parent->window()->setAcceptDrops(true);
        parent->window()->installEventFilter(this);
    }
}

void TargetListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // The margin is measured in text height, so a new font needs a new zone.
        setAutoScrollMargin(2 * fontMetrics().height());
    }
    ListBox::changeEvent(event);
}

// Gives rows a second, negative for upwards and 0 outside the zone. With a zone of 32 pixels, 16
// pixels inside the edge gives 3 + 32 * 0.25 = 11, the edge itself 35, and 32 pixels beyond it 35
// + 25 * 0.5 = 47.5; from 64 pixels beyond, it stays at 60.
double TargetListBox::dragScrollSpeed(QPoint position) const {
    const int zone = autoScrollMargin();
    if (!hasAutoScroll() || zone <= 0) {
        return 0;
    }
    const int fromTop = position.y();
    // The 1 makes the last pixel line count as distance 0, just as the first one does from the
    // top.
    const int fromBottom = viewport()->height() - 1 - position.y();
    const int distance = std::min(fromTop, fromBottom);
    if (distance >= zone) {
        return 0;
    }
    double speed = 0;
    if (distance >= 0) {
        // Slow at the zone's inner side, fast at the edge, so that a row can be aimed at and a long way covered.
        const double depth = std::clamp(1.0 - static_cast<double>(distance) / zone, 0.0, 1.0);
        speed = kSlowestScroll + (kEdgeScroll - kSlowestScroll) * depth * depth;
    } else {
        const double beyond = std::min(1.0, static_cast<double>(-distance) / (2.0 * zone));
        speed = kEdgeScroll + (kFastestScroll - kEdgeScroll) * beyond;
    }
    return fromTop <= fromBottom ? -speed : speed;
}

void TargetListBox::startDrag(Qt::DropActions) {
    StartItemDrag(*this, Qt::MoveAction);
}

// Gives a gap from 0 to the row count, gap n lying before row n. The upper half of a row means the
// gap before it, the lower half the gap after it; away from the rows it is the start or the end of
// the list.
int TargetListBox::gapAt(QPoint position) const {
    const int rows = model() != nullptr ? model()->rowCount() : 0;
    const QModelIndex index = indexAt(position);
    if (index.isValid()) {
        return index.row() + (position.y() >= visualRect(index).center().y() ? 1 : 0);
    }
    if (rows == 0) {
        return 0;
    }
    return position.y() < visualRect(model()->index(0, 0)).top() ? 0 : rows;
}

void TargetListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (!takes(event->mimeData())) {
        event->ignore();
        return;
    }
    // The base class's drag handler is not called, so the state is set here; endDragOver() puts it
    // back.
    setState(DraggingState);
    dragMoveEvent(event);
}

void TargetListBox::dragMoveEvent(QDragMoveEvent* event) {
    const Qt::DropAction action = DropActionFor(*event, event->mimeData()->hasFormat(kTargetRowsFormat));
    if (!takes(event->mimeData()) || action == Qt::IgnoreAction) {
        event->ignore();
        endDragOver();
        return;
    }
    event->setDropAction(action);
    event->accept();
    dragOver(event->position().toPoint());
}

void TargetListBox::dragOver(QPoint position) {
    m_dragAt = position;
    m_beside = false;
    const int gap = gapAt(position);
    // Moves come in great number; the viewport is painted anew only when the line changes its
    // place.
    if (gap != m_dropGap) {
        m_dropGap = gap;
        viewport()->update();
    }
    scrollFrom(position);
}

void TargetListBox::scrollFrom(QPoint position) {
    // The pointer held still sends no more events: a timer of our own scrolls, and the line follows.
    if (dragScrollSpeed(position) == 0) {
        m_dragScroll.stop();
    } else if (!m_dragScroll.isActive()) {
        // The clock and the fraction of a row start afresh only with the timer. While it runs they
        // are left alone, or frequent moves would keep the list from ever scrolling.
        m_rowsDue = 0;
        m_sinceScroll.start();
        m_dragScroll.start();
    }
}

void TargetListBox::scrollWhileDragging() {
    const double speed = dragScrollSpeed(m_dragAt);
    QScrollBar* bar = verticalScrollBar();
    // Only the end in the direction of travel counts: a list at its top can still scroll down.
    const bool atEnd = speed < 0 ? bar->value() == bar->minimum() : bar->value() == bar->maximum();
    if (speed == 0 || atEnd) {
        m_dragScroll.stop();
        return;
    }
    // By the time gone, not by the ticks, which a busy machine delays.
    m_rowsDue += std::fabs(speed) * static_cast<double>(m_sinceScroll.restart()) / 1000.0;
    // The fraction is carried over: at 35 rows a second a tick of 20 ms brings 0.7 of a row, so
    // the first tick scrolls nothing, and the second reaches 1.4, scrolls one row and keeps 0.4.
    const double rows = std::floor(m_rowsDue);
    if (rows < 1) {
        return;
    }
    m_rowsDue -= rows;
    // The list scrolls by whole rows.
    bar->setValue(bar->value() + static_cast<int>(rows) * (speed < 0 ? -1 : 1));
    // Other rows now lie under the pointer, so the gap is worked out again. Beside the list there
    // is no gap to follow.
    if (!m_beside) {
        dragOver(m_dragAt);
    }
}

void TargetListBox::dragBeside(QPoint position) {
    m_dragAt = position;
    m_beside = true;
    // Nothing lands out there: no line.
    if (m_dropGap >= 0) {
        m_dropGap = -1;
        viewport()->update();
    }
    scrollFrom(position);
}

void TargetListBox::endDragBeside() {
    // A drag over the list scrolls by the same timer, which must not be stopped from here; the
    // flag tells the two apart.
    if (m_beside) {
        m_beside = false;
        m_dragScroll.stop();
    }
}

bool TargetListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && watched != this) {
        const QEvent::Type type = event->type();
        if (type == QEvent::DragEnter || type == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (takes(drag->mimeData())) {
                // In viewport coordinates a point above the list has a negative y and one below it
                // a y of at least the height, which dragScrollSpeed() reads as distance beyond the
                // edge. Points to the left or right of the list do not count.
                const QPoint at = viewport()->mapFrom(window(), drag->position().toPoint());
                const bool beside = at.x() >= 0 && at.x() < viewport()->width() &&
                                    (at.y() < 0 || at.y() >= viewport()->height()) && isVisible();
                if (beside) {
                    dragBeside(at);
                } else {
                    endDragBeside();
                }
                // Taken in, so that the moves that follow come here too; but nothing lands beside the list.
                if (type == QEvent::DragEnter && beside) {
                    drag->accept();
                } else {
                    drag->ignore();
                }
                return true;
            }
        } else if (type == QEvent::DragLeave || type == QEvent::Drop) {
            // Only the scrolling is ended; the event itself goes on to the window.
            endDragBeside();
        }
    }
    return ListBox::eventFilter(watched, event);
}

void TargetListBox::focusInEvent(QFocusEvent* event) {
    ListBox::focusInEvent(event);
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            // Arriving by keyboard with nothing selected would leave the keys no entry to work on.
            // A click makes its own selection, and the other reasons leave things as they were.
            selectCurrentIfNone();
            break;
        case Qt::MouseFocusReason:
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
        case Qt::OtherFocusReason:
        case Qt::NoFocusReason:
            break;
    }
}

void TargetListBox::selectCurrentIfNone() {
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->hasSelection()) {
        selectionModel()->select(current, QItemSelectionModel::Select);
    }
}

void TargetListBox::dragLeaveEvent(QDragLeaveEvent*) {
    endDragOver();
}

void TargetListBox::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    const Qt::DropAction action = DropActionFor(*event, mime != nullptr && mime->hasFormat(kTargetRowsFormat));
    // Worked out from the drop's own position, since the last move may have been elsewhere;
    // endDragOver() then clears only the line.
    const int gap = gapAt(event->position().toPoint());
    endDragOver();
    if (!takes(mime) || action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
    // The signal carries a pointer to the copy that AfterDrop() hands over, not to the event's own
    // data.
    AfterDrop(this, *mime, [this, gap](const QMimeData& copy) { emit dropped(&copy, static_cast<std::size_t>(gap)); });
}

void TargetListBox::endDragOver() {
    m_dragScroll.stop();
    // Only the dragging state is reset, so that a call with no drag over the list disturbs no
    // other state.
    if (state() == DraggingState) {
        setState(NoState);
    }
    if (m_dropGap >= 0) {
        m_dropGap = -1;
        viewport()->update();
    }
}

void TargetListBox::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out here and below, as Qt sets it for the arrow keys on macOS.
    if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        emit menuRequested(keyboardMenuPosition());
        event->accept();
        return;
    }
    const bool up = event->key() == Qt::Key_Up;
    if ((up || event->key() == Qt::Key_Down) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::KeyboardModifiers(Qt::AltModifier)) {
        emit moveRequested(up);
        event->accept();
        return;
    }
    // The base class moves the current row and selects first; only then does it show whether the
    // selection is still empty.
    ListBox::keyPressEvent(event);
    switch (event->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // A move onto the row that was current already selects nothing of itself.
            if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                selectCurrentIfNone();
            }
            break;
        default:
            break;
    }
}

void TargetListBox::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : keyboardMenuPosition());
    event->accept();
}

// The menu opens below the current row, or at the viewport's top left corner when there is no
// current row or it is scrolled out of sight.
QPoint TargetListBox::keyboardMenuPosition() const {
    const QRect current = visualRect(currentIndex());
    const bool shown = current.isValid() && viewport()->rect().intersects(current);
    return viewport()->mapToGlobal(shown ? current.bottomLeft() : QPoint(0, 0));
}

void TargetListBox::paintEvent(QPaintEvent* event) {
    // The rows are painted first, so that the line lies on top of them.
    ListBox::paintEvent(event);
    if (m_dropGap < 0) {
        return;
    }
    const int rows = model()->rowCount();
    int y = 0;
    if (rows > 0) {
        // The gap after the last row has no row of its own to measure, so it is taken from that
        // row's lower edge; QRect::bottom() is the last line inside, hence the 1.
        y = m_dropGap < rows ? visualRect(model()->index(m_dropGap, 0)).top()
                             : visualRect(model()->index(rows - 1, 0)).bottom() + 1;
    }
    QPainter painter(viewport());
    const QColor colour = palette().color(QPalette::Highlight);
    const int width = viewport()->width();
    // The line covers one pixel on each side of the boundary, and the caps at both ends reach
    // three each way. At gap 0 of an unscrolled list the upper part falls outside the viewport and
    // is cut off.
    painter.fillRect(QRect(0, y - 1, width, 2), colour);
    painter.fillRect(QRect(0, y - 3, 2, 6), colour);
    painter.fillRect(QRect(width - 2, y - 3, 2, 6), colour);
}

}  // namespace ordano
