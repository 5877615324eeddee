// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer, and each rung of the move that never replaces.
#include "core/FileLayer.h"
#include "core/UniqueFd.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/FailingFileLayer.h"
#include "tests/support/OpenDescriptors.h"
#include "tests/support/TempDir.h"

using Names = std::vector<std::string>;
using Call = FailingFileLayer::Call;
using ordano::RenameRung;

namespace {

// A volume that refuses the upper rungs of the ladder.
struct Volume {
    const char* name;
    int noReplaceError;  // 0: RENAME_NOREPLACE works
    int linkError;       // 0: hard links work
    RenameRung rung;     // the rung that renames there
};
const Volume kVolumes[] = {
    {"renameat2", 0, 0, RenameRung::NoReplace},
    {"link and unlink", EINVAL, 0, RenameRung::LinkThenUnlink},
    {"placeholder, no hard links", EINVAL, EPERM, RenameRung::Placeholder},
    {"placeholder, too many links", EINVAL, EMLINK, RenameRung::Placeholder},
};

// Scripts the layer to fail as the volume would. A zero leaves that call working, so a move stops
// at the first rung that is not refused: EINVAL with 0 ends at the hard link, EINVAL with EPERM
// goes on to the placeholder.
void refuseAsOn(FailingFileLayer& files, const Volume& volume) {
    if (volume.noReplaceError != 0) {
        files.refuse(Call::RenameNoReplace, volume.noReplaceError);
    }
    if (volume.linkError != 0) {
        files.refuse(Call::Link, volume.linkError);
    }
}

// Opens the directory for this one move and closes it on return. Tests that make several moves
// through one descriptor, or ask for its rung afterwards, open the directory themselves.
int move(FailingFileLayer& files, const TempDir& dir, const std::string& from, const std::string& to) {
    ordano::OpenDirectory open(files, dir.path());
    EXPECT_EQ(open.error(), 0);
    return files.moveWithoutReplacing(open.fd(), from, to);
}

}  // namespace

TEST(MoveWithoutReplacing, RenamesOnEveryRungAndRemembersIt) {
    for (const auto& volume : kVolumes) {
        TempDir dir;
        dir.touch("a");
        FailingFileLayer files;
        refuseAsOn(files, volume);
        ordano::OpenDirectory open(files, dir.path());

        EXPECT_EQ(files.moveWithoutReplacing(open.fd(), "a", "b"), 0) << volume.name;
        // Asked while the directory is still open, because the rung is looked up by descriptor.
        EXPECT_EQ(files.rungOf(open.fd()), volume.rung) << volume.name;
        EXPECT_EQ(dir.names(), (Names{"b"})) << volume.name;
        // A touched file holds its own name as content, so "a" under the name b shows that the
        // file itself moved and that no empty placeholder was left there.
        EXPECT_EQ(dir.contentOf("b"), "a") << volume.name;
    }
}

// An empty file at the target looks like a placeholder just made: only the claim's O_EXCL keeps it.
TEST(MoveWithoutReplacing, NeverReplacesAnExistingNameOnAnyRung) {
    for (const auto& volume : kVolumes) {
        for (const std::string target : {"b", ""}) {
            TempDir dir;
            dir.touch("a");
            dir.write("b", target);
            FailingFileLayer files;
            refuseAsOn(files, volume);
            const std::string what = std::string(volume.name) + (target.empty() ? ", empty target" : "");

            // A taken name is the final answer on each rung, not a reason to try the next one
            // down. Both files must keep their names and their content.
            EXPECT_EQ(move(files, dir, "a", "b"), EEXIST) << what;
            EXPECT_EQ(dir.names(), (Names{"a", "b"})) << what;
            EXPECT_EQ(dir.contentOf("a"), "a") << what;
            EXPECT_EQ(dir.contentOf("b"), target) << what;
        }
    }
}

// Each rung has to act on the link, not on the file it points to. A rung that followed it would
// give "renamed" the content of target.txt instead of a link with the same relative target.
TEST(MoveWithoutReplacing, RenamesASymbolicLinkItself) {
    for (const auto& volume : kVolumes) {
        TempDir dir;
        dir.touch("target.txt");
        std::filesystem::create_symlink("target.txt", dir.file("link"));
        FailingFileLayer files;
        refuseAsOn(files, volume);

        EXPECT_EQ(move(files, dir, "link", "renamed"), 0) << volume.name;
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file("renamed"))) << volume.name;
        EXPECT_EQ(std::filesystem::read_symlink(dir.file("renamed")), "target.txt") << volume.name;
        EXPECT_EQ(dir.names(), (Names{"renamed", "target.txt"})) << volume.name;
    }
}

