// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the pre-checks' set of names and of its inserting ahead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NameSet.h"

namespace ordano {
namespace {

using namespace std::string_literals;

std::vector<std::string> Names(std::size_t count, const std::string& stem) {
    std::vector<std::string> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        names.push_back(stem + std::to_string(i) + ".jpg");
    }
    return names;
}

bool Insert(NameSet& set, const std::string& name) {
    return set.insert(name, NameSet::hashOf(name));
}
bool Erase(NameSet& set, const std::string& name) {
    return set.erase(name, NameSet::hashOf(name));
}
bool Contains(const NameSet& set, const std::string& name) {
    return set.contains(name, NameSet::hashOf(name));
}

TEST(NameSetTest, InsertEraseAndContainsAnswerAsASetDoes) {
    NameSet set(4);
    const std::string a = "a.jpg", b = "b.jpg", longName = "a name longer than eight bytes.jpg";
    EXPECT_TRUE(Insert(set, a));
    EXPECT_FALSE(Insert(set, a)) << "twice";
    EXPECT_TRUE(Insert(set, longName));
    EXPECT_TRUE(Contains(set, a));
    EXPECT_FALSE(Contains(set, b));
    EXPECT_FALSE(Erase(set, b)) << "never there";
    EXPECT_TRUE(Erase(set, a));
    EXPECT_FALSE(Erase(set, a)) << "gone already";
    EXPECT_FALSE(Contains(set, a));
    EXPECT_TRUE(Contains(set, longName));
    EXPECT_TRUE(Insert(set, a)) << "back after its removal";
    EXPECT_TRUE(Contains(set, a));
}

TEST(NameSetTest, NamesThatDifferOnlyInLengthOrLastByteAreTold) {
    NameSet set(8);
    const std::vector<std::string> names = {"", "a", "a\0"s, "abcdefgh", "abcdefghi", "abcdefgi", "Abcdefgh"};
    for (const std::string& name : names) {
        EXPECT_TRUE(Insert(set, name)) << name.size();
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(Contains(set, name)) << name.size();
    }
    EXPECT_FALSE(Contains(set, "abcdefg"));
}

// Every name erased leaves a mark on its probe: the names behind it must still be found, and a name inserted
// again takes a marked slot rather than a second one. A set holds at most the names it was sized for, over its
// whole life.
TEST(NameSetTest, RemovedNamesNeitherHideOthersNorTakeRoom) {
    const std::vector<std::string> kept = Names(32, "kept");
    const std::vector<std::string> passing = Names(480, "passing");
    NameSet set(kept.size() + passing.size());
    for (const std::string& name : kept) {
        ASSERT_TRUE(Insert(set, name));
    }
    for (std::size_t i = 0; i < passing.size(); ++i) {
        ASSERT_TRUE(Insert(set, passing[i])) << i;
        if (i >= 16) {
            ASSERT_TRUE(Erase(set, passing[i - 16])) << i;
        }
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(Contains(set, name)) << name;
    }
    for (std::size_t i = 0; i < passing.size(); ++i) {
        EXPECT_EQ(Contains(set, passing[i]), i >= passing.size() - 16) << i;
    }
    // Names coming and going again and again, far more often than the set has slots.
    for (int round = 0; round < 200; ++round) {
        for (const std::string& name : kept) {
            ASSERT_TRUE(Erase(set, name)) << round;
        }
        for (const std::string& name : kept) {
            ASSERT_TRUE(Insert(set, name)) << round;
        }
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(Contains(set, name)) << name;
    }
}

// Beyond a huge page the table is mapped without populating it: the names go in and come out all the same.
TEST(NameSetTest, ATableLargerThanAHugePageHoldsEveryName) {
    const std::vector<std::string> names = Names(300'000, "IMG_");
    NameSet set(names.size());
    PrefetchingInserter inserting(set);
    for (const std::string& name : names) {
        inserting.push(name);
    }
    inserting.finish();
    for (const std::string& name : names) {
        ASSERT_TRUE(Contains(set, name)) << name;
    }
    EXPECT_FALSE(Contains(set, "IMG_300000.jpg"));
    NameSet moved = std::move(set);
    EXPECT_TRUE(Contains(moved, names.front()));
    EXPECT_TRUE(Contains(moved, names.back()));
}

TEST(NameSetTest, PrefetchingInserterInsertsEveryNamePushedWhateverTheirCount) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, kAhead - 1, kAhead, kAhead + 1, 5 * kAhead + 3}) {
        const std::vector<std::string> names = Names(count, "n");
        NameSet set(count + 1);
        PrefetchingInserter inserting(set);
        for (const std::string& name : names) {
            inserting.push(name);
        }
        inserting.finish();
        for (const std::string& name : names) {
            EXPECT_TRUE(Contains(set, name)) << count << " names: " << name;
        }
    }
}

}  // namespace
}  // namespace ordano
