// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <cstddef>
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

    std::size_t count() const { return m_names.size(); }
    bool empty() const { return m_names.empty(); }
    const std::string& name(std::size_t row) const { return m_names[row]; }
    const std::vector<std::string>& names() const { return m_names; }
    bool contains(const std::string& name) const { return m_present.contains(name); }

    // Appends the names not yet present, in the given order; returns how many were appended.
    std::size_t append(const std::vector<std::string>& names);
    // Removes the given rows (any order, no repeats).
    void remove(std::vector<std::size_t> rows);
    // Renames one entry; refused (false) when another entry has the name already.
    bool setName(std::size_t row, const std::string& name);
    void clear();

private:
    std::vector<std::string> m_names;
    std::unordered_set<std::string> m_present;
};

}  // namespace ordano
