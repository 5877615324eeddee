// SPDX-License-Identifier: GPL-3.0-or-later
// The list of the files the next batch renames.
#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/NameSet.h"
#include "selection/NameRows.h"

namespace ordano {

// The ordered, duplicate-free list of the files the next batch renames, as native names. It shares the names
// of the lists it takes them from rather than copying them.
class TargetList : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Dragging carries row numbers that only this list takes back; it never copies or removes an entry.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    // The rows, ascending, that a drag from this list carries; nullopt for any other data.
    std::optional<std::vector<std::size_t>> draggedRows(const QMimeData* data) const;

    std::size_t count() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    std::string_view name(std::size_t row) const { return m_storage->nameOf(m_entries[row]); }
    std::vector<std::string> names() const;
    bool contains(std::string_view name) const;

    // Inserts the names of the given rows of source (of all of them when rows is null) that are not yet present
    // before the given row, in their order (rows without repeats); returns how many were inserted.
    std::size_t insert(std::size_t row, const NameRows& source, const std::vector<std::size_t>* rows = nullptr);
    std::size_t insert(std::size_t row, const std::vector<std::string>& names);
    std::size_t append(const NameRows& source, const std::vector<std::size_t>* rows = nullptr) {
        return insert(count(), source, rows);
    }
    std::size_t append(const std::vector<std::string>& names) { return insert(count(), names); }
    // Moves the given rows, keeping their order, into the gap before row `gap` of the list as it is now
    // (count() for the end).
    void move(std::vector<std::size_t> rows, std::size_t gap) { reorder(movedOrder(std::move(rows), gap)); }
    // Moves the given rows one row up or down; rows already at that end of the list stay where they are.
    void shift(std::vector<std::size_t> rows, bool up) { reorder(shiftedOrder(std::move(rows), up)); }
    // The orders that move() and shift() give, for reorder().
    std::vector<std::size_t> movedOrder(std::vector<std::size_t> rows, std::size_t gap) const;
    std::vector<std::size_t> shiftedOrder(std::vector<std::size_t> rows, bool up) const;
    // Puts the list in a new order, in one change: row i of it is old row order[i]. Refused (false, nothing
    // changed) unless order holds each row of the list once.
    bool reorder(const std::vector<std::size_t>& order);

    // Entries taken out of the list, with what keeps their names alive, to be put back where they were.
    struct Taken {
        std::vector<std::size_t> rows;  // ascending, as they were
        std::vector<std::uint32_t> entries;
        std::shared_ptr<const void> storage;  // what the entries name
    };
    // Removes the given rows (any order, no repeats) and returns them.
    Taken take(std::vector<std::size_t> rows);
    void remove(std::vector<std::size_t> rows) { take(std::move(rows)); }
    // Puts taken entries back at their rows, which the list must have room for; none of their names may be in
    // the list.
    void putBack(const Taken& taken);
    // Renames one entry; refused (false) when another entry has the name already.
    bool setName(std::size_t row, const std::string& name);
    // Empties the list and lets go of its names; always emits cleared().
    void clear();

signals:
    void cleared();

private:
    // An entry is a number: a row of one of the tables, counted on from where that table starts, or, with
    // kOwnName set, one of the names of the list's own.
    static constexpr std::uint32_t kOwnName = std::uint32_t{1} << 31;
    struct Storage {
        struct Table {
            std::uint32_t first;
            SharedNames names;
        };
        std::vector<Table> tables;  // by first, ascending
        std::uint32_t nextFirst = 0;
        std::deque<std::string> ownNames;

        // The table a row of one of the tables belongs to.
        const Table& tableOf(std::uint32_t entry) const;
        std::string_view nameOf(std::uint32_t entry) const;
        // Where the table's rows start, making room for it when it is new.
        std::uint32_t firstOf(const SharedNames& table);
        std::uint32_t own(std::string_view name);
    };

    // Sure to hold every name of the list, with room for more names; else false.
    bool setHasRoom(std::size_t more) const { return m_set && m_setFilled + more <= m_setCapacity; }
    // A set of the names with room for more, made again from the entries when it lacks the room.
    NameSet& setWithRoom(std::size_t more) const;
    void forgetSet() const { m_set.reset(); }

    std::vector<std::uint32_t> m_entries;
    std::shared_ptr<Storage> m_storage = std::make_shared<Storage>();
    // Made when a look-up first needs it; it points into the names, so it holds across changes of order.
    mutable std::unique_ptr<NameSet> m_set;
    mutable std::size_t m_setCapacity = 0;
    mutable std::size_t m_setFilled = 0;  // names inserted, some perhaps erased since
};

// The rows an order of the list applies to: the selected ones (any order, no repeats) if more than one is
// selected, else every row; ascending.
std::vector<std::size_t> RowsToOrder(std::size_t count, std::vector<std::size_t> selected);

// The order, for TargetList::reorder, of a list of count rows in which the given rows (ascending) change
// places among themselves and the others stay: rows[j] receives old row rows[ranking[j]].
std::vector<std::size_t> OrderWithin(std::size_t count, const std::vector<std::size_t>& rows,
                                     const std::vector<std::size_t>& ranking);

}  // namespace ordano
