// SPDX-License-Identifier: GPL-3.0-or-later
#include "TargetListBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "DragData.h"

namespace ordano {

namespace {

bool takes(const QMimeData* data) {
    return data != nullptr && (data->hasFormat(kTargetRowsFormat) || data->hasFormat(kSourceFilesFormat) ||
                               data->hasFormat(kUriListFormat));
}

}  // namespace

TargetListBox::TargetListBox(QWidget* parent) : ListBox(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The line is drawn here, between rows only.
    setDropIndicatorShown(false);
}

void TargetListBox::startDrag(Qt::DropActions) {
    StartItemDrag(*this, Qt::MoveAction);
}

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
    const QPoint at = event->position().toPoint();
    const int gap = gapAt(at);
    if (gap != m_dropGap) {
        m_dropGap = gap;
        viewport()->update();
    }
    const QRect inner = viewport()->rect().adjusted(0, autoScrollMargin(), 0, -autoScrollMargin());
    if (hasAutoScroll() && !inner.contains(at)) {
        startAutoScroll();
    }
}

void TargetListBox::dragLeaveEvent(QDragLeaveEvent*) {
    endDragOver();
}

void TargetListBox::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    const Qt::DropAction action = DropActionFor(*event, mime != nullptr && mime->hasFormat(kTargetRowsFormat));
    const int gap = gapAt(event->position().toPoint());
    endDragOver();
    if (!takes(mime) || action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    event->setDropAction(action);
    event->accept();
    AfterDrop(this, *mime, [this, gap](const QMimeData& copy) { emit dropped(&copy, static_cast<std::size_t>(gap)); });
}

void TargetListBox::endDragOver() {
    stopAutoScroll();
    if (state() == DraggingState) {
        setState(NoState);
    }
    if (m_dropGap >= 0) {
        m_dropGap = -1;
        viewport()->update();
    }
}

void TargetListBox::keyPressEvent(QKeyEvent* event) {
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
    ListBox::keyPressEvent(event);
}

void TargetListBox::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : keyboardMenuPosition());
    event->accept();
}

QPoint TargetListBox::keyboardMenuPosition() const {
    const QRect current = visualRect(currentIndex());
    const bool shown = current.isValid() && viewport()->rect().intersects(current);
    return viewport()->mapToGlobal(shown ? current.bottomLeft() : QPoint(0, 0));
}

void TargetListBox::paintEvent(QPaintEvent* event) {
    ListBox::paintEvent(event);
    if (m_dropGap < 0) {
        return;
    }
    const int rows = model()->rowCount();
    int y = 0;
    if (rows > 0) {
        y = m_dropGap < rows ? visualRect(model()->index(m_dropGap, 0)).top()
                             : visualRect(model()->index(rows - 1, 0)).bottom() + 1;
    }
    QPainter painter(viewport());
    const QColor colour = palette().color(QPalette::Highlight);
    const int width = viewport()->width();
    painter.fillRect(QRect(0, y - 1, width, 2), colour);
    painter.fillRect(QRect(0, y - 3, 2, 6), colour);
    painter.fillRect(QRect(width - 2, y - 3, 2, 6), colour);
}

}  // namespace ordano
