// SPDX-License-Identifier: GPL-3.0-or-later
// A directory's reading and its sorted files and subdirectories.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <new>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "selection/NativeNames.h"
#include "selection/NaturalOrder.h"
#include "selection/SourceListing.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/FewerProcessors.h"
#include "tests/support/OpenDescriptors.h"
#include "tests/support/TempDir.h"

using Names = std::vector<std::string>;
using namespace Qt::StringLiterals;

namespace {

// Copies the names out in row order, so that a whole listing can be compared with one list of
// expected names.
Names namesOf(const ordano::NameRows& files) {
    Names names;
    for (std::size_t row = 0; row < files.size(); ++row) {
        names.emplace_back(files[row]);
    }
    return names;
}

// Rows that already hold a name, so that a failing read has something to clear; with an empty list
// to begin with, the check for emptiness would prove nothing.
ordano::NameRows stale() {
    auto table = std::make_shared<ordano::NameTable>();
    table->add("stale");
    return ordano::NaturalRows(table, nullptr);
}

// Files, links to files, a directory, a link to a directory, a broken link, a dot-file and a dot-directory.
struct MixedDirectory {
    // The links dead.txt and dirlink.txt end in .txt on purpose: they match the pattern *.txt, so
    // only a look at what they lead to can keep them out of the files. The link targets are
    // relative and resolve from the directory that holds the links.
    MixedDirectory() {
        for (const char* name : {"b10.txt", "b2.txt", "A1.txt", "notes.md", ".hidden.txt"}) {
            dir.touch(name);
        }
        dir.mkdir("sub");
        dir.mkdir("Alpha");
        dir.mkdir(".git");
        std::filesystem::create_symlink("b2.txt", dir.file("link.txt"));
        std::filesystem::create_symlink("missing.txt", dir.file("dead.txt"));
        std::filesystem::create_directory_symlink("sub", dir.file("dirlink.txt"));
    }
    TempDir dir;
    FailingFileLayer files;
};

// Each also where the directory read gives no entry's type.
TEST(SourceListingTest, ListsMatchingFilesAndLinksToFilesInNaturalOrder) {
    for (const bool unknownTypes : {false, true}) {
        MixedDirectory m;
        m.files.unknownTypes = unknownTypes;
        ordano::NameRows out;
        ASSERT_EQ(ordano::ReadSourceFiles(m.files, m.dir.path(), ordano::FilePattern(u"*.txt"_s), out), 0);
        // Case does not count, so A1 stands before b2, and digits compare as numbers, so b2 stands
        // before b10. Of the other names, notes.md fails the pattern, .hidden.txt is left out as a
        // dot-file, dead.txt leads nowhere and dirlink.txt leads to a directory.
        EXPECT_EQ(namesOf(out), (Names{"A1.txt", "b2.txt", "b10.txt", "link.txt"})) << unknownTypes;
    }
}

// Memory running out while the directory is read leaves no descriptor open behind it.
TEST(SourceListingTest, AReadThatThrowsClosesTheDirectory) {
    MixedDirectory m;
    m.files.unknownTypes = true;
    // With no types given, the read has to ask for them through StatAt, so the exception strikes
    // while the directory is open.
    m.files.before(FailingFileLayer::Call::StatAt, 1, [] { throw std::bad_alloc(); });
    // Counted once the directory and its entries are made, so that any difference comes from the
    // read alone.
    const long before = OpenDescriptors();
    ordano::DirectoryContents out;
    EXPECT_THROW(static_cast<void>(ordano::ReadDirectoryContents(m.files, m.dir.path(), out)), std::bad_alloc);
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(SourceListingTest, ListsSubdirectoriesAndLinksToThemWithoutDotDirectories) {
    for (const bool unknownTypes : {false, true}) {
        MixedDirectory m;
        m.files.unknownTypes = unknownTypes;
        ordano::NameRows out;
        ASSERT_EQ(ordano::ReadSubdirectories(m.files, m.dir.path(), out), 0);
        EXPECT_EQ(namesOf(out), (Names{"Alpha", "dirlink.txt", "sub"})) << unknownTypes;
    }
}

// A batch in the directory checks its names against this listing: it holds every entry, whatever its kind.
TEST(SourceListingTest, TheListingHoldsEveryEntryOfTheDirectory) {
    for (const bool unknownTypes : {false, true}) {
        MixedDirectory m;
        // A pipe is neither a file nor a directory, so it would be missing from a listing put
        // together from those two kinds alone.
        ASSERT_EQ(::mkfifo(m.dir.file("pipe").c_str(), 0644), 0);
        m.files.unknownTypes = unknownTypes;
        ordano::DirectoryContents contents;
        ASSERT_EQ(ordano::ReadDirectoryContents(m.files, m.dir.path(), contents), 0);

        const auto listing = contents.listing();
        Names listed;
        for (const ordano::SharedNames& table : listing->tables) {
            for (std::size_t i = 0; i < table->size(); ++i) {
                listed.emplace_back((*table)[i]);
            }
        }
        // The names are gathered table by table, so they need one common order before they can be
        // compared with the directory's.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, m.dir.names()) << unknownTypes;
        // The size is reported separately from the tables, so it is checked against the number of
        // names met in them.
        EXPECT_EQ(listing->size(), listed.size()) << unknownTypes;
    }
}

TEST(SourceListingTest, KeepsTheExactBytesOfANameThatIsNotUtf8) {
    TempDir dir;
    // The byte e9 followed by a dot is not valid UTF-8, so this name cannot be decoded and encoded
    // again without loss. The pattern's "?" has to match it as one character, just as it matches
    // the "e" of cafe.txt, while the listing has to return the byte itself.
    const std::string latin1 = "caf\xe9.txt";
    dir.touch(latin1);
    dir.touch("cafe.txt");
    ordano::FileLayer files;
    ordano::NameRows out;
    ASSERT_EQ(ordano::ReadSourceFiles(files, dir.path(), ordano::FilePattern(u"caf?.txt"_s), out), 0);
    EXPECT_EQ(namesOf(out), (Names{"cafe.txt", latin1}));
}

TEST(SourceListingTest, NamesThatDisplayAlikeKeepABytewiseOrder) {
    TempDir dir;
    // Neither fe nor ff can occur in UTF-8, so both names display the same and only their bytes,
    // fe before ff, can decide the order.
    dir.touch("x\xfe");
    dir.touch("x\xff");
    ordano::FileLayer files;
    for (int round = 0; round < 2; ++round) {
        ordano::NameRows out;
        ASSERT_EQ(ordano::ReadSourceFiles(files, dir.path(), ordano::FilePattern(u"*"_s), out), 0);
        EXPECT_EQ(namesOf(out), (Names{"x\xfe", "x\xff"}));
    }
}

// The target list orders its names as the file list shows them.
TEST(SourceListingTest, NaturalOrderOfNamesIsTheFileListsOrder) {
    const std::vector<std::string_view> names{"IMG_10.jpg", "img_9.jpg", "x\xff", "B.png", "a01", "a1", "x\xfe"};
    // The result holds positions in the input, first place first: 4 is a01, 5 is a1, 3 is B.png, 1
    // is img_9.jpg, 0 is IMG_10.jpg, and 6 and 2 are the two names told apart by their last byte.
    EXPECT_EQ(ordano::NaturalOrderOf(names), (std::vector<std::size_t>{4, 5, 3, 1, 0, 6, 2}));
    EXPECT_EQ(ordano::NaturalOrderOf({}), std::vector<std::size_t>{});
}

// A table this large is sorted in ranges side by side and merged: each name that matches comes once, and
// each row stands before the next as the natural order of their display names, then their bytes, says.
TEST(SourceListingTest, ALargeTableSortsAsEachPairOfItsNamesDoes) {
    constexpr std::size_t kCount = 70000;
    // Numbers of several widths; names that differ in case, only in bytes that are no UTF-8, or start with ".";
    // names whose numbers come only after the sixteenth byte of their keys.
    const char* const stems[] = {"IMG_",
                                 "img_",
                                 "Img ",
                                 "caf\xe9",
                                 "x\xff",
                                 "x\xfe",
                                 ".hidden",
                                 "a",
                                 "A",
                                 "r\xc3\xa9sum\xc3\xa9",
                                 "holiday in lisbon ",
                                 "Holiday in Lisbon ",
                                 "r\xc3\xa9sum\xc3\xa9 of the year "};
    const char* const ends[] = {".jpg", ".JPG", ".png", "", ".jpg.bak"};
    // The fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::set<std::string> distinct;
    auto table = std::make_shared<ordano::NameTable>();
    while (table->size() < kCount) {
        const std::string number = std::to_string(random() % 20000);
        const std::string name = stems[random() % std::size(stems)] + std::string(random() % 3, '0') + number +
                                 ends[random() % std::size(ends)];
        // A name drawn again is skipped, since the table is declared distinct below. The set also
        // serves later as the expected content, already in byte order.
        if (distinct.insert(name).second) {
            table->add(name);
        }
    }
    table->setDistinct();
    // Strict on purpose: a name is not in order before itself, so two equal neighbours count as a
    // failure too.
    const auto inOrder = [](const std::string& first, const std::string& second) {
        const int order = ordano::NaturalCompare(ordano::DisplayName(first), ordano::DisplayName(second));
        return order != 0 ? order < 0 : first < second;
    };
    const ordano::FilePattern jpg(u"*.jpg"_s);
    for (const std::size_t processors : kProcessorCounts) {
        SCOPED_TRACE(std::to_string(processors) + " processors");
        const FewerProcessors fewer(processors);
        // A null pattern stands for every name. The cast is needed because the elements of a
        // braced list in a range-for must share one type.
        for (const ordano::FilePattern* pattern : {static_cast<const ordano::FilePattern*>(nullptr), &jpg}) {
            const Names rows = namesOf(ordano::NaturalRows(table, pattern));

            Names expected;
            std::copy_if(distinct.begin(), distinct.end(), std::back_inserter(expected), [&](const std::string& name) {
                return pattern == nullptr || pattern->matches(ordano::DisplayName(name));
            });
            // Content is checked apart from order: sorted by bytes, the rows must equal the names
            // filtered from the set, which shows that none is lost, repeated or added by the
            // merge.
            Names listed = rows;
            std::sort(listed.begin(), listed.end());
            ASSERT_EQ(listed, expected) << (pattern != nullptr ? "*.jpg" : "every name");
            std::size_t outOfOrder = 0;
            // Comparing neighbours is enough, as the order is transitive. The loop stops after
            // three failures to keep a broken sort from flooding the output with up to 70000
            // messages.
            for (std::size_t row = 1; row < rows.size() && outOfOrder < 3; ++row) {
                if (!inOrder(rows[row - 1], rows[row])) {
                    ADD_FAILURE() << "row " << row << ": " << rows[row - 1] << " before " << rows[row];
                    ++outOfOrder;
                }
            }
        }
    }
}

// A directory this large is sorted a part at a time while it is read, the parts merged at its end: the
// order is the one the whole table sorts into, whatever the pattern and however many threads, and each type
// is resolved once.
TEST(SourceListingTest, ADirectorySortedWhileReadListsAsItsWholeTableSorts) {
    constexpr std::size_t kFiles = 70000;
    const char* const stems[] = {"IMG_", "img_", "caf\xe9", "x\xff", ".hidden", "A", "r\xc3\xa9sum\xc3\xa9"};
    const char* const ends[] = {".jpg", ".JPG", "", ".txt"};
    std::mt19937 random(11);
    TempDir dir;
    std::set<std::string> made;
    while (made.size() < kFiles) {
        const std::string name = stems[random() % std::size(stems)] + std::string(random() % 2, '0') +
                                 std::to_string(random() % 50000) + ends[random() % std::size(ends)];
        if (made.insert(name).second) {
            dir.touch(name);
        }
    }
    // The loop counter after the dot keeps the 40 names distinct even when the random number
    // repeats, and no file stem starts with "Folder ", so none clashes with a file.
    for (int i = 0; i < 40; ++i) {
        dir.mkdir("Folder " + std::to_string(random() % 1000) + "." + std::to_string(i));
    }
    const ordano::FilePattern every(u"*"_s);
    const ordano::FilePattern jpg(u"*.jpg"_s);
    const struct {
        std::size_t processors;
        bool unknownTypes;
    } cases[] = {{1, false}, {kProcessorCounts[0], true}, {kProcessorCounts[2], false}};
    for (const auto& [processors, unknownTypes] : cases) {
        SCOPED_TRACE(std::to_string(processors) + " processors" + (unknownTypes ? ", no types" : ""));
        const FewerProcessors fewer(processors);
        FailingFileLayer files;
        files.unknownTypes = unknownTypes;
        ordano::DirectoryContents contents;
        ASSERT_EQ(ordano::ReadDirectoryContents(files, dir.path(), contents), 0);
        // Without types each entry costs exactly one call, 70000 files and 40 folders making
        // 70040; with types given there is none. The file layer is new for each case, so its count
        // starts at zero.
        EXPECT_EQ(files.calls(FailingFileLayer::Call::StatAt), unknownTypes ? int{kFiles + 40} : 0);
        // The names starting with .hidden are included in this number, so dot-files are not
        // dropped when the table is filled.
        ASSERT_EQ(contents.files->size(), kFiles);
        for (const ordano::FilePattern* pattern : {static_cast<const ordano::FilePattern*>(nullptr), &every, &jpg}) {
            // The rows merged from the parts are compared with a fresh sort of the same table,
            // which the test above checks name by name.
            EXPECT_EQ(namesOf(ordano::SortedFiles(contents, pattern)),
                      namesOf(ordano::NaturalRows(contents.files, pattern)));
        }
        const Names folders = namesOf(ordano::SortedSubdirectories(contents));
        EXPECT_EQ(folders.size(), 40u);
        EXPECT_EQ(folders, namesOf(ordano::NaturalRows(contents.subdirectories, nullptr)));
    }
}

TEST(SourceListingTest, AFailingReadReturnsTheErrorAndListsNothing) {
    TempDir dir;
    ordano::FileLayer files;
    ordano::NameRows out = stale();
    // The error comes back as an errno value, where 0 means success, and the rows passed in are
    // emptied.
    EXPECT_EQ(ordano::ReadSourceFiles(files, dir.file("gone"), ordano::FilePattern(u"*.*"_s), out), ENOENT);
    EXPECT_TRUE(out.empty());
    out = stale();
    dir.touch("plain");
    // The path exists but is a regular file, so it is opening it as a directory that fails.
    EXPECT_EQ(ordano::ReadSubdirectories(files, dir.file("plain"), out), ENOTDIR);
    EXPECT_TRUE(out.empty());
}

}  // namespace
