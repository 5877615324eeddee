// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace ordano {

// The ordered, duplicate-free list of the files the next batch renames, as native names.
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
    const std::string& name(std::size_t row) const { return m_names[row]; }
    const std::vector<std::string>& names() const { return m_names; }
    bool contains(const std::string& name) const { return m_present.contains(name); }

    // Inserts the names not yet present before the given row, in their order; returns how many were inserted.
    std::size_t insert(std::size_t row, const std::vector<std::string>& names);
    std::size_t append(const std::vector<std::string>& names) { return insert(count(), names); }
    // Moves the given rows, keeping their order, into the gap before row `gap` of the list as it is now
    // (count() for the end).
    void move(std::vector<std::size_t> rows, std::size_t gap);
    // Moves the given rows one row up or down; rows already at that end of the list stay where they are.
    void shift(std::vector<std::size_t> rows, bool up);
    // Removes the given rows (any order, no repeats).
    void remove(std::vector<std::size_t> rows);
    // Renames one entry; refused (false) when another entry has the name already.
    bool setName(std::size_t row, const std::string& name);
    void clear();

private:
    // Row i of the new order is old row order[i].
    void reorder(const std::vector<std::size_t>& order);

    std::vector<std::string> m_names;
    std::unordered_set<std::string> m_present;
};

}  // namespace ordano
