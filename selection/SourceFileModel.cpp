// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceFileModel.h"

#include <QMimeData>
#include <algorithm>

#include "DragData.h"
#include "NativeNames.h"

namespace ordano {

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
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList SourceFileModel::mimeTypes() const {
    return {kSourceFilesFormat};
}

QMimeData* SourceFileModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<int> rows;
    for (const QModelIndex& index : indexes) {
        if (checkIndex(index, CheckIndexOption::IndexIsValid)) {
            rows.push_back(index.row());
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) {
        return nullptr;
    }
    // A name holds any byte but NUL and "/".
    QByteArray data = DragOwnerMark(this);
    for (int row : rows) {
        const std::string_view name = m_files[static_cast<std::size_t>(row)];
        data += '\0';
        data.append(name.data(), static_cast<qsizetype>(name.size()));
    }
    auto* mime = new QMimeData;
    mime->setData(kSourceFilesFormat, data);
    return mime;
}

std::optional<std::vector<std::string>> SourceFileModel::draggedNames(const QMimeData* data) const {
    if (data == nullptr || !data->hasFormat(kSourceFilesFormat)) {
        return std::nullopt;
    }
    const QList<QByteArray> parts = data->data(kSourceFilesFormat).split('\0');
    if (parts.size() < 2 || parts.front() != DragOwnerMark(this)) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        names.push_back(parts[i].toStdString());
    }
    return names;
}

void SourceFileModel::setFiles(NameRows files) {
    beginResetModel();
    m_files = std::move(files);
    endResetModel();
}

}  // namespace ordano
