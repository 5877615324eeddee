// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's own drags carry between its lists.
#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1StringView>
#include <QMimeData>
#include <algorithm>
#include <optional>
#include <vector>

namespace ordano {

// The program's own drag formats. Their data begins with the owner's mark, so that a list takes back only
// what one of its own lists of this process gave.
inline constexpr QLatin1StringView kTargetRowsFormat{"application/x-ordano-target-rows"};
inline constexpr QLatin1StringView kSourceFilesFormat{"application/x-ordano-source-files"};
// What file managers drag.
inline constexpr QLatin1StringView kUriListFormat{"text/uri-list"};

inline QByteArray DragOwnerMark(const void* owner) {
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(owner), 16);
}

// Drag data of the given format: the owner's mark, then each part after the separator.
template <class Parts>
QMimeData* OwnedDragData(const void* owner, QLatin1StringView format, char separator, const Parts& parts) {
    QByteArray data = DragOwnerMark(owner);
    for (const QByteArray& part : parts) {
        data += separator;
        data += part;
    }
    auto* mime = new QMimeData;
    mime->setData(format, data);
    return mime;
}

// The parts after the mark of drag data that owner gave; nullopt for any other data.
inline std::optional<QList<QByteArray>> OwnedDragParts(const QMimeData* data, QLatin1StringView format,
                                                       const void* owner, char separator) {
    if (data == nullptr || !data->hasFormat(format)) {
        return std::nullopt;
    }
    QList<QByteArray> parts = data->data(format).split(separator);
    if (parts.size() < 2 || parts.front() != DragOwnerMark(owner)) {
        return std::nullopt;
    }
    parts.removeFirst();
    return parts;
}

// The rows of the valid indexes, ascending, without repeats.
inline std::vector<int> DraggedRowsOf(const QAbstractItemModel& model, const QModelIndexList& indexes) {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes) {
        if (model.checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid)) {
            rows.push_back(index.row());
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

inline Qt::ItemFlags DraggableItemFlags(const QModelIndex& index) {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

}  // namespace ordano
