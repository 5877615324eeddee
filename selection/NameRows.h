// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "NameTable.h"

namespace ordano {

// Names of a table in the order a list shows them: row r is table[rows[r]].
struct NameRows {
    SharedNames table;
    std::vector<std::uint32_t> rows;

    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    std::string_view operator[](std::size_t row) const { return (*table)[rows[row]]; }
};

}  // namespace ordano
