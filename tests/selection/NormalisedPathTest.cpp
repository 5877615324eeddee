// SPDX-License-Identifier: GPL-3.0-or-later
// Paths made absolute and plain without a look at the file system.
#include <gtest/gtest.h>

#include "selection/NormalisedPath.h"

namespace {

TEST(NormalisedPathTest, NormalisesPathsLexically) {
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/", "/"},        {"/a/b/", "/a/b"}, {"//a//b", "/a/b"},   {"/a/./b/.", "/a/b"},
        {"/a/b/..", "/a"}, {"/a/../..", "/"}, {"/..", "/"},         {"c/d", "/base/c/d"},
        {"", "/base"},     {"../up", "/up"},  {"/a/\xff/..", "/a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ordano::NormalisedPath(c.path, "/base"), c.expected) << c.path;
    }
}

}  // namespace
