// SPDX-License-Identifier: GPL-3.0-or-later
// Names in the order a list shows them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/NameTable.h"

namespace ordano {

// Names of a table in the order a list shows them: row r is table[rows[r]].
struct NameRows {
    SharedNames table;
    std::vector<std::uint32_t> rows;

    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    std::string_view operator[](std::size_t row) const { return (*table)[rows[row]]; }
};

// The names in a table of their own, in the order given.
inline NameRows RowsOfNames(const std::vector<std::string>& names) {
    auto table = std::make_shared<NameTable>();
    NameRows rows;
    rows.rows.reserve(names.size());
    for (const std::string& name : names) {
        rows.rows.push_back(static_cast<std::uint32_t>(table->size()));
        table->add(name);
    }
    rows.table = std::move(table);
    return rows;
}

}  // namespace ordano
