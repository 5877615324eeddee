// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the source browser's file list: display names over native ones.
#include "selection/SourceFileModel.h"

#include "selection/DragData.h"
#include "selection/NativeNames.h"

namespace ordano {

// Serves the rows of a NameRows as a flat list: the native bytes stay in m_files and become
// display text only when a view asks for a row. A drag packs the native names, joined by NUL, and
// draggedNames splits them again, yielding nothing for data that is not this model's own. setFiles
// replaces the whole list inside a model reset, so indexes and row numbers from before it no
// longer hold.
int SourceFileModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_files.size());
}

QVariant SourceFileModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return DisplayName(m_files[static_cast<std::size_t>(index.row())]);
}

Qt::ItemFlags SourceFileModel::flags(const QModelIndex& index) const {
    return DraggableItemFlags(index);
}

QStringList SourceFileModel::mimeTypes() const {
    return {kSourceFilesFormat};
}

QMimeData* SourceFileModel::mimeData(const QModelIndexList& indexes) const {
    QList<QByteArray> names;
    for (int row : DraggedRowsOf(*this, indexes)) {
        const std::string_view name = m_files[static_cast<std::size_t>(row)];
        // Copied with its length: the view need not end in NUL, and the drag must not depend on
        // m_files staying as it is.
        names.append(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    }
    // A name holds any byte but NUL and "/".
    return names.empty() ? nullptr : OwnedDragData(this, kSourceFilesFormat, '\0', names);
}

std::optional<std::vector<std::string>> SourceFileModel::draggedNames(const QMimeData* data) const {
    const auto parts = OwnedDragParts(data, kSourceFilesFormat, this, '\0');
    if (!parts) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const QByteArray& part : *parts) {
        names.push_back(part.toStdString());
    }
    return names;
}

void SourceFileModel::setFiles(NameRows files) {
    beginResetModel();
    m_files = std::move(files);
    endResetModel();
}

}  // namespace ordano
