// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts of the preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Naming.h"
#include "selection/NumberList.h"

namespace {

// The list makes the texts of whole numbers as they are shown; they must be the texts the preview gives.
TEST(NumberListTest, ShowsThePreviewsTexts) {
    const struct {
        const char* start;
        const char* increment;
        std::size_t count;
    } cases[] = {
        {"0001", "0001", 12},
        {"0001", "-1", 3},
        {"10", "-3", 7},
        {"-0", "1", 3},
        {"0", "-0.4", 3},
        {"5", "0", 4},
        {"0.5", "1", 4},
        {"1", "2.5", 4},
        {"1E20", "1", 3},
        {"9007199254740990", "1", 5},
        {"-9007199254740990", "-1", 5},
        {"abc", "1", 2},
        {"7", "1", 1},
        {"7", "1", 0},
    };
    for (const auto& c : cases) {
        ordano::NumberList list;
        list.setPreview(c.start, c.increment, c.count);
        const std::vector<std::string> expected = SharedCode::PreviewNumbers(c.start, c.increment, c.count);
        EXPECT_EQ(list.texts(), expected) << c.start << " " << c.increment;
        ASSERT_EQ(list.rowCount(), static_cast<int>(expected.size()));
        for (int row = 0; row < list.rowCount(); ++row) {
            EXPECT_EQ(list.index(row).data().toString().toStdString(), expected[static_cast<std::size_t>(row)])
                << c.start << " " << c.increment << " row " << row;
        }
    }
}

// Only a change of the texts resets the list, so that a view keeps its selection otherwise.
TEST(NumberListTest, ResetsOnlyWhenItsTextsChange) {
    ordano::NumberList list;
    int resets = 0;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    list.setPreview("0001", "1", 5);
    list.setPreview("1", "1.2", 5);
    EXPECT_EQ(resets, 1);
    list.setPreview("0001", "2", 5);
    list.setPreview("0001", "2", 6);
    EXPECT_EQ(resets, 3);
    list.setPreview("0.5", "1", 2);
    list.setPreview("0.5", "1", 2);
    EXPECT_EQ(resets, 4);
    list.clear();
    list.clear();
    EXPECT_EQ(resets, 5);
    EXPECT_TRUE(list.empty());
}

}  // namespace
