// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "NameRows.h"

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

    std::size_t count() const { return m_names.size(); }
    bool empty() const { return m_names.empty(); }
    std::string_view name(std::size_t row) const { return m_names[row]; }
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
        std::vector<std::string_view> names;
        std::shared_ptr<const void> storage;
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
    struct Storage {
        std::vector<SharedNames> tables;
        std::deque<std::string> ownNames;
        std::vector<std::shared_ptr<const Storage>> adopted;  // of entries put back after a clear
    };

    static std::uint32_t hashOf(std::string_view name);
    // The slot holding name, or the empty slot where it would go; rows from m_names.size() on are in pending.
    std::size_t findSlot(std::string_view name, std::uint32_t hash,
                         const std::vector<std::string_view>* pending = nullptr) const;
    // Slots with room for count names, filled from the rows when they are out of date or too few.
    void prepareSlots(std::size_t count) const;
    void keep(const SharedNames& table);

    std::vector<std::string_view> m_names;  // into m_storage
    std::shared_ptr<Storage> m_storage = std::make_shared<Storage>();
    struct Slot {
        std::uint32_t row = 0;  // plus 1; 0 for an empty slot
        std::uint32_t hash = 0;
    };
    // A set of the names by open addressing, made when first needed after a change that it does not follow.
    mutable std::vector<Slot> m_slots;
    mutable bool m_slotsCurrent = false;
};

// The rows an order of the list applies to: the selected ones (any order, no repeats) if more than one is
// selected, else every row; ascending.
std::vector<std::size_t> RowsToOrder(std::size_t count, std::vector<std::size_t> selected);

// The order, for TargetList::reorder, of a list of count rows in which the given rows (ascending) change
// places among themselves and the others stay: rows[j] receives old row rows[ranking[j]].
std::vector<std::size_t> OrderWithin(std::size_t count, const std::vector<std::size_t>& rows,
                                     const std::vector<std::size_t>& ranking);

}  // namespace ordano
