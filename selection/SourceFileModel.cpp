// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceFileModel.h"

namespace ordano {

int SourceFileModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_files.size());
}

QVariant SourceFileModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return m_files[static_cast<std::size_t>(index.row())].display;
}

void SourceFileModel::setFiles(std::vector<SourceFile> files) {
    beginResetModel();
    m_files = std::move(files);
    endResetModel();
}

}  // namespace ordano
