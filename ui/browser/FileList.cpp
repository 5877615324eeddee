#include "FileList.h"

#include <algorithm>

int SourceFileModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_files.size());
}

QVariant SourceFileModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    return m_files[static_cast<std::size_t>(index.row())].display;
}

void SourceFileModel::setFiles(std::vector<ordano::SourceFile> files) {
    beginResetModel();
    m_files = std::move(files);
    endResetModel();
}

FileList::FileList(ordano::FileLayer& files, QWidget* parent)
    : QListView(parent), m_files(files), m_model(new SourceFileModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setMouseTracking(true);
}

int FileList::load(const std::string& path, const QString& pattern) {
    m_path = path;
    m_patternText = pattern;
    m_pattern = ordano::FilePattern(pattern);
    return reread();
}

int FileList::setPath(const std::string& path) {
    return load(path, m_patternText);
}

int FileList::setPattern(const QString& pattern) {
    return load(m_path, pattern);
}

int FileList::reread() {
    std::vector<ordano::SourceFile> files;
    const int error = ordano::readSourceFiles(m_files, m_path, m_pattern, files);
    m_model->setFiles(std::move(files));
    return error;
}

bool FileList::isSelected(std::size_t row) const {
    return row < count() && selectionModel()->isSelected(m_model->index(static_cast<int>(row)));
}

std::vector<std::size_t> FileList::selectedRows() const {
    std::vector<std::size_t> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(static_cast<std::size_t>(row));
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}
