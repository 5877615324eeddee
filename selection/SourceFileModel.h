// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the source browser's file list: display names over native ones.
#pragma once

#include <QAbstractListModel>
#include <optional>
#include <string>
#include <vector>

#include "selection/NameRows.h"

namespace ordano {

// The files of one directory whose names match a pattern, in natural order.
class SourceFileModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Without the checks of the base class, which cost a view laying out every row a call of rowCount each.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override {
        return row >= 0 && static_cast<std::size_t>(row) < m_files.size() && column == 0 && !parent.isValid()
                   ? createIndex(row, 0)
                   : QModelIndex();
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Dragging carries the native names, for this process's target list only: a file manager gets nothing
    // that it could copy or move.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    // The names, in list order, that a drag from this list carries; nullopt for any other data.
    std::optional<std::vector<std::string>> draggedNames(const QMimeData* data) const;

    const NameRows& files() const { return m_files; }
    void setFiles(NameRows files);

private:
    NameRows m_files;
};

}  // namespace ordano
