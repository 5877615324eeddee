// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "FailingFileLayer.h"
#include "TempDir.h"

using Names = std::vector<std::string>;

namespace {

struct Path {
    const char* name;
    bool refuseNoReplace;
    bool refuseLinks;
};
const Path kPaths[] = {
    {"renameat2", false, false},
    {"link and unlink", true, false},
    {"check and rename", true, true},
};

int move(FailingFileLayer& files, const TempDir& dir, const std::string& from, const std::string& to) {
    ordano::OpenDirectory open(files, dir.path());
    EXPECT_EQ(open.error(), 0);
    return files.moveWithoutReplacing(open.fd(), from, to);
}

}  // namespace

TEST(MoveWithoutReplacing, RenamesOnEveryPath) {
    for (const auto& path : kPaths) {
        TempDir dir;
        dir.touch("a");
        FailingFileLayer files;
        files.refuseNoReplace = path.refuseNoReplace;
        files.refuseLinks = path.refuseLinks;

        EXPECT_EQ(move(files, dir, "a", "b"), 0) << path.name;
        EXPECT_EQ(dir.names(), (Names{"b"})) << path.name;
        EXPECT_EQ(dir.contentOf("b"), "a") << path.name;
    }
}

TEST(MoveWithoutReplacing, NeverReplacesAnExistingNameOnAnyPath) {
    for (const auto& path : kPaths) {
        TempDir dir;
        dir.touch("a");
        dir.touch("b");
        FailingFileLayer files;
        files.refuseNoReplace = path.refuseNoReplace;
        files.refuseLinks = path.refuseLinks;

        EXPECT_EQ(move(files, dir, "a", "b"), EEXIST) << path.name;
        EXPECT_EQ(dir.contentOf("a"), "a") << path.name;
        EXPECT_EQ(dir.contentOf("b"), "b") << path.name;
    }
}

TEST(MoveWithoutReplacing, RenamesASymbolicLinkItself) {
    for (const auto& path : kPaths) {
        TempDir dir;
        dir.touch("target.txt");
        std::filesystem::create_symlink("target.txt", dir.file("link"));
        FailingFileLayer files;
        files.refuseNoReplace = path.refuseNoReplace;
        files.refuseLinks = path.refuseLinks;

        EXPECT_EQ(move(files, dir, "link", "renamed"), 0) << path.name;
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file("renamed"))) << path.name;
        EXPECT_EQ(std::filesystem::read_symlink(dir.file("renamed")), "target.txt") << path.name;
        EXPECT_EQ(dir.names(), (Names{"renamed", "target.txt"})) << path.name;
    }
}

TEST(ListDirectory, ReportsKindsThroughLinksAndKeepsNativeNames) {
    TempDir dir;
    dir.touch("file");
    dir.touch("\xff\xfe.bin");
    dir.mkdir("folder");
    std::filesystem::create_symlink("file", dir.file("link-to-file"));
    std::filesystem::create_symlink("folder", dir.file("link-to-folder"));
    std::filesystem::create_symlink("nowhere", dir.file("broken"));

    ordano::FileLayer files;
    std::vector<ordano::DirectoryEntry> entries;
    ASSERT_EQ(files.listDirectory(dir.path(), entries), 0);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });

    using Kind = ordano::EntryKind;
    const std::vector<std::pair<std::string, Kind>> expected = {
        {"broken", Kind::Other},
        {"file", Kind::File},
        {"folder", Kind::Directory},
        {"link-to-file", Kind::File},
        {"link-to-folder", Kind::Directory},
        {"\xff\xfe.bin", Kind::File},
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].first);
        EXPECT_EQ(entries[i].kind, expected[i].second) << expected[i].first;
    }
}

TEST(ListDirectory, FailsWithTheSystemsError) {
    TempDir dir;
    dir.touch("plain");
    ordano::FileLayer files;
    std::vector<ordano::DirectoryEntry> entries;
    EXPECT_EQ(files.listDirectory(dir.file("missing"), entries), ENOENT);
    EXPECT_EQ(files.listDirectory(dir.file("plain"), entries), ENOTDIR);
}
