// SPDX-License-Identifier: GPL-3.0-or-later
#include "TargetList.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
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
    return DraggableItemFlags(index);
}

QStringList TargetList::mimeTypes() const {
    return {kTargetRowsFormat};
}

QMimeData* TargetList::mimeData(const QModelIndexList& indexes) const {
    QList<QByteArray> rows;
    for (int row : DraggedRowsOf(*this, indexes)) {
        rows.append(QByteArray::number(row));
    }
    return rows.empty() ? nullptr : OwnedDragData(this, kTargetRowsFormat, '\n', rows);
}

std::optional<std::vector<std::size_t>> TargetList::draggedRows(const QMimeData* data) const {
    const auto parts = OwnedDragParts(data, kTargetRowsFormat, this, '\n');
    if (!parts) {
        return std::nullopt;
    }
    std::vector<std::size_t> rows;
    for (const QByteArray& part : *parts) {
        bool ok = false;
        const qulonglong row = part.toULongLong(&ok);
        if (!ok || row >= count()) {
            return std::nullopt;
        }
        rows.push_back(static_cast<std::size_t>(row));
    }
    return validRows(std::move(rows), count());
}

std::vector<std::string> TargetList::names() const {
    return std::vector<std::string>(m_names.begin(), m_names.end());
}

std::uint32_t TargetList::hashOf(std::string_view name) {
    const std::size_t hash = std::hash<std::string_view>{}(name);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

std::size_t TargetList::findSlot(std::string_view name, std::uint32_t hash,
                                 const std::vector<std::string_view>* pending) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.row == 0) {
            return i;
        }
        if (slot.hash == hash) {
            const std::size_t row = slot.row - 1;
            if ((row < m_names.size() ? m_names[row] : (*pending)[row - m_names.size()]) == name) {
                return i;
            }
        }
    }
}

bool TargetList::contains(std::string_view name) const {
    if (m_names.empty()) {
        return false;
    }
    prepareSlots(m_names.size());
    return m_slots[findSlot(name, hashOf(name))].row != 0;
}

void TargetList::prepareSlots(std::size_t count) const {
    if (m_slotsCurrent && m_slots.size() >= count * 2) {
        return;
    }
    std::size_t size = 16;
    while (size < count * 2) {
        size <<= 1;
    }
    m_slots.assign(size, Slot{});
    const std::size_t mask = size - 1;
    for (std::size_t row = 0; row < m_names.size(); ++row) {
        const std::uint32_t hash = hashOf(m_names[row]);
        std::size_t i = hash & mask;
        while (m_slots[i].row != 0) {
            i = (i + 1) & mask;
        }
        m_slots[i] = Slot{static_cast<std::uint32_t>(row + 1), hash};
    }
    m_slotsCurrent = true;
}

void TargetList::keep(const SharedNames& table) {
    auto& tables = m_storage->tables;
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) {
        tables.push_back(table);
    }
}

std::size_t TargetList::insert(std::size_t row, const NameRows& source, const std::vector<std::size_t>* rows) {
    const std::size_t offered = rows != nullptr ? rows->size() : source.size();
    if (offered == 0) {
        return 0;
    }
    const std::size_t before = m_names.size();
    std::vector<std::string_view> added;
    added.reserve(offered);
    if (before == 0 && source.table->distinct()) {
        // Nothing to compare with: the names of one directory differ already.
        for (std::size_t i = 0; i < offered; ++i) {
            added.push_back(source[rows != nullptr ? (*rows)[i] : i]);
        }
        m_slotsCurrent = false;
    } else {
        prepareSlots(before + offered);
        for (std::size_t i = 0; i < offered; ++i) {
            const std::string_view name = source[rows != nullptr ? (*rows)[i] : i];
            const std::uint32_t hash = hashOf(name);
            Slot& slot = m_slots[findSlot(name, hash, &added)];
            if (slot.row == 0) {
                added.push_back(name);
                slot = Slot{static_cast<std::uint32_t>(before + added.size()), hash};
            }
        }
    }
    if (added.empty()) {
        return 0;
    }
    keep(source.table);
    row = std::min(row, before);
    if (row < before) {
        // The rows after the gap move down: the set is made again when next needed.
        m_slotsCurrent = false;
    }
    beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row + added.size()) - 1);
    m_names.insert(m_names.begin() + static_cast<std::ptrdiff_t>(row), added.begin(), added.end());
    endInsertRows();
    return added.size();
}

std::size_t TargetList::insert(std::size_t row, const std::vector<std::string>& names) {
    return insert(row, RowsOfNames(names));
}

