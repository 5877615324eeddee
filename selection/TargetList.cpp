// SPDX-License-Identifier: GPL-3.0-or-later
#include "TargetList.h"

#include <algorithm>
#include <functional>

#include "NativeNames.h"

namespace ordano {

int TargetList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant TargetList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    return DisplayName(m_names[static_cast<std::size_t>(index.row())]);
}

std::size_t TargetList::append(const std::vector<std::string>& names) {
    std::vector<std::string> added;
    for (const std::string& name : names) {
        if (m_present.insert(name).second) {
            added.push_back(name);
        }
    }
    if (added.empty()) {
        return 0;
    }
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
    m_names.insert(m_names.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    endInsertRows();
    return added.size();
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