// With the upper two rungs refused, moving "a" tries the rename, then the link, then claims a
// placeholder. The moves of "b" and "c" go straight to the placeholder.
TEST(MoveWithoutReplacing, ProbesTheLadderOncePerDirectory) {
    TempDir dir;
    for (const char* name : {"a", "b", "c", "d"}) {
        dir.touch(name);
    }
    FailingFileLayer files;
    files.refuseNoReplace();
    files.refuseLinks();
    {
        ordano::OpenDirectory open(files, dir.path());
        for (const char* name : {"a", "b", "c"}) {
            ASSERT_EQ(files.moveWithoutReplacing(open.fd(), name, std::string(name) + "1"), 0);
        }
    }
    // This goes through a new OpenDirectory on the same layer, yet the counts below stay at one:
    // what was learned about the directory outlives the descriptor. The exclusive creations add up
    // to four, one for each move.
    EXPECT_EQ(move(files, dir, "d", "d1"), 0) << "opened again";

    EXPECT_EQ(files.calls(Call::RenameNoReplace), 1);
    EXPECT_EQ(files.calls(Call::Link), 1);
    EXPECT_EQ(files.calls(Call::CreateExclusive), 4);
    EXPECT_EQ(dir.names(), (Names{"a1", "b1", "c1", "d1"}));
}

TEST(MoveWithoutReplacing, WhereNoReplaceIsKnownToWorkEinvalIsTheAnswer) {
    TempDir dir;
    dir.touch("a");
    dir.touch("b");
    FailingFileLayer files;
    // Only the second call fails, so the first move succeeds and settles the rung before EINVAL
    // turns up.
    files.fail(Call::RenameNoReplace, EINVAL, 2);
    ordano::OpenDirectory open(files, dir.path());

    ASSERT_EQ(files.moveWithoutReplacing(open.fd(), "a", "a1"), 0);
    EXPECT_EQ(files.moveWithoutReplacing(open.fd(), "b", "b1"), EINVAL);
    // On a first move EINVAL means the volume lacks the flag and the ladder goes down. After a
    // success it can only concern this rename, so it is returned and no link is tried.
    EXPECT_EQ(files.calls(Call::Link), 0);
    EXPECT_EQ(dir.names(), (Names{"a1", "b"}));
}

