// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a batch back.
#include "core/BatchUndo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ParallelFor.h"
#include "core/VolumeTypes.h"
#include "tests/support/ExfatVolume.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempDir.h"

using Names = std::vector<std::string>;
using SharedCode::ErrorNumber;

namespace {

// Checks that undoing a rename batch either restores the old names or moves nothing. The pattern
// is to make files, run a batch through RunShown, hand its result to RecordForUndo, sometimes
// disturb the directory, then call TakeBack and compare names, contents and counts. The record has
// to be taken before the disturbance, because it describes the files as the batch left them. The
// fixture shares one request, file layer and message sink across the steps of a test, so a second
// batch inherits whatever the first one set. Tests that depend on how a filesystem numbers its
// files mount a real ext4 or exFAT volume and skip where that is impossible.
class BatchUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        request.prefix = "UNTITLED";
        request.startingNumber = "1";
        request.increment = "1";
        request.extensionChoice = "*";
        request.directory = dir.path();
    }
    void create(const Names& names) {
        for (const auto& name : names) {
            dir.touch(name);
        }
    }
    ordano::UndoRecord batch(const Names& entries) {
        // RunShown is an argument here, so the batch has finished before RecordForUndo starts and
        // the record sees the directory with its new names.
        request.entries = entries;
        return ordano::RecordForUndo(files, request, RunShown(request, files, messages));
    }
    // Writes each pair as "from>to", where from is the name the batch gave and to is the name to
    // restore, so order and content can be compared in one step.
    static Names froms(const std::vector<ordano::RenamePair>& pairs) {
        Names names;
        for (const auto& pair : pairs) {
            names.push_back(pair.from + ">" + pair.to);
        }
        return names;
    }

    TempDir dir;
    ordano::BatchRequest request;
    FailingFileLayer files;
    ShownMessages messages;
};

}  // namespace

TEST_F(BatchUndoTest, TakesTheBatchBackLastFirst) {
    // The second rename takes the name the first one freed, so only the reverse order can undo them.
    create({"UNTITLED2", "b", "c"});
    // Going forward, UNTITLED2 becomes UNTITLED1, then b becomes UNTITLED2, then c becomes
    // UNTITLED3. Undone in that same order, UNTITLED1 could not return to UNTITLED2 while b's file
    // still holds it.
    const auto undo = batch({"UNTITLED2", "b", "c"});
    ASSERT_EQ(dir.names(), (Names{"UNTITLED1", "UNTITLED2", "UNTITLED3"}));
    EXPECT_EQ(froms(undo.pairs), (Names{"UNTITLED3>c", "UNTITLED2>b", "UNTITLED1>UNTITLED2"}));

    const ordano::RenameOutcome outcome = ordano::TakeBack(files, undo).renames;
    EXPECT_EQ(outcome.renamed, 3u);
    EXPECT_FALSE(outcome.failure);
    EXPECT_EQ(dir.names(), (Names{"UNTITLED2", "b", "c"}));
    // A touched file holds its own original name as content, so this shows that the right file
    // came back and not just the right set of names.
    for (const std::string& name : dir.names()) {
        EXPECT_EQ(dir.contentOf(name), name);
    }
}

TEST_F(BatchUndoTest, LeavesOutWhatKeptItsNameAndWhatTheBatchDidNotReach) {
    create({"UNTITLED1.txt", "b.txt", "c.txt", "d.txt"});
    // UNTITLED1.txt is first in the list and already has the name numbered 1, so it yields no
    // pair; b.txt gets number 2.
    EXPECT_EQ(froms(batch({"UNTITLED1.txt", "b.txt"}).pairs), (Names{"UNTITLED2.txt>b.txt"}));

    // A batch that stopped at its third file takes back the two before it.
    request.prefix = "P";
    // The call count runs on from the batch above, so the failing call is given relative to it:
    // c.txt and d.txt become P1.txt and P2.txt, and the third rename, of UNTITLED1.txt, meets EIO.
    files.fail(FailingFileLayer::Call::RenameNoReplace, EIO, files.calls(FailingFileLayer::Call::RenameNoReplace) + 3);
    const auto partial = batch({"c.txt", "d.txt", "UNTITLED1.txt", "UNTITLED2.txt"});
    EXPECT_EQ(dir.names(), (Names{"P1.txt", "P2.txt", "UNTITLED1.txt", "UNTITLED2.txt"}));
    EXPECT_EQ(froms(partial.pairs), (Names{"P2.txt>d.txt", "P1.txt>c.txt"}));
}

