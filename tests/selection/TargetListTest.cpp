// SPDX-License-Identifier: GPL-3.0-or-later
// The target list: insertion, order, removal and look-ups.
#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "selection/TargetList.h"

using Names = std::vector<std::string>;

namespace {

// A listing as a directory gives it: distinct names, shown in the order given.
ordano::NameRows listing(const Names& names) {
    auto table = std::make_shared<ordano::NameTable>();
    ordano::NameRows rows;
    for (const std::string& name : names) {
        rows.rows.push_back(static_cast<std::uint32_t>(table->size()));
        table->add(name);
    }
    table->setDistinct();
    rows.table = std::move(table);
    return rows;
}

Names numbered(int count) {
    Names names;
    for (int i = 0; i < count; ++i) {
        names.push_back("f" + std::to_string(i));
    }
    return names;
}

TEST(TargetListTest, AppendsOnlyNamesNotYetPresentInTheGivenOrder) {
    ordano::TargetList list;
    const ordano::NameRows files = listing({"c", "a", "b", "d"});
    const std::vector<std::size_t> chosen{2, 0};
    EXPECT_EQ(list.append(files, &chosen), 2u);
    EXPECT_EQ(list.names(), (Names{"b", "c"}));
    EXPECT_EQ(list.append(files), 2u);
    EXPECT_EQ(list.names(), (Names{"b", "c", "a", "d"}));
    EXPECT_EQ(list.append(files), 0u);
    EXPECT_EQ(list.append(Names{"e", "a", "e"}), 1u);
    EXPECT_EQ(list.names(), (Names{"b", "c", "a", "d", "e"}));
    EXPECT_TRUE(list.contains("e"));
    EXPECT_FALSE(list.contains("f"));
}

// The names of a listing that a re-reading has replaced are still the same names.
TEST(TargetListTest, NamesFromAnotherReadingOfTheDirectoryAreDuplicates) {
    ordano::TargetList list;
    list.append(listing({"a", "b"}));
    EXPECT_EQ(list.append(listing({"b", "c", "a"})), 1u);
    EXPECT_EQ(list.names(), (Names{"a", "b", "c"}));
}

// Many names, so that the set's probes run into each other; after each change every name is checked.
TEST(TargetListTest, RemovingAndRenamingRowsKeepsTheSetExact) {
    ordano::TargetList list;
    const Names names = numbered(1000);
    list.append(listing(names));
    EXPECT_TRUE(list.contains(names[1]));
    std::vector<std::size_t> odd;
    for (std::size_t row = 1; row < names.size(); row += 2) {
        odd.push_back(row);
    }
    list.remove(odd);
    ASSERT_EQ(list.count(), 500u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(list.contains(names[i]), i % 2 == 0) << names[i];
    }
    for (std::size_t row = 0; row < 250; ++row) {
        list.setName(row, "renamed" + std::to_string(row));
    }
    for (std::size_t i = 0; i < names.size(); i += 2) {
        EXPECT_EQ(list.contains(names[i]), i >= 500) << names[i];
    }
    EXPECT_TRUE(list.contains("renamed0"));
    EXPECT_TRUE(list.contains("renamed249"));
    EXPECT_EQ(list.append(Names{"renamed7", names[0], names[998]}), 1u);
    EXPECT_EQ(list.name(list.count() - 1), names[0]);
    list.remove({0, list.count() - 1});
    EXPECT_FALSE(list.contains("renamed0"));
    EXPECT_FALSE(list.contains(names[0]));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.contains(names[998]));
}

// The set follows the names, not the rows: insertions before other rows and new orders leave it exact.
TEST(TargetListTest, LookUpsHoldAcrossInsertionsAndNewOrders) {
    ordano::TargetList list;
    const Names names = numbered(300);
    list.append(listing(Names(names.begin(), names.begin() + 200)));
    EXPECT_TRUE(list.contains(names[0]));
    EXPECT_EQ(list.insert(0, Names{names[250], names[5], names[251]}), 2u);
    std::vector<std::size_t> reversed(list.count());
    for (std::size_t row = 0; row < reversed.size(); ++row) {
        reversed[row] = reversed.size() - 1 - row;
    }
    ASSERT_TRUE(list.reorder(reversed));
    EXPECT_EQ(list.insert(10, listing(names)), 98u);
    ASSERT_EQ(list.count(), 300u);
    for (const std::string& name : names) {
        EXPECT_TRUE(list.contains(name)) << name;
    }
    EXPECT_EQ(list.name(0), names[199]);
    EXPECT_EQ(list.name(10), names[200]);
    EXPECT_FALSE(list.contains("f300"));
}

