// SPDX-License-Identifier: GPL-3.0-or-later
#include "TargetList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Names = std::vector<std::string>;

TEST(TargetList, SetNameKeepsItsIndexTrue) {
    ordano::TargetList list;
    list.append({"a", "b", "c"});
    std::vector<int> changedRows;
    QObject::connect(&list, &QAbstractItemModel::dataChanged, [&](const QModelIndex& first, const QModelIndex& last) {
        for (int row = first.row(); row <= last.row(); ++row) {
            changedRows.push_back(row);
        }
    });

    EXPECT_TRUE(list.setName(0, "x"));
    EXPECT_FALSE(list.contains("a"));
    EXPECT_TRUE(list.contains("x"));
    EXPECT_EQ(changedRows, (std::vector<int>{0}));

    EXPECT_FALSE(list.setName(1, "c")) << "another entry has the name";
    EXPECT_TRUE(list.setName(2, "c")) << "its own name";
    EXPECT_EQ(list.names(), (Names{"x", "b", "c"}));
    EXPECT_TRUE(list.contains("b"));

    list.remove({2});
    EXPECT_FALSE(list.contains("c"));
    EXPECT_EQ(list.append({"a", "b", "c", "x"}), 2u);
    EXPECT_EQ(list.names(), (Names{"x", "b", "a", "c"}));
}
