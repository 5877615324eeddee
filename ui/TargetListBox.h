// SPDX-License-Identifier: GPL-3.0-or-later
// The target list box: drags within it, drops on it, its keys and menu.
#pragma once

#include <QElapsedTimer>
#include <QMimeData>
#include <QTimer>
#include <cstddef>

#include "ui/Controls.h"

namespace ordano {

// The target list box. Its selected entries can be dragged to another place, and files dropped on it from
// the file list or a file manager; a line shows where they will land. A drag held near the top or bottom edge
// scrolls the list, the faster the nearer, and faster still above or below it in its window, the farther the
// faster. Alt+Up and Alt+Down ask to move the selected entries one row; the
// right button, the Menu key and Shift+F10 ask for its context menu. The list itself changes only through
// whoever answers the signals.
class TargetListBox : public ListBox {
    Q_OBJECT
public:
    explicit TargetListBox(QWidget* parent = nullptr);

    // The gap, 0 to the row count, that a drop would land in; -1 while nothing is dragged over the list.
    int dropGap() const { return m_dropGap; }

signals:
    // Emitted once the drop has ended: mime lives only as long as the connected slots run.
    void dropped(const QMimeData* mime, std::size_t gap);
    void moveRequested(bool up);
    // Where the context menu goes: at the pointer, or from the keyboard at the current entry.
    void menuRequested(QPoint globalPosition);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Reached by keys, the list selects its current row when nothing is selected, so that the keys that act on
    // the selection find it.
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int gapAt(QPoint position) const;
    QPoint keyboardMenuPosition() const;
    // How fast a drag at the given point of the rows area scrolls, in rows a second: negative upwards, 0 away
    // from the edges.
    double dragScrollSpeed(QPoint position) const;
    void dragOver(QPoint position);
    // Starts or stops the scrolling for a drag at the given point.
    void scrollFrom(QPoint position);
    void scrollWhileDragging();
    void endDragOver();
    // A drag over the window above or below the rows area, at a point of the rows area's coordinates.
    void dragBeside(QPoint position);
    void endDragBeside();
    void selectCurrentIfNone();

    int m_dropGap = -1;
    QPoint m_dragAt;
    bool m_beside = false;  // m_dragAt lies above or below the rows area
    QTimer m_dragScroll;
    QElapsedTimer m_sinceScroll;
    double m_rowsDue = 0;
};

}  // namespace ordano