// The list shares the names of the listing it took them from, and keeps them when the listing goes.
TEST(TargetListTest, KeepsTheNamesItSharesAlive) {
    ordano::TargetList list;
    {
        ordano::NameRows files = listing(numbered(3));
        list.append(files);
    }
    EXPECT_EQ(list.names(), numbered(3));
}

// What is taken out keeps its names alive, through a clear of the list and the end of the listing they came
// from, and goes back to the rows it had.
TEST(TargetListTest, TakenEntriesGoBackWhereTheyWere) {
    ordano::TargetList list;
    { list.append(listing(numbered(6))); }
    ASSERT_TRUE(list.setName(5, "renamed"));
    ordano::TargetList::Taken some = list.take({5, 1, 4});
    EXPECT_EQ(some.rows, (std::vector<std::size_t>{1, 4, 5}));
    EXPECT_EQ(list.names(), (Names{"f0", "f2", "f3"}));
    EXPECT_FALSE(list.contains("f1"));
    list.putBack(some);
    EXPECT_EQ(list.names(), (Names{"f0", "f1", "f2", "f3", "f4", "renamed"}));
    EXPECT_TRUE(list.contains("f4"));

    ordano::TargetList::Taken all = list.take({0, 1, 2, 3, 4, 5});
    EXPECT_TRUE(list.empty());
    list.clear();
    list.append(Names{"x"});
    list.take({0});
    list.putBack(all);
    EXPECT_EQ(list.names(), (Names{"f0", "f1", "f2", "f3", "f4", "renamed"}));
    EXPECT_EQ(list.append(Names{"renamed", "f9"}), 1u);

    // Rows past the end and repeats count once, or not at all.
    EXPECT_EQ(list.take({7, 2, 2}).rows, (std::vector<std::size_t>{2}));
    EXPECT_TRUE(list.take({}).rows.empty());
}

TEST(TargetListTest, ReordersOnlyByAPermutationOfItsRows) {
    ordano::TargetList list;
    list.append(listing({"a", "b", "c"}));
    for (const std::vector<std::size_t>& notOne :
         {std::vector<std::size_t>{0, 1}, {0, 0, 1}, {0, 1, 3}, {2, 1, 0, 3}}) {
        list.reorder(notOne);
        EXPECT_EQ(list.names(), (Names{"a", "b", "c"}));
    }
    list.reorder({2, 0, 1});
    EXPECT_EQ(list.names(), (Names{"c", "a", "b"}));
    EXPECT_TRUE(list.contains("a"));
}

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

}  // namespace

TEST(TargetList, ReorderTakesOnlyAPermutationOfItsRows) {
    ordano::TargetList list;
    list.append(Names{"a", "b", "c", "d"});
    const struct {
        std::vector<std::size_t> order;
        bool taken;
        Names after;
    } cases[] = {
        {{3, 1, 0, 2}, true, {"d", "b", "a", "c"}},  {{0, 1, 2, 3}, true, {"d", "b", "a", "c"}},
        {{0, 1, 2}, false, {"d", "b", "a", "c"}},    {{0, 1, 2, 3, 3}, false, {"d", "b", "a", "c"}},
        {{0, 1, 1, 3}, false, {"d", "b", "a", "c"}}, {{0, 1, 2, 4}, false, {"d", "b", "a", "c"}},
        {{2, 1, 3, 0}, true, {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list.reorder(c.order), c.taken);
        EXPECT_EQ(list.names(), c.after);
        // The set of names follows the new rows.
        EXPECT_TRUE(list.contains("c"));
        EXPECT_FALSE(list.setName(0, "c"));
    }
}

TEST(TargetList, AnOrderAppliesToASelectionOfMoreThanOneElseToEveryRow) {
    using Rows = std::vector<std::size_t>;
    EXPECT_EQ(ordano::RowsToOrder(5, {4, 1, 3}), (Rows{1, 3, 4}));
    EXPECT_EQ(ordano::RowsToOrder(5, {2}), (Rows{0, 1, 2, 3, 4}));
    EXPECT_EQ(ordano::RowsToOrder(3, {}), (Rows{0, 1, 2}));
    EXPECT_EQ(ordano::RowsToOrder(3, {2, 7}), (Rows{0, 1, 2}));
    EXPECT_EQ(ordano::RowsToOrder(0, {}), Rows{});

    // Rows 1, 3 and 4 trade places among themselves: 1 gets old 4, 3 gets old 1, 4 gets old 3.
    EXPECT_EQ(ordano::OrderWithin(6, {1, 3, 4}, {2, 0, 1}), (Rows{0, 4, 2, 1, 3, 5}));
    EXPECT_EQ(ordano::OrderWithin(3, {0, 1, 2}, {2, 1, 0}), (Rows{2, 1, 0}));
    EXPECT_EQ(ordano::OrderWithin(3, {}, {}), (Rows{0, 1, 2}));
}
