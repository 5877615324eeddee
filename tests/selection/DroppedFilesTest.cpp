// SPDX-License-Identifier: GPL-3.0-or-later
// Dropped files and the command line's paths: what they open and add.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "selection/DroppedFiles.h"
#include "tests/support/TempDir.h"

using Names = std::vector<std::string>;
using ordano::DropPlan;

namespace {

// Follows a drop from its URI list to the plan for it. ParseUriList turns the text into local
// paths and a refused entry, which a table of texts checks without touching a disk. PlanDrop then
// weighs those paths against the directory shown and whether the target list is empty, and gives
// an action with a directory, names or a message. Its tests run on a real temporary directory
// built anew for each test. Paths from the command line go through the same PlanDrop and differ in
// the wording.
struct UriCase {
    const char* rule;
    std::string uriList;
    Names paths;
    std::string refused;
};

// GoogleTest finds this by the argument's namespace, so it must stay in the one that holds
// UriCase. Without it a failing row would be shown as raw bytes instead of its rule.
void PrintTo(const UriCase& c, std::ostream* out) {
    *out << c.rule;
}

class ParseUriList : public testing::TestWithParam<UriCase> {};

TEST_P(ParseUriList, GivesLocalPathsAsBytes) {
    const UriCase& c = GetParam();
    const ordano::DroppedUris drop = ordano::ParseUriList(c.uriList);
    EXPECT_EQ(drop.paths, c.paths);
    // Empty when no entry was refused, otherwise the first refused one: with an https and an sftp
    // line, the https line. The local paths are still given beside it; turning down the whole drop
    // is left to PlanDrop.
    EXPECT_EQ(drop.refused, c.refused);
}

// The query and fragment are cut before the escapes are decoded: in a%23b?x#y the part from ?
// goes, then %23 becomes #, which leaves a#b. In 100%25%zz%4 only %25 is a whole escape, so the
// result is 100%%zz%4.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParseUriList,
    testing::Values(
        UriCase{"lines in their order, CRLF", "file:///d/b.jpg\r\nfile:///d/a.jpg\r\n", {"/d/b.jpg", "/d/a.jpg"}, ""},
        UriCase{"LF alone and blank lines", "file:///d/a\n\n  file:///d/b  \n", {"/d/a", "/d/b"}, ""},
        UriCase{"comments are skipped", "# from a file manager\r\nfile:///d/a\r\n", {"/d/a"}, ""},
        UriCase{"percent-decoding gives bytes, not UTF-8", "file:///d/caf%E9%20%FF.jpg", {"/d/caf\xe9 \xff.jpg"}, ""},
        UriCase{"UTF-8 stays as its bytes", "file:///d/%C3%A9t%C3%A9", {"/d/\xc3\xa9t\xc3\xa9"}, ""},
        UriCase{"a malformed escape stays as typed", "file:///d/100%25%zz%4", {"/d/100%%zz%4"}, ""},
        UriCase{"localhost and the short form", "file://LocalHost/d/a\r\nFILE:/d/b\r\n", {"/d/a", "/d/b"}, ""},
        UriCase{"a query or fragment is not part of the name", "file:///d/a%23b?x#y", {"/d/a#b"}, ""},
        UriCase{"a directory's trailing slash and dots go", "file:///d/./e/../f/", {"/d/f"}, ""},
        UriCase{"another scheme is refused",
                "file:///d/a\r\nhttps://example.org/b.jpg\r\nsftp://h/c\r\n",
                {"/d/a"},
                "https://example.org/b.jpg"},
        UriCase{"another host is refused", "file://server/share/a.jpg", {}, "file://server/share/a.jpg"},
        UriCase{"a host that only starts with localhost is refused",
                "file://localhost.example.org/tmp/x\r\nfile://localhostx/tmp/y\r\n",
                {},
                "file://localhost.example.org/tmp/x"},
        UriCase{"a relative path is refused", "file:a.jpg", {}, "file:a.jpg"},
        UriCase{"a NUL byte is refused", "file:///d/a%00b", {}, "file:///d/a%00b"}),
    [](const testing::TestParamInfo<UriCase>& row) {
        // GoogleTest takes only letters, digits and underscores in a test's name, so "comments are
        // skipped" becomes comments_are_skipped. Two rules that differ only in punctuation would
        // get the same name, which it refuses.
        std::string name;
        for (char c : std::string(row.param.rule)) {
            // The cast is needed because isalnum is undefined for a negative value, which a plain
            // char above 7F can be.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The directory the file list shows, with two files, a subdirectory holding two more and one of its own, and
// an empty subdirectory.
struct DropFixture : testing::Test {
    DropFixture() {
        dir.touch("a.jpg");
        dir.touch("b.jpg");
        dir.mkdir("other");
        TempDir::touchAt(dir.file("other"), "x.jpg");
        TempDir::touchAt(dir.file("other"), "y.jpg");
        // create_directory makes no parents, so this has to come after other itself is made.
        std::filesystem::create_directory(other("deeper"));
        dir.mkdir("empty");
    }
    // Plans a drop with no refused entry, so the answer depends on the paths, the directory shown
    // and the state of the target list alone.
    DropPlan plan(const Names& paths, bool targetsEmpty = true) {
        ordano::DroppedUris drop;
        drop.paths = paths;
        return ordano::PlanDrop(files, drop, dir.path(), targetsEmpty);
    }
    // Only puts the path together; nothing is created by it.
    std::string other(const std::string& name) const { return dir.file("other") + "/" + name; }

    TempDir dir;
    ordano::FileLayer files;
};

TEST_F(DropFixture, FilesOfTheDirectoryShownAreAddedInTheOrderOfTheDrop) {
    // For files of the directory shown the state of the target list must make no difference, so
    // both are tried. The drop names b before a, which a sorted result would fail.
    for (bool targetsEmpty : {true, false}) {
        const DropPlan p = plan({dir.file("b.jpg"), dir.file("a.jpg")}, targetsEmpty);
        EXPECT_EQ(p.action, DropPlan::Action::Add);
        EXPECT_EQ(p.directory, dir.path());
        EXPECT_EQ(p.names, (Names{"b.jpg", "a.jpg"}));
    }
}

TEST_F(DropFixture, FilesOfAnotherDirectoryOpenItOnlyWhileTheTargetListIsEmpty) {
    const DropPlan open = plan({other("y.jpg"), other("x.jpg")}, true);
    EXPECT_EQ(open.action, DropPlan::Action::OpenAndAdd);
    EXPECT_EQ(open.directory, dir.file("other"));
    EXPECT_EQ(open.names, (Names{"y.jpg", "x.jpg"}));

    // The same directory as above, now with files in the target list: opening it would take the
    // file list away from the directory those files belong to.
    const DropPlan refused = plan({other("y.jpg")}, false);
    EXPECT_EQ(refused.action, DropPlan::Action::Refuse);
    EXPECT_EQ(refused.message, "The dropped files lie in\r" + dir.file("other") +
                                   "\rbut the target list holds files of the directory the file list shows,\r" +
                                   dir.path() + "\rRename or unselect those first, or drop files of that directory.");
    // A refusal carries no names, so a caller has nothing to add by mistake.
    EXPECT_TRUE(refused.names.empty());
}

TEST_F(DropFixture, WhatCannotJoinTheTargetListIsRefusedWithItsReason) {
    // The rows also fix which reason wins. Two directories with a file between them are refused
    // for the directories, not for the mixture; a single directory beside a file is refused by its
    // own path.
    const struct {
        const char* rule;
        Names paths;
        std::string message;
    } cases[] = {
        {"several directories",
         {dir.file("a.jpg"), other("x.jpg")},
         "The dropped files lie in more than one directory. The target list holds the files of one directory, the "
         "one the file list shows: drop the files of one directory at a time."},
        {"two directories side by side",
         {dir.file("other"), dir.file("a.jpg"), dir.file("empty")},
         "More than one directory was dropped. The file list shows one directory at a time: drop one directory, or "
         "files of one directory."},
        {"two directories, one within the other",
         {dir.file("other"), other("deeper")},
         "More than one directory was dropped. The file list shows one directory at a time: drop one directory, or "
         "files of one directory."},
        {"a directory among files",
         {dir.file("a.jpg"), dir.file("other")},
         dir.file("other") + "\ris not a file, and only files can be added. A directory dropped on its own opens it."},
        {"a file that is gone", {dir.file("a.jpg"), dir.file("gone.jpg")}, dir.file("gone.jpg") + "\rcannot be found."},
    };
    for (const auto& c : cases) {
        // The target list counts as empty here, so none of these refusals can come from the files
        // it holds.
        const DropPlan p = plan(c.paths);
        EXPECT_EQ(p.action, DropPlan::Action::Refuse) << c.rule;
        EXPECT_EQ(p.message, c.message) << c.rule;
        EXPECT_TRUE(p.names.empty()) << c.rule;
    }
}

TEST_F(DropFixture, FilesNamedOnTheCommandLineAreRefusedInItsWords) {
    ordano::DroppedUris named;
    named.paths = {other("y.jpg")};
    // The situation is the one refused above for a drop; the origin changes "dropped" to "named"
    // and the closing advice from "drop files" to "name files".
    EXPECT_EQ(ordano::PlanDrop(files, named, dir.path(), false, ordano::DropOrigin::CommandLine).message,
              "The named files lie in\r" + dir.file("other") +
                  "\rbut the target list holds files of the directory the file list shows,\r" + dir.path() +
                  "\rRename or unselect those first, or name files of that directory.");
}

TEST_F(DropFixture, ADirectoryAloneIsOpened) {
    // The target list is not empty here, which would refuse files of another directory but does
    // not stop a directory from being opened. The root is tried too, as its path is nothing but
    // the slash that is otherwise cut from a directory's end.
    for (const std::string& path : {dir.file("other"), std::string("/")}) {
        const DropPlan p = plan({path}, false);
        EXPECT_EQ(p.action, DropPlan::Action::Open) << path;
        EXPECT_EQ(p.directory, path);
    }
}

TEST_F(DropFixture, AnUnreadableDirectoryIsRefusedWithItsError) {
    // Here the parent directory is what is missing, so the plan gives the system's error and that
    // directory. A file gone from a directory that can be read gets a message with the file's path
    // instead.
    const DropPlan p = plan({dir.file("missing/a.jpg")});
    EXPECT_EQ(p.action, DropPlan::Action::Refuse);
    EXPECT_EQ(p.osError, ENOENT);
    EXPECT_EQ(p.directory, dir.file("missing"));
}

TEST_F(DropFixture, ANonLocalEntryRefusesTheWholeDrop) {
    const ordano::DroppedUris drop = ordano::ParseUriList("file://" + dir.file("a.jpg") + "\r\nhttp://h/b.jpg\r\n");
    const DropPlan p = ordano::PlanDrop(files, drop, dir.path(), true);
    EXPECT_EQ(p.action, DropPlan::Action::Refuse);
    EXPECT_EQ(p.message, "Only files on this computer can be added. This is not one of them:\rhttp://h/b.jpg");
    // A list of comments alone has neither paths nor a refused entry, and that is no error: there
    // is nothing to do and nothing to report.
    EXPECT_EQ(ordano::PlanDrop(files, ordano::ParseUriList("# nothing\r\n"), dir.path(), true).action,
              DropPlan::Action::Nothing);
}

TEST_F(DropFixture, ANameThatIsNotUtf8KeepsItsBytes) {
    const std::string name = "caf\xe9\xff.jpg";
    dir.touch(name);
    // The bytes E9 and FF arrive as escapes and must match the name on disk byte for byte. Any
    // conversion to valid UTF-8 on the way would look for a file that does not exist.
    const DropPlan p =
        ordano::PlanDrop(files, ordano::ParseUriList("file://" + dir.path() + "/caf%E9%FF.jpg"), dir.path(), true);
    EXPECT_EQ(p.action, DropPlan::Action::Add);
    EXPECT_EQ(p.names, (Names{name}));
}

}  // namespace
