// SPDX-License-Identifier: GPL-3.0-or-later
// A list view that places its rows by arithmetic.
#include "ui/UniformListView.h"

#include <QAccessible>
#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace ordano {

// What QListView does in these handlers is the layout of every row that this class replaces: they go to the
// item view's own handlers past it.
// NOLINTBEGIN(bugprone-parent-virtual-call)

UniformListView::UniformListView(QWidget* parent) : QListView(parent) {
    // The arithmetic below rests on one height for all rows: a row's place is its number times
    // that height. Scrolling per item makes the vertical bar count rows; the code also handles a
    // bar that counts pixels.
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);
}

int UniformListView::rowCount() const {
    const QAbstractItemModel* rows = model();
    // A missing model or one without columns counts as empty, so callers that stop at zero rows
    // never ask for an index.
    return rows == nullptr || rows->columnCount(rootIndex()) <= 0 ? 0 : rows->rowCount(rootIndex());
}

QSize UniformListView::itemSize() const {
    // The last row is measured once and stands for all of them until doItemsLayout drops the size.
    // The answer for an empty list is not kept, so the first real row is still measured.
    if (!m_itemSize.isValid()) {
        const int rows = rowCount();
        if (rows == 0) {
            return {0, fontMetrics().height()};
        }
        const QModelIndex sample = indexOfRow(rows - 1);
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        m_itemSize = itemDelegateForIndex(sample)->sizeHint(option, sample);
    }
    return m_itemSize;
}

int UniformListView::topRow() const {
    // A pixel bar at 50 with rows 20 high gives row 2, which is then partly cut off at the top.
    return verticalScrollMode() == ScrollPerItem ? verticalScrollBar()->value()
                                                 : verticalScrollBar()->value() / rowHeight();
}

int UniformListView::verticalOffset() const {
    return verticalScrollMode() == ScrollPerItem ? verticalScrollBar()->value() * rowHeight()
                                                 : verticalScrollBar()->value();
}

int UniformListView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

int UniformListView::rowAtY(int y) const {
    const int offset = y + verticalOffset();
    // Negative offsets are caught before the division, which rounds towards zero and would turn -5
    // / 20 into row 0. The result can lie past the last row, so callers compare it with the row
    // count.
    return offset >= 0 ? offset / rowHeight() : -1;
}

QRect UniformListView::visualRect(const QModelIndex& index) const {
    // Only rows directly under the root and in the shown column have a place; other indexes get an
    // empty rectangle.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn() ||
        index.row() >= rowCount()) {
        return {};
    }
    const int height = rowHeight();
    // Coordinates are those of the viewport, so rows scrolled off the top have a negative y. The
    // width is at least the viewport's, which lets a click beside a short text still hit its row.
    return {-horizontalOffset(), index.row() * height - verticalOffset(), qMax(itemSize().width(), viewport()->width()),
            height};
}

QModelIndex UniformListView::indexAt(const QPoint& point) const {
    const int row = rowAtY(point.y());
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    const QModelIndex index = indexOfRow(row);
    return visualRect(index).contains(point) ? index : QModelIndex();
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()) {
        return;
    }
    // A layout still waiting after rows were inserted or removed must run first, since the bar
    // would otherwise limit the new value to its old range.
    executeDelayedItemsLayout();
    const int row = index.row();
    const int shown = qMax(1, rowsInView());
    const int top = topRow();
    int wanted = top;
    switch (hint) {
        case EnsureVisible:
            if (row < top) {
                wanted = row;
            } else if (row >= top + shown) {
                // With 10 rows shown from row 0, row 12 gives 12 - 10 + 1 = 3, so rows 3 to 12 are
                // shown and the view moves no further than needed.
                wanted = row - shown + 1;
            }
            break;
        case PositionAtTop:
            wanted = row;
            break;
        case PositionAtBottom:
            wanted = row - shown + 1;
            break;
        case PositionAtCenter:
            wanted = row - shown / 2;
            break;
    }
    QScrollBar* bar = verticalScrollBar();
    // The bar limits the value to its range, so no check is needed above: row 2 at the bottom of
    // 10 shown rows wants -7 and ends at 0.
    bar->setValue(verticalScrollMode() == ScrollPerItem ? wanted : wanted * rowHeight());
}