std::vector<std::size_t> TargetList::movedOrder(std::vector<std::size_t> rows, std::size_t gap) const {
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
    return order;
}

std::vector<std::size_t> TargetList::shiftedOrder(std::vector<std::size_t> rows, bool up) const {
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
    return order;
}

bool TargetList::reorder(const std::vector<std::size_t>& order) {
    if (order.size() != m_names.size()) {
        return false;
    }
    constexpr std::size_t kUnplaced = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> newRow(order.size(), kUnplaced);
    bool changed = false;
    for (std::size_t row = 0; row < order.size(); ++row) {
        if (order[row] >= order.size() || newRow[order[row]] != kUnplaced) {
            return false;
        }
        newRow[order[row]] = row;
        changed = changed || order[row] != row;
    }
    if (!changed) {
        return true;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<std::string_view> names;
    names.reserve(m_names.size());
    for (std::size_t old : order) {
        names.push_back(m_names[old]);
    }
    m_names = std::move(names);
    m_slotsCurrent = false;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        after.push_back(this->index(static_cast<int>(newRow[static_cast<std::size_t>(index.row())])));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

TargetList::Taken TargetList::take(std::vector<std::size_t> rows) {
    Taken taken;
    taken.rows = validRows(std::move(rows), count());
    if (taken.rows.empty()) {
        return taken;
    }
    taken.storage = m_storage;
    taken.names.reserve(taken.rows.size());
    for (std::size_t row : taken.rows) {
        taken.names.push_back(m_names[row]);
    }
    m_slotsCurrent = false;
    if (taken.rows.size() == m_names.size()) {
        beginResetModel();
        m_names = {};
        m_slots = {};
        endResetModel();
        return taken;
    }
    // From the bottom up, one contiguous run at a time.
    for (std::size_t end = taken.rows.size(); end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && taken.rows[begin - 1] + 1 == taken.rows[begin]) {
            --begin;
        }
        const auto first = static_cast<std::ptrdiff_t>(taken.rows[begin]);
        const auto last = static_cast<std::ptrdiff_t>(taken.rows[end - 1]) + 1;
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last) - 1);
        m_names.erase(m_names.begin() + first, m_names.begin() + last);
        endRemoveRows();
        end = begin;
    }
    return taken;
}

void TargetList::putBack(const Taken& taken) {
    if (taken.rows.empty() || taken.rows.back() >= m_names.size() + taken.rows.size()) {
        return;
    }
    auto storage = std::static_pointer_cast<const Storage>(taken.storage);
    auto& adopted = m_storage->adopted;
    if (storage != m_storage && std::find(adopted.begin(), adopted.end(), storage) == adopted.end()) {
        adopted.push_back(std::move(storage));
    }
    m_slotsCurrent = false;
    // From the top down, so that each run lands on the rows it had.
    for (std::size_t begin = 0; begin < taken.rows.size();) {
        std::size_t end = begin + 1;
        while (end < taken.rows.size() && taken.rows[end - 1] + 1 == taken.rows[end]) {
            ++end;
        }
        const auto first = static_cast<std::ptrdiff_t>(taken.rows[begin]);
        beginInsertRows(QModelIndex(), static_cast<int>(first), static_cast<int>(taken.rows[end - 1]));
        m_names.insert(m_names.begin() + first, taken.names.begin() + static_cast<std::ptrdiff_t>(begin),
                       taken.names.begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        begin = end;
    }
}

bool TargetList::setName(std::size_t row, const std::string& name) {
    if (m_names[row] == name) {
        return true;
    }
    if (contains(name)) {
        return false;
    }
    m_names[row] = m_storage->ownNames.emplace_back(name);
    m_slotsCurrent = false;
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed);
    return true;
}

void TargetList::clear() {
    if (!m_names.empty()) {
        beginResetModel();
        m_names = {};
        m_slots = {};
        m_slotsCurrent = false;
        endResetModel();
    }
    m_storage = std::make_shared<Storage>();
    emit cleared();
}

std::vector<std::size_t> RowsToOrder(std::size_t count, std::vector<std::size_t> selected) {
    selected = validRows(std::move(selected), count);
    if (selected.size() > 1) {
        return selected;
    }
    std::vector<std::size_t> rows(count);
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    return rows;
}

std::vector<std::size_t> OrderWithin(std::size_t count, const std::vector<std::size_t>& rows,
                                     const std::vector<std::size_t>& ranking) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t j = 0; j < rows.size() && j < ranking.size(); ++j) {
        order[rows[j]] = rows[ranking[j]];
    }
    return order;
}

}  // namespace ordano