TEST_F(BatchUndoTest, AnUndoThatWouldMeetAFailureMovesNothing) {
    // The undo would run UNTITLED3>c, UNTITLED2>b, UNTITLED1>a. The obstacles sit at the last and
    // the middle pair, so an undo that found them only on arrival would already have moved
    // something.
    const struct {
        const char* rule;
        std::function<void(TempDir&)> meanwhile;
        ErrorNumber number;
        std::string file;
    } cases[] = {
        {"an old name taken by another file", [](TempDir& d) { d.touch("a"); }, ErrorNumber::FileAlreadyExists,
         "UNTITLED1"},
        {"a renamed file gone", [](TempDir& d) { std::filesystem::remove(d.file("UNTITLED2")); },
         ErrorNumber::FileNotFound, "UNTITLED2"},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        // The request belongs to the fixture and would otherwise still point at the directory of
        // the previous case.
        request.directory = fresh.path();
        fresh.touch("a");
        fresh.touch("b");
        fresh.touch("c");
        request.entries = {"a", "b", "c"};
        const auto undo = ordano::RecordForUndo(files, request, RunShown(request, files, messages));
        c.meanwhile(fresh);
        // Taken after the interference, so the comparison below covers the undo alone.
        const Names before = fresh.names();

        const ordano::RenameOutcome outcome = ordano::TakeBack(files, undo).renames;
        EXPECT_EQ(outcome.renamed, 0u) << c.rule;
        ASSERT_TRUE(outcome.failure) << c.rule;
        EXPECT_EQ(outcome.failure->number, c.number) << c.rule;
        // The failure names the file by the name it had when the undo began, even where the
        // obstacle is at its old name.
        EXPECT_EQ(outcome.failure->path, fresh.file(c.file)) << c.rule;
        EXPECT_EQ(fresh.names(), before) << c.rule;
        if (c.number == ErrorNumber::FileAlreadyExists) {
            EXPECT_EQ(fresh.contentOf("a"), "a") << "the newcomer, intact";
            EXPECT_EQ(fresh.contentOf("UNTITLED1"), "a") << "the renamed file, still renamed";
        }
    }
}

TEST_F(BatchUndoTest, AnUndoMovesOnlyTheFilesTheBatchRenamed) {
    // The batch's file is moved aside, not removed: while it exists its inode number stays in use,
    // so the newcomer must get another. The newcomer's ten bytes also differ from the two of "f2",
    // which matters where size and time decide.
    const auto replace = [](TempDir& d) {
        std::filesystem::rename(d.file("UNTITLED2"), d.file("moved away"));
        d.write("UNTITLED2", "a newcomer");
    };
    // Changes size and time but keeps the name; the undo is expected to go by the inode here and
    // still accept the file.
    const auto edit = [](TempDir& d) { d.write("UNTITLED2", "b, edited since"); };
    const struct {
        const char* rule;
        bool inodesLast;  // false: as through FUSE, where a file is known by its size and time
        std::function<void(TempDir&)> meanwhile;
        bool undone;
    } cases[] = {
        {"a newcomer under a renamed name", true, replace, false},
        {"a newcomer, where inode numbers do not last", false, replace, false},
        {"the renamed file itself, edited", true, edit, true},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        request.directory = fresh.path();
        for (const char* name : {"f1", "f2", "f3"}) {
            fresh.touch(name);
        }
        request.entries = {"f1", "f2", "f3"};
        // A layer of its own for each case keeps the reported volume type from carrying over to
        // the next.
        FailingFileLayer volume;
        if (!c.inodesLast) {
            volume.reportedVolumeType = ordano::kFuseVolume;
        }
        const auto undo = ordano::RecordForUndo(volume, request, RunShown(request, volume, messages));
        c.meanwhile(fresh);
        const Names before = fresh.names();

        const ordano::UndoOutcome outcome = ordano::TakeBack(volume, undo);

        if (c.undone) {
            EXPECT_EQ(outcome.stranger, "") << c.rule;
            EXPECT_EQ(outcome.renames.renamed, 3u) << c.rule;
            EXPECT_EQ(fresh.contentOf("f2"), "b, edited since") << c.rule;
        } else {
            // The stranger is given as a bare name, without its directory, and one stranger holds
            // back all three renames.
            EXPECT_EQ(outcome.stranger, "UNTITLED2") << c.rule;
            EXPECT_EQ(outcome.renames.renamed, 0u) << c.rule;
            EXPECT_EQ(fresh.names(), before) << c.rule;
            EXPECT_EQ(fresh.contentOf("UNTITLED2"), "a newcomer") << c.rule;
        }
    }
}