void UniformListView::doItemsLayout() {
    // Dropped before the base class runs, because its layout calls updateGeometries, which must
    // measure the rows afresh.
    m_itemSize = QSize();
    QAbstractItemView::doItemsLayout();
    viewport()->update();
}

void UniformListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    // Insertions that follow each other closely share one delayed layout, instead of each
    // measuring and fitting the bars again.
    scheduleDelayedItemsLayout();
    QAbstractItemView::rowsInserted(parent, start, end);
}

void UniformListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still in the model here. The delayed layout counts them after they are gone.
    scheduleDelayedItemsLayout();
}

void UniformListView::resizeEvent(QResizeEvent* event) {
    // No row moves when the size changes, so only the bars need fitting, which the base class does
    // through updateGeometries.
    QAbstractItemView::resizeEvent(event);
}

void UniformListView::updateGeometries() {
    const int rows = rowCount();
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    if (geometry().isEmpty() || rows <= 0) {
        horizontal->setRange(0, 0);
        vertical->setRange(0, 0);
    } else {
        const QSize item = itemSize();
        const int height = rowHeight();
        const int viewHeight = viewport()->height();
        if (verticalScrollMode() == ScrollPerItem) {
            // The product is taken in 64 bits because many rows can exceed an int. With 100 rows
            // of 20 in a height of 210, the page is 10 and the range ends at 90, where rows 90 to
            // 99 are shown whole.
            const int page = static_cast<qint64>(rows) * height <= viewHeight ? rows : viewHeight / height;
            vertical->setSingleStep(1);
            vertical->setPageStep(page);
            vertical->setRange(0, rows - page);
        } else {
            vertical->setSingleStep(height);
            vertical->setPageStep(viewHeight);
            // In pixels the same list ends at 2000 - 210 = 1790, and a list that fits gets the
            // range 0 to 0.
            vertical->setRange(0, static_cast<int>(qMax<qint64>(0, static_cast<qint64>(rows) * height - viewHeight)));
        }
        horizontal->setSingleStep(qMax(1, item.width() / 10));
        horizontal->setPageStep(viewport()->width());
        horizontal->setRange(0, qMax(0, item.width() - viewport()->width()));
    }
    QAbstractItemView::updateGeometries();
    // Without a bar the user could not scroll back, so the contents are held at the left edge.
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        horizontal->setRange(0, 0);
    }
    // Shows or hides the scroll bars now rather than after the next events, and sizes the rows area to them.
    setViewportMargins(viewportMargins());
}

QSize UniformListView::viewportSizeHint() const {
    return QAbstractItemView::viewportSizeHint();
}

void UniformListView::scrollContentsBy(int dx, int dy) {
    // The bar reports its change in rows when scrolling per item, while the contents move in
    // pixels: a dy of -1 with rows 20 high becomes -20.
    QAbstractItemView::scrollContentsBy(dx, verticalScrollMode() == ScrollPerItem ? dy * rowHeight() : dy);
}

