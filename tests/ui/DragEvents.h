// SPDX-License-Identifier: GPL-3.0-or-later
// Drags and drops as the lists receive them.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/FormFixture.h"

// Drags and drops as the lists receive them (offscreen QDrag::exec returns at once), and what they carry.
inline constexpr Qt::DropActions kFileManagerActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

struct DropResult {
    bool entered = false;
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// What a real drag delivers to the list under the mouse: enter, move, drop (offscreen QDrag::exec returns at once).
inline DropResult dragAndDrop(QAbstractItemView* view, const QMimeData* data, QPoint at, Qt::DropActions actions) {
    DropResult result;
    QWidget* viewport = view->viewport();
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered) {
        return result;
    }
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    result.accepted = drop.isAccepted();
    result.action = drop.dropAction();
    // The lists act once the drop is over.
    QCoreApplication::processEvents();
    return result;
}

// The view's own drag data for its selected rows, as its startDrag hands it to QDrag.
inline std::unique_ptr<QMimeData> dragDataOf(QAbstractItemView* view) {
    QModelIndexList rows = view->selectionModel()->selectedIndexes();
    std::sort(rows.begin(), rows.end());
    return std::unique_ptr<QMimeData>(view->model()->mimeData(rows));
}

// A point in the upper half of a row, which drops into the gap above it; past the last row for the end.
inline QPoint gapPoint(QAbstractItemView* view, int gap) {
    const int rows = view->model()->rowCount();
    if (gap < rows) {
        const QRect rect = view->visualRect(view->model()->index(gap, 0));
        return QPoint(rect.center().x(), rect.top() + 2);
    }
    const QRect last = view->visualRect(view->model()->index(rows - 1, 0));
    return QPoint(last.center().x(), last.bottom() - 2);
}

inline std::unique_ptr<QMimeData> uriList(const std::vector<std::string>& uris) {
    QByteArray list;
    for (const std::string& uri : uris) {
        list += QByteArray::fromStdString(uri) + "\r\n";
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/uri-list"), list);
    return data;
}

// A file manager's URI for a native path: every byte outside the unreserved set percent-encoded.
inline std::string fileUri(const std::string& path) {
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/").toStdString();
}

inline std::vector<int> selectedRows(QAbstractItemView* view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

inline Names numbered(std::size_t count) {
    Names texts;
    for (std::size_t i = 1; i <= count; ++i) {
        texts.push_back(" " + std::to_string(i));
    }
    return texts;
}
