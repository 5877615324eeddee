// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the files the next batch renames.
#include "selection/TargetList.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "selection/DragData.h"
#include "selection/NativeNames.h"

namespace ordano {

namespace {

// Ascending, without repeats or rows past the end.
std::vector<std::size_t> validRows(std::vector<std::size_t> rows, std::size_t count) {
    // Often given in order already, as every row is.
    if (!std::is_sorted(rows.begin(), rows.end())) {
        std::sort(rows.begin(), rows.end());
    }
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // The rows ascend by now, so everything from the first one not below count goes: with count 5,
    // {1, 3, 5, 9} becomes {1, 3}.
    rows.erase(std::lower_bound(rows.begin(), rows.end(), count), rows.end());
    return rows;
}

}  // namespace

int TargetList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant TargetList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    return DisplayName(name(static_cast<std::size_t>(index.row())));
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

// The rows travel as decimal numbers and mean something only while the list keeps its order and
// length. One number that does not parse or lies past the current end rejects the whole drag. The
// rest come back ascending and without repeats, as validRows leaves them.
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
    std::vector<std::string> all;
    all.reserve(count());
    for (std::size_t row = 0; row < count(); ++row) {
        all.emplace_back(name(row));
    }
    return all;
}

// For entries without the kOwnName bit. Tables are appended with rising first numbers, so the
// owner is the last one starting at or before the entry: with tables starting at 0, 100 and 250,
// entry 120 finds the one at 250, steps back to the one at 100, and is its name 20.
const TargetList::Storage::Table& TargetList::Storage::tableOf(std::uint32_t entry) const {
    if (tables.size() == 1) {
        return tables.front();
    }
    return *(std::upper_bound(tables.begin(), tables.end(), entry,
                              [](std::uint32_t e, const Table& t) { return e < t.first; }) -
             1);
}

// An entry is a number of one of two kinds: with the kOwnName bit set, the other bits index
// ownNames; without it, the number counts through the kept tables laid end to end.
std::string_view TargetList::Storage::nameOf(std::uint32_t entry) const {
    if ((entry & kOwnName) != 0) {
        return ownNames[entry & ~kOwnName];
    }
    const Table& table = tableOf(entry);
    return (*table.names)[entry - table.first];
}

// Tables are told apart by identity, not content, so inserting from the same listing again uses up
// no new numbers.
std::uint32_t TargetList::Storage::firstOf(const SharedNames& table) {
    for (const Table& kept : tables) {
        if (kept.names == table) {
            return kept.first;
        }
    }
    // Table numbers must stay below the kOwnName bit, or they would read as own names. Subtracting
    // instead of adding keeps the test from overflowing, and it throws before anything has
    // changed.
    if (table->size() > kOwnName - nextFirst) {
        throw std::length_error("too many names in the target list");
    }
    tables.push_back(Table{nextFirst, table});
    nextFirst += static_cast<std::uint32_t>(table->size());
    return tables.back().first;
}

std::uint32_t TargetList::Storage::own(std::string_view name) {
    ownNames.emplace_back(name);
    return static_cast<std::uint32_t>(ownNames.size() - 1) | kOwnName;
}

// The set is built from the entries when first needed and again when its room runs out.
// m_setFilled counts room promised, not names held: the full amount is added even if some names
// turn out to be duplicates, and erasing gives none back. Callers may add at most as many names as
// they asked for, and the reference holds until the next rebuild.
NameSet& TargetList::setWithRoom(std::size_t more) const {
    if (!setHasRoom(more)) {
        // Some room beyond what is asked, so that a run of small additions does not make it each time.
        const std::size_t needed = count() + more;
        // With 100 names and 20 more, needed is 120 and the extra is 120 / 4 + 16 = 46, so the set
        // is made for 166. The extra never exceeds 16384.
        m_setCapacity = needed + std::min<std::size_t>(needed / 4 + 16, 16384);
        m_set = std::make_unique<NameSet>(m_setCapacity);
        PrefetchingInserter inserting(*m_set);
        for (std::size_t row = 0; row < count(); ++row) {
            inserting.push(name(row));
        }
        inserting.finish();
        m_setFilled = count();
    }
    m_setFilled += more;
    return *m_set;
}

// Although const, this may build the set, so it must not run on two threads at once. An empty list
// is answered without building one.
bool TargetList::contains(std::string_view name) const {
    if (m_entries.empty()) {
        return false;
    }
    return setWithRoom(0).contains(name, NameSet::hashOf(name));
}

