// SPDX-License-Identifier: GPL-3.0-or-later
// Names back to back in one buffer, their ends kept in fewer bits than the bytes they may add up to.
#include "core/NameTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Ends of one byte pass their range every 256 bytes, as those of four bytes do every 4 GiB.
using SmallEnds = ordano::NameTableOf<std::uint8_t>;

template <class Table>
void expectNames(const Table& table, const std::vector<std::string>& names) {
    ASSERT_EQ(table.size(), names.size());
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(table[i], names[i]) << "name " << i;
        bytes += names[i].size();
    }
    EXPECT_EQ(table.bytes(), bytes);
}

}  // namespace

TEST(NameTable, GivesBackEveryNameWhereverItsEndLies) {
    const struct {
        const char* what;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"short names passing the range many times", std::vector<std::size_t>(100, 7)},
        {"a name ending exactly at the range", {200, 56, 3}},
        {"empty names at the range", {256, 0, 0, 5}},
        {"a name longer than the range, passing it twice", {10, 600, 1, 255}},
        {"names of the full range each", {256, 256, 256}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmallEnds table;
        std::vector<std::string> names;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) {
            names.emplace_back(c.lengths[i], static_cast<char>('a' + i % 26));
            table.add(names.back());
        }
        expectNames(table, names);
        table.shrink();
        expectNames(table, names);
    }
}

TEST(NameTable, KeepsNativeBytesAsGiven) {
    const std::vector<std::string> names{"IMG_0001.jpg", "", std::string("a\0b", 3), "caf\xc3\xa9", "\xff\xfe"};
    ordano::NameTable table;
    table.reserve(names.size(), 32);
    for (const std::string& name : names) {
        table.add(name);
    }
    expectNames(table, names);
}
