// SPDX-License-Identifier: GPL-3.0-or-later
// The edits of the target list that the history takes back and makes again.
#include "ui/TargetEdits.h"

#include <algorithm>
#include <numeric>

namespace ordano {

namespace {

// Carries out, takes back and repeats changes of a target list, holding row numbers and the
// entries taken out. forward() serves the first run and the repeat alike, and backward() expects
// the list as forward() left it, so edits have to be undone in reverse order. Edits that take
// entries out keep the result of take() for putBack(); those that move rows hand reorder() a
// permutation, where order[i] is the old row that comes to row i.
std::vector<std::size_t> rowsFrom(std::size_t first, std::size_t count) {
    std::vector<std::size_t> rows(count);
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

bool isIdentity(const std::vector<std::size_t>& order) {
    for (std::size_t row = 0; row < order.size(); ++row) {
        if (order[row] != row) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool AddEntries::forward() {
    // A null source marks an edit already made: a redo puts back the entries that backward() took
    // out and offers no names again.
    if (m_source == nullptr) {
        m_list.putBack(m_taken);
        m_taken = {};
        return m_added > 0;
    }
    // The clamped gap is kept, since undo and rowsShown() count the added rows from it.
    m_gap = std::min(m_gap, m_list.count());
    m_added = m_list.insert(m_gap, *m_source, m_rows ? &*m_rows : nullptr);
    m_source = nullptr;
    m_rows.reset();
    m_owned = {};
    return m_added > 0;
}

void AddEntries::backward() {
    m_taken = m_list.take(rowsFrom(m_gap, m_added));
}

std::optional<std::vector<std::size_t>> AddEntries::rowsShown(bool undone) const {
    return undone ? std::vector<std::size_t>{} : rowsFrom(m_gap, m_added);
}

bool RemoveEntries::forward() {
    m_taken = m_list.take(std::move(m_rows));
    // m_rows was moved from; it is refilled with the rows take() reports, which undo, redo and
    // entryCount() then use.
    m_rows = m_taken.rows;
    return !m_rows.empty();
}

void RemoveEntries::backward() {
    m_list.putBack(m_taken);
    m_taken = {};
}

std::optional<std::vector<std::size_t>> RemoveEntries::rowsShown(bool undone) const {
    return undone ? m_rows : std::vector<std::size_t>{};
}

bool ReReadEntries::forward() {
    if (m_list.empty()) {
        return false;
    }
    m_taken = m_list.take(rowsFrom(0, m_list.count()));
    return true;
}

void ReReadEntries::backward() {
    m_list.putBack(m_taken);
    m_taken = {};
    // Asked only after the entries are back, as the answer goes by rows of the restored list. Rows
    // beyond the end of the answer count as gone.
    const std::vector<bool> present = m_present(m_list);
    std::vector<std::size_t> gone;
    for (std::size_t row = 0; row < m_list.count(); ++row) {
        if (row >= present.size() || !present[row]) {
            gone.push_back(row);
        }
    }
    m_leftOut = gone.size();
    if (!gone.empty()) {
        m_list.take(std::move(gone));
    }
}

MoveEntries::MoveEntries(TargetList& list, std::vector<std::size_t> rows, std::size_t gap)
    : TargetEdit(list), m_rows(std::move(rows)), m_gap(std::min(gap, list.count())) {
    // Sorting comes first: unique() and lower_bound() need it, and so do blockStart() and
    // backward().
    std::sort(m_rows.begin(), m_rows.end());
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
    m_rows.erase(std::lower_bound(m_rows.begin(), m_rows.end(), list.count()), m_rows.end());
}

// The gap counts rows of the old list, so the moved rows above it are subtracted: rows 1 and 3
// moved to gap 5 start at 5 - 2 = 3.
std::size_t MoveEntries::blockStart() const {
    return m_gap - static_cast<std::size_t>(std::lower_bound(m_rows.begin(), m_rows.end(), m_gap) - m_rows.begin());
}

bool MoveEntries::forward() {
    const std::vector<std::size_t> order = m_list.movedOrder(m_rows, m_gap);
    if (isIdentity(order)) {
        return false;
    }
    m_list.reorder(order);
    return true;
}

void MoveEntries::backward() {
    // The block goes back to the rows it came from; the others keep their order around it.
    const std::size_t start = blockStart();
    const std::size_t end = start + m_rows.size();
    // With six entries, rows 1 and 3 and gap 5, the block lies at 3 and 4, and the order becomes
    // 0, 3, 1, 4, 2, 5.
    std::vector<std::size_t> order(m_list.count());
    std::size_t moved = 0;
    std::size_t still = 0;
    for (std::size_t row = 0; row < order.size(); ++row) {
        if (moved < m_rows.size() && m_rows[moved] == row) {
            order[row] = start + moved++;
        } else {
            if (still == start) {
                still = end;
            }
            order[row] = still++;
        }
    }
    m_list.reorder(order);
}

std::optional<std::vector<std::size_t>> MoveEntries::rowsShown(bool undone) const {
    return undone ? m_rows : rowsFrom(blockStart(), m_rows.size());
}

ReorderEntries::ReorderEntries(TargetList& list, const std::vector<std::size_t>& order)
    : TargetEdit(list), m_count(list.count()) {
    if (order.size() != m_count) {
        return;
    }
    // Only a true permutation sets m_valid; a repeated or too large row leaves an edit whose
    // forward() returns false.
    std::vector<bool> seen(m_count);
    for (std::size_t row = 0; row < m_count; ++row) {
        if (order[row] >= m_count || seen[order[row]]) {
            m_rows.clear();
            m_from.clear();
            return;
        }
        seen[order[row]] = true;
        if (order[row] != row) {
            m_rows.push_back(static_cast<std::uint32_t>(row));
            m_from.push_back(static_cast<std::uint32_t>(order[row]));
        }
    }
    m_valid = true;
}

std::vector<std::size_t> OrderAmong(std::size_t count, const std::vector<std::size_t>& rows,
                                    const std::vector<std::size_t>& among) {
    if (among.size() != rows.size()) {
        return {};
    }
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<bool> taken(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] >= count || among[i] >= rows.size() || taken[among[i]] || (i > 0 && rows[i] <= rows[i - 1])) {
            return {};
        }
        taken[among[i]] = true;
        // With count 5, rows 1, 3, 4 and among 2, 0, 1 the order is 0, 4, 2, 1, 3.
        order[rows[i]] = rows[among[i]];
    }
    return order;
}

void ReorderEntries::apply(const std::vector<std::uint32_t>& to, const std::vector<std::uint32_t>& from) {
    std::vector<std::size_t> order(m_count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = 0; i < to.size(); ++i) {
        order[to[i]] = from[i];
    }
    m_list.reorder(order);
}

bool ReorderEntries::forward() {
    if (!m_valid || m_rows.empty() || m_list.count() != m_count) {
        return false;
    }
    apply(m_rows, m_from);
    return true;
}

void ReorderEntries::backward() {
    // Swapping the two lists gives the inverse permutation.
    apply(m_from, m_rows);
}

}  // namespace ordano