// Adds the offered names not yet in the list, in the order offered, and returns how many. The
// names themselves are not copied: each entry is the table's first number plus the name's index in
// that table.
std::size_t TargetList::insert(std::size_t row, const NameRows& source, const std::vector<std::size_t>* rows) {
    const std::size_t offered = rows != nullptr ? rows->size() : source.size();
    if (offered == 0) {
        return 0;
    }
    const std::size_t before = m_entries.size();
    const auto offeredRow = [&](std::size_t i) { return rows != nullptr ? (*rows)[i] : i; };
    const std::size_t tablesBefore = m_storage->tables.size();
    const std::uint32_t first = m_storage->firstOf(source.table);
    // Remembered so that a table kept just for this call can be dropped again if none of its names
    // is added.
    const bool isNew = m_storage->tables.size() > tablesBefore;
    std::vector<std::uint32_t> added;
    added.reserve(offered);
    if (before == 0 && source.table->distinct()) {
        // Nothing to compare with: the names of one directory differ already.
        for (std::size_t i = 0; i < offered; ++i) {
            added.push_back(first + source.rows[offeredRow(i)]);
        }
        // The set knows nothing of the names just taken; the next lookup rebuilds it from the
        // entries.
        forgetSet();
    } else {
        // Room for the whole offer at once, so that no rebuild can happen while the loop holds the
        // reference.
        NameSet& set = setWithRoom(offered);
        for (std::size_t i = 0; i < offered; ++i) {
            const std::string_view name = source[offeredRow(i)];
            // Fails for names in the list and for repeats within the offer, so the first one wins:
            // offering b, a, b to a list holding a adds one b.
            if (set.insert(name, NameSet::hashOf(name))) {
                added.push_back(first + source.rows[offeredRow(i)]);
            }
        }
    }
    if (added.empty()) {
        // No entry uses the new table's numbers, so they can be handed out again. A table kept
        // from before stays, as entries may refer to it.
        if (isNew) {
            m_storage->tables.pop_back();
            m_storage->nextFirst = first;
        }
        return 0;
    }
    row = std::min(row, before);
    const std::size_t inserted = added.size();
    beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row + inserted) - 1);
    if (before == 0) {
        m_entries = std::move(added);
    } else {
        m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(row), added.begin(), added.end());
    }
    endInsertRows();
    return inserted;
}

std::size_t TargetList::insert(std::size_t row, const std::vector<std::string>& names) {
    return insert(row, RowsOfNames(names));
}

// Gives the old row for each new row, the form reorder takes. The gap is counted in the list
// before the move: of five rows, moving {0, 3} to gap 2 gives {1, 0, 3, 2, 4}.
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
    // The scan runs away from the end moved towards, so a block moves as one. Of four rows, moving
    // {1, 2} up first swaps 1 with 0, then 2 with the still row now at 1, giving {1, 2, 0, 3}.
    for (std::size_t step = 1; step < n; ++step) {
        const std::size_t row = up ? step : n - 1 - step;
        const std::size_t other = up ? row - 1 : row + 1;
        if (moving[row] && !moving[other]) {
            std::swap(order[row], order[other]);
            // The still row has landed here, so the next moving row may trade with it.
            moving[row] = false;
        }
    }
    return order;
}