namespace {

// A fresh ext4 volume from a loop image: a kernel that gives a freed inode number to the next file made.
class Ext4Volume {
public:
    Ext4Volume() {
        const std::string image = m_dir.file("ext4.img");
        m_path = m_dir.file("volume");
        std::filesystem::create_directory(m_path);
        const std::string make = "truncate -s 32M '" + image + "' && mkfs.ext4 -q -F '" + image +
                                 "' && mount -o loop '" + image + "' '" + m_path + "'";
        // The user check comes first, so without root no command runs at all. The braces group the
        // chain so that the redirection silences all of it, and a failure at any step leaves
        // m_mounted false.
        m_mounted = ::geteuid() == 0 && std::system(("{ " + make + "; } >/dev/null 2>&1").c_str()) == 0;
    }
    // This body runs before m_dir is destroyed, so the volume is detached before the directory
    // holding its image and mount point goes. MNT_DETACH lets the unmount succeed even while
    // something still uses the volume.
    ~Ext4Volume() {
        if (m_mounted) {
            ::umount2(m_path.c_str(), MNT_DETACH);
        }
    }
    // A copy would unmount the same path a second time.
    Ext4Volume(const Ext4Volume&) = delete;
    Ext4Volume& operator=(const Ext4Volume&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& path() const { return m_path; }

private:
    TempDir m_dir;
    std::string m_path;
    bool m_mounted = false;
};

// Makes the entries in the directory and renames them to UNTITLED0001, ...
ordano::UndoRecord untitledBatch(FailingFileLayer& files, const std::string& directory, const Names& entries) {
    for (const auto& name : entries) {
        TempDir::touchAt(directory, name);
    }
    // The starting number "0001" sets the width of four digits, so the second entry f2.txt becomes
    // UNTITLED0002.txt.
    const ordano::BatchRequest request{"UNTITLED", "0001", "1", "*", directory, entries, {}};
    ShownMessages messages;
    return ordano::RecordForUndo(files, request, RunShown(request, files, messages));
}

ino_t inodeOf(const std::string& path) {
    struct stat status {};
    // A failed stat gives 0, which matches no real file's number here, so a missing file shows up
    // as a mismatch.
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

// ext4 gives the number of a removed file to the next one made: only its birth time tells the newcomer.
TEST(UndoIdentity, AFileUnderAReusedInodeNumberIsANewcomer) {
    Ext4Volume volume;
    if (!volume.mounted()) {
        std::printf("needs a mount: ext4 from a loop image, as root\n");
        GTEST_SKIP() << "needs a mount: ext4 from a loop image, as root";
    }
    const std::string& dir = volume.path();
    FailingFileLayer files;
    const auto undo = untitledBatch(files, dir, {"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt"});
    const std::string renamed = dir + "/UNTITLED0002.txt";
    const ino_t before = inodeOf(renamed);
    ASSERT_EQ(::unlink(renamed.c_str()), 0);
    TempDir::touchAt(dir, "UNTITLED0002.txt");
    // Without the reused number the undo could tell the files apart by inode alone and the test
    // would prove nothing about birth times.
    ASSERT_EQ(inodeOf(renamed), before) << "the case needs the number reused";
    const Names names = TempDir::namesAt(dir);

    const ordano::UndoOutcome outcome = ordano::TakeBack(files, undo);

    EXPECT_EQ(outcome.stranger, "UNTITLED0002.txt");
    EXPECT_EQ(outcome.renames.renamed, 0u);
    EXPECT_EQ(TempDir::namesAt(dir), names);
    EXPECT_EQ(TempDir::contentAt(dir, "UNTITLED0002.txt"), "UNTITLED0002.txt");
}

// exFAT keeps modification times to the second and numbers no files of its own: a stranger of the same size
// made in the same second, or given the same time, differs only in the number FUSE gave it.
TEST(UndoIdentity, OnExfatAStrangerOfTheSameSizeAndTimeIsANewcomer) {
    const auto replaceWith = [](bool sameTime) {
        // sameTime is captured by value because the returned function is called long after
        // replaceWith has ended. A failed ASSERT leaves just this lambda, not the test around it.
        return [sameTime](const std::string& dir) {
            const std::string name = dir + "/UNTITLED0002";
            struct stat old {};
            ASSERT_EQ(::stat(name.c_str(), &old), 0);
            ASSERT_EQ(::unlink(name.c_str()), 0);
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_EQ(::write(fd, "xy", 2), 2);  // as long as "f2"
            ::close(fd);
            ASSERT_EQ(std::filesystem::file_size(name), static_cast<std::uintmax_t>(old.st_size));
            if (sameTime) {
                // utimensat takes the access time first, then the modification time. It has to
                // follow the write, which would set a new modification time.
                const timespec times[2] = {old.st_atim, old.st_mtim};
                ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
            }
        };
    };
    const struct {
        const char* rule;
        std::function<void(const std::string&)> meanwhile;
        bool undone;
    } cases[] = {
        {"the files the batch left", [](const std::string&) {}, true},
        {"a stranger made at once", replaceWith(false), false},
        {"a stranger given the same time", replaceWith(true), false},
    };
    for (const auto& c : cases) {
        // A new volume for each case, so no file or number from an earlier case is left. If one
        // cannot be mounted, the skip ends the whole test.
        ExfatVolume volume;
        if (!volume.mounted()) {
            std::printf("%s%s\n", ExfatVolume::kSkipMarker, volume.why().c_str());
            GTEST_SKIP() << ExfatVolume::kSkipMarker << volume.why();
        }
        const std::string& dir = volume.path();
        const Names entries{"f1", "f2", "f3"};
        FailingFileLayer files;
        const auto undo = untitledBatch(files, dir, entries);
        ASSERT_EQ(undo.pairs.size(), 3u) << c.rule;
        c.meanwhile(dir);
        const Names names = TempDir::namesAt(dir);

        const ordano::UndoOutcome outcome = ordano::TakeBack(files, undo);

        if (c.undone) {
            EXPECT_EQ(outcome.stranger, "") << c.rule;
            EXPECT_EQ(outcome.renames.renamed, 3u) << c.rule;
            EXPECT_EQ(TempDir::namesAt(dir), entries) << c.rule;
        } else {
            EXPECT_EQ(outcome.stranger, "UNTITLED0002") << c.rule;
            EXPECT_EQ(outcome.renames.renamed, 0u) << c.rule;
            EXPECT_EQ(TempDir::namesAt(dir), names) << c.rule;
        }
    }
}

// A batch large enough to look its new names up beside the renames knows every file it left.
TEST_F(BatchUndoTest, ALargeBatchKnowsEachFileItLeft) {
    Names entries;
    // Starts from kParallelFrom, so the batch stays above that threshold if the constant changes.
    for (std::size_t i = 0; i < ordano::kParallelFrom + 1000; ++i) {
        entries.push_back("f" + std::to_string(i));
        dir.touch(entries.back());
    }
    const auto undo = batch(entries);
    ASSERT_EQ(undo.pairs.size(), entries.size());
    ASSERT_EQ(undo.identities.size(), entries.size());
    std::size_t unlike = 0;
    for (std::size_t i = 0; i < undo.pairs.size(); ++i) {
        // The two lists run in parallel: identities[i] belongs to the file now called
        // pairs[i].from. Mismatches are counted so that a fault gives one failure, not thousands.
        if (undo.identities[i].inode != inodeOf(dir.file(undo.pairs[i].from))) {
            ++unlike;
        }
    }
    EXPECT_EQ(unlike, 0u);

    const ordano::UndoOutcome outcome = ordano::TakeBack(files, undo);
    EXPECT_EQ(outcome.stranger, "");
    EXPECT_EQ(outcome.renames.renamed, entries.size());
}
