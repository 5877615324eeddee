// SPDX-License-Identifier: GPL-3.0-or-later
#include "TargetList.h"

#include <QMimeData>
#include <algorithm>
#include <functional>
#include <numeric>

#include "DragData.h"
#include "NativeNames.h"

namespace ordano {

namespace {

// Ascending, without repeats or rows past the end.
std::vector<std::size_t> validRows(std::vector<std::size_t> rows, std::size_t count) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::lower_bound(rows.begin(), rows.end(), count), rows.end());
    return rows;
}

}  // namespace

int TargetList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant TargetList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    return DisplayName(m_names[static_cast<std::size_t>(index.row())]);
}

Qt::ItemFlags TargetList::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList TargetList::mimeTypes() const {
    return {kTargetRowsFormat};
}

QMimeData* TargetList::mimeData(const QModelIndexList& indexes) const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : indexes) {
        if (checkIndex(index, CheckIndexOption::IndexIsValid)) {
            rows.push_back(static_cast<std::size_t>(index.row()));
        }
    }
    rows = validRows(std::move(rows), count());
    if (rows.empty()) {
        return nullptr;
    }
    QByteArray data = DragOwnerMark(this);
    for (std::size_t row : rows) {
        data += '\n' + QByteArray::number(static_cast<qulonglong>(row));
    }
    auto* mime = new QMimeData;
    mime->setData(kTargetRowsFormat, data);
    return mime;
}

std::optional<std::vector<std::size_t>> TargetList::draggedRows(const QMimeData* data) const {
    if (data == nullptr || !data->hasFormat(kTargetRowsFormat)) {
        return std::nullopt;
    }
    const QList<QByteArray> lines = data->data(kTargetRowsFormat).split('\n');
    if (lines.size() < 2 || lines.front() != DragOwnerMark(this)) {
        return std::nullopt;
    }
    std::vector<std::size_t> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        bool ok = false;
        const qulonglong row = lines[i].toULongLong(&ok);
        if (!ok || row >= count()) {
            return std::nullopt;
        }
        rows.push_back(static_cast<std::size_t>(row));
    }
    return validRows(std::move(rows), count());
}

std::size_t TargetList::insert(std::size_t row, const std::vector<std::string>& names) {
    std::vector<std::string> added;
    for (const std::string& name : names) {
        if (m_present.insert(name).second) {
            added.push_back(name);
        }
    }
    if (added.empty()) {
        return 0;
    }
    row = std::min(row, count());
    const int first = static_cast<int>(row);
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
    m_names.insert(m_names.begin() + static_cast<std::ptrdiff_t>(row), std::make_move_iterator(added.begin()),
                   std::make_move_iterator(added.end()));
    endInsertRows();
    return added.size();
}

void TargetList::move(std::vector<std::size_t> rows, std::size_t gap) {
    rows = validRows(std::move(rows), count());
    gap = std::min(gap, count());
    std::vector<bool> moving(count());
    for (std::size_t row : rows) {
        moving[row] = true;
    }
    std::vector<std::size_t> order;
    order.reserve(count());
    for (std::size_t row = 0; row < gap; ++row) {
        if (!moving[row]) {
            order.push_back(row);
        }
    }
    order.insert(order.end(), rows.begin(), rows.end());
    for (std::size_t row = gap; row < count(); ++row) {
        if (!moving[row]) {
            order.push_back(row);
        }
    }
    reorder(order);
}

void TargetList::shift(std::vector<std::size_t> rows, bool up) {
    rows = validRows(std::move(rows), count());
    std::vector<bool> moving(count());
    for (std::size_t row : rows) {
        moving[row] = true;
    }
    std::vector<std::size_t> order(count());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Each moving row trades places with the still one beside it; a block against the end finds none.
    const std::size_t n = count();
    for (std::size_t step = 1; step < n; ++step) {
        const std::size_t row = up ? step : n - 1 - step;
        const std::size_t other = up ? row - 1 : row + 1;
        if (moving[row] && !moving[other]) {
            std::swap(order[row], order[other]);
            moving[row] = false;
        }
    }
    reorder(order);
}

void TargetList::reorder(const std::vector<std::size_t>& order) {
    std::vector<std::size_t> newRow(order.size());
    bool changed = false;
    for (std::size_t row = 0; row < order.size(); ++row) {
        newRow[order[row]] = row;
        changed = changed || order[row] != row;
    }
    if (!changed) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<std::string> names;
    names.reserve(m_names.size());
    for (std::size_t old : order) {
        names.push_back(std::move(m_names[old]));
    }
    m_names = std::move(names);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        after.push_back(this->index(static_cast<int>(newRow[static_cast<std::size_t>(index.row())])));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TargetList::remove(std::vector<std::size_t> rows) {
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // From the bottom up, one contiguous run at a time.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] + 1 == rows[j]) {
            ++j;
        }
        const std::size_t first = rows[j];
        const std::size_t last = rows[i];
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last));
        for (std::size_t row = first; row <= last; ++row) {
            m_present.erase(m_names[row]);
        }
        m_names.erase(m_names.begin() + static_cast<std::ptrdiff_t>(first),
                      m_names.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        endRemoveRows();
        i = j + 1;
    }
}

bool TargetList::setName(std::size_t row, const std::string& name) {
    if (m_names[row] == name) {
        return true;
    }
    if (m_present.contains(name)) {
        return false;
    }
    m_present.erase(m_names[row]);
    m_names[row] = name;
    m_present.insert(name);
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed);
    return true;
}

void TargetList::clear() {
    if (m_names.empty()) {
        return;
    }
    beginResetModel();
    m_names.clear();
    m_present.clear();
    endResetModel();
}

}  // namespace ordano