TEST(MoveWithoutReplacing, AFailedUnlinkAfterTheLinkLeavesOneName) {
    const struct {
        const char* rule;
        bool oldNameRemovedMeanwhile;
        int expected;
        Names names;
    } cases[] = {
        {"the unlink fails: the new name goes again", false, EBUSY, {"a"}},
        {"another program removed the old name: the file lives on under the new one", true, 0, {"b"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.touch("a");
        FailingFileLayer files;
        files.refuseNoReplace();
        if (c.oldNameRemovedMeanwhile) {
            // Runs just before the unlink, when "b" already links to the file. The unlink then
            // finds "a" gone, and taking "b" back as well would lose the file, so the move counts
            // as done.
            files.before(Call::Unlink, 1, [&dir] { ::unlink(dir.file("a").c_str()); });
        } else {
            // Here "a" is still there, so "b" is removed again and the error is reported.
            // Otherwise the file would be left with two names.
            files.fail(Call::Unlink, EBUSY);
        }

        EXPECT_EQ(move(files, dir, "a", "b"), c.expected) << c.rule;
        EXPECT_EQ(dir.names(), c.names) << c.rule;
        EXPECT_EQ(dir.contentOf(c.names[0]), "a") << c.rule;
    }
}

TEST(MoveWithoutReplacing, AFailedRenameOntoThePlaceholderRemovesOnlyThePlaceholder) {
    const struct {
        const char* rule;
        bool replacedMeanwhile;
        Names names;
    } cases[] = {
        {"our placeholder goes", false, {"a"}},
        {"a file another program put in its place stays", true, {"a", "b"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.touch("a");
        dir.touch("theirs");
        FailingFileLayer files;
        files.refuseNoReplace();
        files.refuseLinks();
        files.fail(Call::Rename, EIO);
        if (c.replacedMeanwhile) {
            // Runs after the placeholder is claimed and before the rename that fails. Clean-up
            // that went by the name alone would delete the other program's file, so what lies at
            // "b" must be checked first.
            files.before(Call::Rename, 1, [&dir] { std::filesystem::rename(dir.file("theirs"), dir.file("b")); });
        }

        EXPECT_EQ(move(files, dir, "a", "b"), EIO) << c.rule;
        Names expected = c.names;
        // In the other case "theirs" was itself renamed to "b" and is gone. Appending it keeps the
        // list sorted, as names() returns it.
        if (!c.replacedMeanwhile) {
            expected.push_back("theirs");
        }
        EXPECT_EQ(dir.names(), expected) << c.rule;
        if (c.replacedMeanwhile) {
            EXPECT_EQ(dir.contentOf("b"), "theirs") << c.rule;
        }
    }
}

TEST(ListDirectory, ReportsKindsThroughLinksAndKeepsNativeNames) {
    // The second pass hides the entry types, as some file systems do, so the kinds must be found
    // another way and still come out the same.
    for (const bool unknownTypes : {false, true}) {
        TempDir dir;
        dir.touch("file");
        dir.touch("\xff\xfe.bin");
        dir.mkdir("folder");
        std::filesystem::create_symlink("file", dir.file("link-to-file"));
        std::filesystem::create_symlink("folder", dir.file("link-to-folder"));
        std::filesystem::create_symlink("nowhere", dir.file("broken"));

        FailingFileLayer files;
        files.unknownTypes = unknownTypes;
        std::vector<ordano::DirectoryEntry> entries;
        ASSERT_EQ(files.listDirectory(dir.path(), entries), 0);
        // A directory is read in no fixed order. The names compare as unsigned bytes, which puts
        // the one starting with 0xff last.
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
        // Stops the test here on a mismatch, since the loop indexes entries by the expected size.
        ASSERT_EQ(entries.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(entries[i].name, expected[i].first);
            EXPECT_EQ(entries[i].kind, expected[i].second)
                << expected[i].first << (unknownTypes ? " (DT_UNKNOWN)" : "");
        }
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

// A reader that gives up partway through, as one out of memory does, leaves no descriptor open behind it.
TEST(ListDirectory, AReadThatThrowsClosesTheDirectory) {
    TempDir dir;
    // More than one batch, so that the first is handed over while the directory is still being read.
    for (int i = 0; i < 5000; ++i) {
        dir.touch(std::to_string(i));
    }
    ordano::FileLayer files;
    int dirfd = -1;
    ASSERT_EQ(files.openDirectoryFd(dir.path(), dirfd), 0);
    // Counted with dirfd already open. An equal count afterwards shows both that readDirectory
    // left no descriptor of its own behind and that it did not close the caller's, which is closed
    // below.
    const long before = OpenDescriptors();
    EXPECT_THROW(
        static_cast<void>(files.readDirectory(dirfd, [](std::vector<ordano::RawEntry>&) { throw std::bad_alloc(); })),
        std::bad_alloc);
    EXPECT_EQ(OpenDescriptors(), before);
    files.closeFd(dirfd);
}

// A layer that tells which descriptors it was asked to close.
class ClosingLayer : public ordano::FileLayer {
public:
    void closeFd(int fd) override {
        // Noted before the real close, in order, so a descriptor closed twice would appear twice.
        closed.push_back(fd);
        FileLayer::closeFd(fd);
    }
    std::vector<int> closed;
};

// Each descriptor goes through the layer that made it exactly once, whoever holds it by then.
TEST(UniqueFd, ClosesEachDescriptorOnceThroughItsLayer) {
    TempDir dir;
    ClosingLayer files;
    int first = -1;
    int second = -1;
    {
        // The inner scope ends before the last check, so that all three holders are gone by then
        // while the layer they close through is still alive.
        ordano::UniqueFd held(files);
        ASSERT_EQ(files.openDirectoryFd(dir.path(), held.out()), 0);
        first = held.get();
        ordano::UniqueFd taker(std::move(held));                       // held, gone last, must not close it again
        ASSERT_EQ(files.openDirectoryFd(dir.path(), taker.out()), 0);  // closes the first
        second = taker.get();
        EXPECT_EQ(files.closed, std::vector<int>{first});
        ordano::UniqueFd other(files);
        // Moving into an empty holder closes nothing: the list still has just the first
        // descriptor, and the second now belongs to "other".
        other = std::move(taker);
        EXPECT_EQ(files.closed, std::vector<int>{first});
    }
    // Leaving the scope destroys "other" first, which closes the second descriptor. "taker" and
    // "held" were moved from and must add nothing.
    EXPECT_EQ(files.closed, (std::vector<int>{first, second}));
}

// Directories opened, renamed in and closed on several threads at once, on one layer: each remembers its own
// rung, and the maps behind it stay whole (ThreadSanitizer sees any access outside the lock).
TEST(MoveWithoutReplacing, DirectoriesOnThreadsAtOnceEachKeepTheirRung) {
    TempDir dir;
    constexpr std::size_t kThreads = 4;
    constexpr int kMoves = 200;
    for (std::size_t t = 0; t < kThreads; ++t) {
        dir.mkdir(std::to_string(t));
        dir.touch(std::to_string(t) + "/a");
    }
    FailingFileLayer files;
    files.refuseNoReplace();  // every directory climbs down to the second rung
    // Each thread writes only the element at its own index, so these two vectors need no lock.
    // They are read after the joins.
    std::vector<int> failures(kThreads, 0);
    std::vector<RenameRung> rungs(kThreads, RenameRung::Unknown);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop goes on changing it. The rest is shared
        // by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kMoves; ++i) {
                const ordano::OpenDirectory open(files, dir.file(std::to_string(t)));
                // The file goes back and forth: a to b on even turns, b to a on odd ones. Each
                // move therefore relies on the one before it having succeeded.
                const bool even = i % 2 == 0;
                if (open.error() != 0 ||
                    files.moveWithoutReplacing(open.fd(), even ? "a" : "b", even ? "b" : "a") != 0) {
                    ++failures[t];
                }
                // Read before this turn's OpenDirectory closes the descriptor. Another thread may
                // be given the same number afterwards, so a rung kept under a stale number would
                // mix up directories.
                rungs[t] = files.rungOf(open.fd());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
    EXPECT_EQ(rungs, std::vector<RenameRung>(kThreads, RenameRung::LinkThenUnlink));
}