QModelIndex UniformListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int rows = rowCount();
    if (rows == 0) {
        return {};
    }
    const QModelIndex current = currentIndex();
    // With no current row, whichever key was pressed leads to the first row.
    if (!current.isValid()) {
        return indexOfRow(0);
    }
    const int row = current.row();
    const int height = rowHeight();
    // A page goes as far as the rows area is high less one row, to the row that lies nearest there.
    const int reach = viewport()->height() - height;
    int wanted = row;
    switch (cursorAction) {
        case MoveUp:
        case MovePrevious:
            wanted = row - 1;
            break;
        case MoveDown:
        case MoveNext:
            wanted = row + 1;
            break;
        case MovePageUp:
            if (reach <= 0) {
                // When the target falls within the first row or above it, the move ends at row 0
                // without rounding.
                wanted = row - 1;
            } else if (row * height - reach < height) {
                wanted = 0;
            } else {
                // Doubling both sides rounds to the nearest row in whole numbers. With height 20
                // and reach 190, row 30 aims at 600 - 190 = 410, halfway between rows 20 and 21;
                // 400 / 40 = 10 leads to row 20, the upper one.
                wanted = row - (2 * reach + height) / (2 * height);
            }
            break;
        case MovePageDown:
            // The 1 taken off sends a tie to the upper row here too: from row 30 the target is
            // 790, and 399 / 40 = 9 leads to row 39 rather than 40.
            wanted = reach <= 0 ? row + 1 : row + (2 * reach + height - 1) / (2 * height);
            break;
        case MoveHome:
            wanted = 0;
            break;
        case MoveEnd:
            wanted = rows - 1;
            break;
        case MoveLeft:
        case MoveRight:
            break;
    }
    // Moves past either end stop at the first or last row, so Up on row 0 stays there.
    return indexOfRow(std::clamp(wanted, 0, rows - 1));
}

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int rows = rowCount();
    // From the anchor to the current row, which may lie above it.
    int first = rowAtY(qMin(rect.top(), rect.bottom()));
    int last = rowAtY(qMax(rect.top(), rect.bottom()));
    QItemSelection selection;
    // A drag may run beyond the rows and is cut to them: with 5 rows, a drag down to row 8 selects
    // up to row 4. Outside a drag, a rectangle that leaves the rows selects nothing.
    if (state() == DragSelectingState) {
        first = qMax(first, 0);
        last = qMin(last, rows - 1);
    }
    if (first >= 0 && last < rows && first <= last) {
        selection.select(indexOfRow(first), indexOfRow(last));
    }
    // Passed on even when empty, so that a command that clears the old selection still does so on
    // a click below the last row.
    selectionModel()->select(selection, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const {
    const int top = topRow();
    // Used as an inclusive end, this reaches one row past rowsInView, which takes in a row partly
    // shown at the bottom.
    const int bottom = top + rowsInView();
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex() || range.left() > modelColumn() || range.right() < modelColumn()) {
            continue;
        }
        const int first = qMax(range.top(), top);
        const int last = qMin(range.bottom(), bottom);
        if (first <= last) {
            // Rows lie without gaps, so uniting the first and last rectangles covers those
            // between. Cutting the range to the view first keeps a large selection cheap.
            region += visualRect(indexOfRow(first)).united(visualRect(indexOfRow(last)));
        }
    }
    return region;
}

void UniformListView::paintEvent(QPaintEvent* event) {
    const int rows = rowCount();
    if (rows == 0 || itemDelegate() == nullptr) {
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QModelIndex current = currentIndex();
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    // An invalid index equals no row, so nothing is drawn as hovered while the pointer is
    // elsewhere.
    const QModelIndex hover = viewport()->underMouse() ? indexAt(pointer) : QModelIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const QItemSelectionModel* selections = selectionModel();
    // Only rows touching the area to repaint are drawn, however long the list: with rows 20 high
    // and no scrolling, y 45 to 85 needs rows 2 to 4.
    const int first = qMax(0, rowAtY(event->rect().top()));
    const int last = qMin(rows - 1, rowAtY(event->rect().bottom()));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = visualRect(index);
        // One option serves all rows, so its state starts afresh each time; otherwise a selected
        // or focused row would pass its flags on to the next.
        option.state = state;
        if (selections != nullptr && selections->isSelected(index)) {
            option.state |= QStyle::State_Selected;
        }
        if (enabled) {
            if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
                option.state &= ~QStyle::State_Enabled;
                option.palette.setCurrentColorGroup(QPalette::Disabled);
            } else {
                // The colours are set back as well, or rows after a disabled one would stay grey.
                option.palette.setCurrentColorGroup(QPalette::Normal);
            }
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState) {
                option.state |= QStyle::State_Editing;
            }
        }
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        const QStyle::State kept = option.state;
        // The row's panel is drawn as if unselected. The flag is then restored for the delegate,
        // which gets the row's full state.
        option.state &= ~QStyle::State_Selected;
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
        option.state = kept;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void UniformListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (QAccessible::isActive()) {
        // The first row of each, as a list view tells.
        if (!selected.isEmpty()) {
            QAccessibleEvent event(this, QAccessible::SelectionAdd);
            // Screen readers are given the row number as the child's number, counted from 0.
            event.setChild(selected.first().top());
            QAccessible::updateAccessibility(&event);
        }
        if (!deselected.isEmpty()) {
            QAccessibleEvent event(this, QAccessible::SelectionRemove);
            event.setChild(deselected.first().top());
            QAccessible::updateAccessibility(&event);
        }
    }
    // The base class repaints the rows affected, using visualRegionForSelection to find them.
    QAbstractItemView::selectionChanged(selected, deselected);
}

void UniformListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Told only while the view has the focus, since the event would otherwise draw a screen reader
    // away from the control in use.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
}

// NOLINTEND(bugprone-parent-virtual-call)

}  // namespace ordano