// order[new row] is the old row. Returns false, with nothing changed, unless order holds each row
// exactly once; an order that changes nothing succeeds without signals. The set needs no update,
// since the names stay the same.
bool TargetList::reorder(const std::vector<std::size_t>& order) {
    if (order.size() != m_entries.size()) {
        return false;
    }
    constexpr std::size_t kUnplaced = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> newRow(order.size(), kUnplaced);
    bool changed = false;
    for (std::size_t row = 0; row < order.size(); ++row) {
        // Equal length, no row out of range and none twice together prove a permutation. newRow
        // becomes its inverse: {2, 0, 1} gives {1, 2, 0}.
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
    std::vector<std::uint32_t> entries;
    entries.reserve(m_entries.size());
    for (std::size_t old : order) {
        entries.push_back(m_entries[old]);
    }
    m_entries = std::move(entries);
    // These indexes still carry the old rows; mapping them through newRow makes selections and the
    // current row follow their names.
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

// Removes the rows and returns what putBack needs to restore them: the valid rows, ascending, and
// their entries in the same order.
TargetList::Taken TargetList::take(std::vector<std::size_t> rows) {
    Taken taken;
    taken.rows = validRows(std::move(rows), count());
    if (taken.rows.empty()) {
        return taken;
    }
    // Keeps the names behind the entries alive, and their numbering readable, even after clear has
    // given the list a new storage.
    taken.storage = m_storage;
    if (taken.rows.size() == m_entries.size()) {
        beginResetModel();
        taken.entries = std::move(m_entries);
        m_entries = {};
        forgetSet();
        endResetModel();
        return taken;
    }
    taken.entries.reserve(taken.rows.size());
    for (std::size_t row : taken.rows) {
        taken.entries.push_back(m_entries[row]);
    }
    // Only a set that exists is kept in step; a missing one is later built from the entries that
    // remain.
    if (m_set) {
        for (std::uint32_t entry : taken.entries) {
            const std::string_view name = m_storage->nameOf(entry);
            m_set->erase(name, NameSet::hashOf(name));
        }
    }
    // From the bottom up, one contiguous run at a time.
    for (std::size_t end = taken.rows.size(); end > 0;) {
        // Rows {1, 2, 5} are removed as 5, then as 1 to 2, so the rows still to go keep their
        // numbers.
        std::size_t begin = end - 1;
        while (begin > 0 && taken.rows[begin - 1] + 1 == taken.rows[begin]) {
            --begin;
        }
        const auto first = static_cast<std::ptrdiff_t>(taken.rows[begin]);
        const auto last = static_cast<std::ptrdiff_t>(taken.rows[end - 1]) + 1;
        beginRemoveRows(QModelIndex(), static_cast<int>(first), static_cast<int>(last) - 1);
        m_entries.erase(m_entries.begin() + first, m_entries.begin() + last);
        endRemoveRows();
        end = begin;
    }
    return taken;
}

// Undoes a take. The list must be as take left it, or emptied in the same way, and hold none of
// the names, as they are not compared with it. Nothing happens if the last row would not fit: with
// three entries left and two taken, it must be below 5.
void TargetList::putBack(const Taken& taken) {
    if (taken.rows.empty() || taken.rows.back() >= m_entries.size() + taken.rows.size()) {
        return;
    }
    const auto* storage = static_cast<const Storage*>(taken.storage.get());
    const std::vector<std::uint32_t>* entries = &taken.entries;
    std::vector<std::uint32_t> moved;
    if (storage != m_storage.get()) {
        // Taken before the list was emptied: the entries are numbered as they were then.
        moved.reserve(taken.entries.size());
        for (std::uint32_t entry : taken.entries) {
            if ((entry & kOwnName) != 0) {
                moved.push_back(m_storage->own(storage->nameOf(entry)));
            } else {
                const Storage::Table& table = storage->tableOf(entry);
                // The position within the table stays, only its start differs: entry 307 of a
                // table that began at 300 becomes 7 if the table now begins at 0.
                moved.push_back(m_storage->firstOf(table.names) + (entry - table.first));
            }
        }
        entries = &moved;
    }
    if (setHasRoom(entries->size())) {
        m_setFilled += entries->size();
        for (std::uint32_t entry : *entries) {
            const std::string_view name = m_storage->nameOf(entry);
            m_set->insert(name, NameSet::hashOf(name));
        }
    } else {
        forgetSet();
    }
    // The rows ascend without repeats, so a last row of size - 1 means they are 0 to size - 1, and
    // one insertion restores them all.
    if (m_entries.empty() && taken.rows.back() + 1 == taken.rows.size()) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(taken.rows.size()) - 1);
        m_entries = *entries;
        endInsertRows();
        return;
    }
    // From the top down, so that each run lands on the rows it had.
    for (std::size_t begin = 0; begin < taken.rows.size();) {
        std::size_t end = begin + 1;
        while (end < taken.rows.size() && taken.rows[end - 1] + 1 == taken.rows[end]) {
            ++end;
        }
        const auto first = static_cast<std::ptrdiff_t>(taken.rows[begin]);
        beginInsertRows(QModelIndex(), static_cast<int>(first), static_cast<int>(taken.rows[end - 1]));
        m_entries.insert(m_entries.begin() + first, entries->begin() + static_cast<std::ptrdiff_t>(begin),
                         entries->begin() + static_cast<std::ptrdiff_t>(end));
        endInsertRows();
        begin = end;
    }
}

// The row must exist. Returns false if another row has the name already; setting the name it has
// succeeds without a signal.
bool TargetList::setName(std::size_t row, const std::string& name) {
    const std::string_view old = this->name(row);
    if (old == name) {
        return true;
    }
    if (contains(name)) {
        return false;
    }
    // Before the entry changes: a rebuild here reads the names from the entries, and the old one
    // must be among them to be erased next.
    NameSet& set = setWithRoom(1);
    set.erase(old, NameSet::hashOf(old));
    // The old name stays in the storage, so entries taken earlier can still be read.
    m_entries[row] = m_storage->own(name);
    set.insert(this->name(row), NameSet::hashOf(name));
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed);
    return true;
}

void TargetList::clear() {
    if (!m_entries.empty()) {
        beginResetModel();
        m_entries = {};
        forgetSet();
        endResetModel();
    }
    // A fresh storage rather than an emptied one, since a Taken may still share the old. This and
    // the signal come even when the list was empty already.
    m_storage = std::make_shared<Storage>();
    emit cleared();
}

// Fewer than two valid rows leave nothing to order among themselves, so every row is returned:
// with count 4, {2} gives {0, 1, 2, 3}, while {3, 1} gives {1, 3}.
std::vector<std::size_t> RowsToOrder(std::size_t count, std::vector<std::size_t> selected) {
    selected = validRows(std::move(selected), count);
    if (selected.size() > 1) {
        return selected;
    }
    std::vector<std::size_t> rows(count);
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    return rows;
}

// Reorders the given rows among their own places and leaves the others still, in the form reorder
// takes. The ranking holds positions in rows, not rows of the list: with count 5, rows {1, 3, 4}
// and ranking {2, 0, 1}, the result is {0, 4, 2, 1, 3}.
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
