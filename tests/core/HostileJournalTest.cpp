// SPDX-License-Identifier: GPL-3.0-or-later
// Files named like a journal that the program did not write, or whose writer may still run: the next showing
// changes no file of the user's, reads no more than a journal holds, and tells what it left alone.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/DirectorySnapshot.h"
#include "core/RenameJournal.h"
#include "tests/support/BindfsMount.h"
#include "tests/support/ExfatVolume.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempDir.h"

using Call = FailingFileLayer::Call;
using Kind = ordano::JournalStep::Kind;
using Names = std::vector<std::string>;

namespace {

constexpr off_t kJournalSize = off_t{3} * 4096;

// Counts what the showing reads, to tell a bounded reading from one that follows the file.
class ReadingLayer : public FailingFileLayer {
public:
    std::size_t largestRead = 0;
    int readAt(int fd, std::string& bytes, off_t offset, std::size_t size) override {
        largestRead = std::max(largestRead, size);
        return FailingFileLayer::readAt(fd, bytes, offset, size);
    }
};

ordano::Repair show(ordano::FileLayer& files, const std::string& directory) {
    ordano::DirectorySnapshot listing;
    {
        ordano::OpenDirectory dir(files, directory);
        EXPECT_EQ(dir.error(), 0);
        EXPECT_EQ(ordano::ReadSnapshot(files, dir.fd(), listing), 0);
    }
    return ordano::RepairStoppedRuns(files, directory, ordano::JournalNamesIn(listing));
}

ordano::Repair show(const std::string& directory) {
    ordano::FileLayer files;
    return show(files, directory);
}

// Everything under root, by path: its kind, mode, links and, for a regular file, its size and, when small, its
// content.
std::map<std::string, std::string> snapshot(const std::string& root, bool journals) {
    std::map<std::string, std::string> seen;
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        const std::string path = it->path().native();
        if (!journals && ordano::IsJournalName(it->path().filename().native())) {
            continue;
        }
        struct stat status {};
        ::lstat(path.c_str(), &status);
        std::string what = std::to_string(status.st_mode) + " " + std::to_string(status.st_nlink);
        if (S_ISREG(status.st_mode)) {
            what += " " + std::to_string(status.st_size);
        }
        if (S_ISREG(status.st_mode) && status.st_size < 65536) {
            what += " " + TempDir::contentAt(it->path().parent_path().native(), it->path().filename().native());
        }
        seen[path] = what;
    }
    return seen;
}

// Both times: FUSE volumes have been seen to ignore a change of the one alone.
void setModified(const std::string& path, long secondsAgo) {
    const timespec then{::time(nullptr) - secondsAgo, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// A journal as the program writes it, recording the steps in turn; its name.
std::string writeJournal(const std::string& directory, const std::vector<ordano::JournalStep>& steps) {
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    ordano::RenameJournal journal(files, dir.fd());
    EXPECT_EQ(journal.open(), 0);
    for (const ordano::JournalStep& step : steps) {
        EXPECT_EQ(journal.record(step), 0);
    }
    journal.keep();
    return journal.name();
}

// One record of moves ahead, as a batch writes it.
std::string writeAhead(const std::string& directory, const std::vector<ordano::JournalStep>& steps) {
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    ordano::RenameJournal journal(files, dir.fd());
    EXPECT_EQ(journal.open(), 0);
    std::size_t taken = 0;
    EXPECT_EQ(journal.recordAhead(steps, taken), 0);
    EXPECT_EQ(taken, steps.size());
    journal.keep();
    return journal.name();
}

// An empty file as the placeholder rung claims a name.
void claim(const std::string& directory, const std::string& name) {
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    struct stat made {};
    bool marked = false;
    ASSERT_EQ(files.claimName(dir.fd(), name, made, marked), 0);
    ASSERT_TRUE(marked);
}

void overwrite(const std::string& path, off_t offset, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

enum class VolumeKind { Bindfs, Exfat };

// The directory shown ("work") and one beside it ("outside"), each holding files of the user's, on a FUSE
// volume of the kind: bindfs keeps modes, hard links, FIFOs and symbolic links; exFAT keeps none of them.
class HostileJournalTest : public ::testing::Test {
protected:
    bool prepare(VolumeKind kind) {
        exfat.reset();
        bindfs.reset();
        backing = std::make_unique<TempDir>();
        if (kind == VolumeKind::Exfat) {
            exfat = std::make_unique<ExfatVolume>();
            if (!exfat->mounted()) {
                std::printf("%s%s\n", ExfatVolume::kSkipMarker, exfat->why().c_str());
                return false;
            }
            root = exfat->path();
        } else {
            bindfs = std::make_unique<BindfsMount>(backing->path());
            if (!bindfs->mounted()) {
                std::printf("%s%s\n", ExfatVolume::kSkipMarker, bindfs->why().c_str());
                return false;
            }
            root = bindfs->path();
        }
        work = root + "/work";
        outside = root + "/outside";
        std::filesystem::create_directory(work);
        std::filesystem::create_directory(outside);
        TempDir::touchAt(work, "photo.jpg");
        TempDir::touchAt(work, "PHOTO2.jpg");
        TempDir::touchAt(outside, "thesis.odt");
        TempDir::touchAt(outside, "empty.odt");
        std::filesystem::resize_file(outside + "/empty.odt", 0);
        return true;
    }
    std::string at(const std::string& name) const { return work + "/" + name; }

    std::unique_ptr<TempDir> backing;
    std::unique_ptr<BindfsMount> bindfs;
    std::unique_ptr<ExfatVolume> exfat;
    std::string root;
    std::string work;
    std::string outside;
};

}  // namespace

TEST_F(HostileJournalTest, AJournalTheProgramDidNotWriteChangesNothingAndIsToldOf) {
    const std::string fake = ".ordano-journal-1-0";
    const auto move = [](std::string from, std::string to) {
        return ordano::JournalStep{Kind::Move, std::move(from), std::move(to), {}};
    };
    // A journal of the program's, recording what a stopped batch would have left, but for the name it names.
    const auto stoppedAnHourAgo = [this](const std::vector<ordano::JournalStep>& steps) {
        std::string name = writeJournal(work, steps);
        setModified(at(name), 3600);
        return name;
    };
    const struct {
        const char* rule;
        bool bindfsOnly;  // exFAT holds no FIFO, link or second name
        bool stranger;    // told as a file the program did not write; else as names it cannot account for
        std::function<std::string()> make;
    } rows[] = {
        // Of mode 0, as a journal stopped before its header is.
        {"a FIFO", true, true, [&] { return ::mkfifo(at(fake).c_str(), 0) == 0 ? fake : ""; }},
        {"a symbolic link to a device", true, true,
         [&] { return ::symlink("/dev/zero", at(fake).c_str()) == 0 ? fake : ""; }},
        {"a directory", false, true, [&] { return ::mkdir(at(fake).c_str(), 0700) == 0 ? fake : ""; }},
        {"larger than a journal, sparse", false, true,
         [&] {
             std::string name = writeJournal(work, {move("photo.jpg", "photo.jpg")});
             std::filesystem::resize_file(at(name), bindfs ? (off_t{1} << 30) : 3 * kJournalSize);
             return name;
         }},
        {"truncated within its step", false, true,
         [&] {
             std::string name = writeJournal(work, {move("photo.jpg", "UNTITLED0001.jpg")});
             claim(work, "UNTITLED0001.jpg");
             std::filesystem::resize_file(at(name), 2 * 4096 + 20);
             return name;
         }},
        {"a torn newer slot and an older slot that would act", false, true,
         [&] {
             std::string name =
                 writeJournal(work, {move("photo.jpg", "UNTITLED0001.jpg"), move("PHOTO2.jpg", "UNTITLED0002.jpg")});
             claim(work, "UNTITLED0001.jpg");
             overwrite(at(name), 4096 + 13, "torn");
             return name;
         }},
        {"moves ahead, a later one naming a path", false, true,
         [&] {
             return writeAhead(work, {move("photo.jpg", "UNTITLED0001.jpg"), move("PHOTO2.jpg", "UNTITLED0002.jpg"),
                                      move("../outside/thesis.odt", "UNTITLED0003.jpg")});
         }},
        {"moves ahead, a later one onto the user's empty file", false, false,
         [&] {
             TempDir::touchAt(work, ".nomedia");
             std::filesystem::resize_file(at(".nomedia"), 0);
             return writeAhead(work, {move("photo.jpg", "UNTITLED0001.jpg"), move("PHOTO2.jpg", ".nomedia")});
         }},
        {"a name with a slash", false, true,
         [&] { return writeJournal(work, {move("../outside/thesis.odt", "../outside/empty.odt")}); }},
        {"'..' as a name", false, true, [&] { return writeJournal(work, {move("photo.jpg", "..")}); }},
        {"a NUL in the names", false, true,
         [&] { return writeJournal(work, {move(std::string("photo.jpg\0a", 11), std::string("empty.odt\0b", 11))}); }},
        {"absolute paths", false, true,
         [&] { return writeJournal(work, {move(outside + "/thesis.odt", outside + "/empty.odt")}); }},
        {"from equal to to, naming the user's photo", false, true,
         [&] { return writeJournal(work, {move("photo.jpg", "photo.jpg")}); }},
        {"an absolute temporary name", false, true,
         [&] {
             return writeJournal(work, {{Kind::CaseOnly, "PHOTO2.jpg", "photo2.jpg", outside + "/thesis.odt"}});
         }},
        {"a temporary name of another form", false, true,
         [&] {
             TempDir::touchAt(work, ".ordano-saved");
             return writeJournal(work, {{Kind::CaseOnly, "PHOTO2.jpg", "photo2.jpg", ".ordano-saved"}});
         }},
        {"a user's empty file under the target", false, false,
         [&] {
             std::string name = stoppedAnHourAgo({move("photo.jpg", "UNTITLED0001.jpg")});
             TempDir::touchAt(work, "UNTITLED0001.jpg");
             std::filesystem::resize_file(at("UNTITLED0001.jpg"), 0);
             return name;
         }},
        {"a user's file with two links", true, false,
         [&] {
             std::filesystem::create_hard_link(at("photo.jpg"), at("photo-too.jpg"));
             return stoppedAnHourAgo({move("photo.jpg", "photo-too.jpg")});
         }},
        {"the user's empty .nomedia as the target", false, false,
         [&] {
             // Made in the same second as the journal: only a mark of the program's own tells it from a claim.
             TempDir::touchAt(work, ".nomedia");
             std::filesystem::resize_file(at(".nomedia"), 0);
             return writeJournal(work, {move("photo.jpg", ".nomedia")});
         }},
    };
    for (const VolumeKind kind : {VolumeKind::Bindfs, VolumeKind::Exfat}) {
        for (const auto& row : rows) {
            if (row.bindfsOnly && kind == VolumeKind::Exfat) {
                continue;
            }
            if (!prepare(kind)) {
                break;
            }
            const std::string context = std::string(kind == VolumeKind::Exfat ? "exFAT: " : "bindfs: ") + row.rule;
            const std::string journal = row.make();
            ASSERT_FALSE(journal.empty()) << context;
            const auto before = snapshot(root, row.stranger);

            ReadingLayer files;
            ::alarm(60);  // a showing that waits on the file ends the test
            const ordano::Repair repair = show(files, work);
            ::alarm(0);

            EXPECT_EQ(snapshot(root, row.stranger), before) << context;
            EXPECT_TRUE(repair.putRight.empty() && repair.stillHidden.empty()) << context;
            if (row.stranger) {
                EXPECT_EQ(repair.strangers, Names{journal}) << context;
            } else {
                EXPECT_FALSE(repair.unaccounted.empty()) << context;
            }
            EXPECT_EQ(files.calls(Call::ReadFile), 0) << context;
            EXPECT_LE(files.largestRead, static_cast<std::size_t>(kJournalSize)) << context;
        }
    }
}

TEST_F(HostileJournalTest, AJournalIsReadOnlyWhereABatchWritesOneAndTheUserMayWrite) {
    // On the native local volumes a batch writes no journal, outside a directory that folds case.
    TempDir native;
    TempDir::touchAt(native.path(), "photo.jpg");
    writeJournal(native.path(), {{Kind::Move, "photo.jpg", "photo.jpg", {}}});
    const Names before = native.names();
    const ordano::Repair local = show(native.path());
    EXPECT_EQ(native.names(), before);
    EXPECT_TRUE(local.strangers.empty() && local.putRight.empty());

    // Nor where this process may not write the directory.
    if (!prepare(VolumeKind::Bindfs)) {
        GTEST_SKIP() << ExfatVolume::kSkipMarker << bindfs->why();
    }
    writeJournal(work, {{Kind::Move, "photo.jpg", "UNTITLED0001.jpg", {}}});
    claim(work, "UNTITLED0001.jpg");
    const auto shared = snapshot(root, true);
    FailingFileLayer files;
    files.refuse(Call::MayWrite, EACCES);
    const ordano::Repair refused = show(files, work);
    EXPECT_EQ(snapshot(root, true), shared);
    EXPECT_TRUE(refused.strangers.empty() && refused.putRight.empty());
}

// A journal whose writer is shown neither gone nor holding its lock: on another machine, or running here where
// the volume refuses locks. It waits until it has been still for longer than any step of a live batch.
TEST_F(HostileJournalTest, AJournalWhoseWriterMayStillRunIsLeftUntilItHasBeenStill) {
    const struct {
        const char* writer;
        bool otherHost;
    } rows[] = {{"a process still running here, the lock refused", false}, {"another machine", true}};
    for (const auto& row : rows) {
        if (!prepare(VolumeKind::Bindfs)) {
            GTEST_SKIP() << ExfatVolume::kSkipMarker << bindfs->why();
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t writer = -1;
        std::string journal;
        if (row.otherHost) {
            journal = writeJournal(work, {{Kind::Move, "photo.jpg", "UNTITLED0001.jpg", {}}});
            const std::string header = "ORDANO RENAME JOURNAL 1\n" + std::to_string(::getpid()) + " far.example.org\n";
            overwrite(at(journal), 0, header);
            claim(work, "UNTITLED0001.jpg");
        } else {
            writer = ::fork();
            if (writer == 0) {
                ordano::FileLayer files;
                ordano::OpenDirectory dir(files, work);
                ordano::RenameJournal live(files, dir.fd());
                const bool recorded =
                    live.open() == 0 && live.record({Kind::Move, "photo.jpg", "UNTITLED0001.jpg", {}}) == 0;
                claim(work, "UNTITLED0001.jpg");
                // A name no journal has, so that the test fails rather than waits.
                std::string name = recorded ? live.name() : "(no journal)";
                (void)!::write(ready[1], name.data(), name.size());
                ::pause();
                ::_exit(0);
            }
            char name[64] = {};
            ASSERT_GT(::read(ready[0], name, sizeof name - 1), 0);
            journal = name;
        }
        ::close(ready[0]);
        ::close(ready[1]);
        const auto before = snapshot(root, true);

        FailingFileLayer files;
        files.refuse(Call::LockFile, ENOLCK);
        const ordano::Repair waiting = show(files, work);

        EXPECT_EQ(snapshot(root, true), before) << row.writer;
        EXPECT_EQ(waiting.waiting, Names{journal}) << row.writer;
        EXPECT_TRUE(waiting.putRight.empty()) << row.writer;

        // Once the writer is gone, or the journal has been still long enough, the stopped step is put right.
        if (writer > 0) {
            ::kill(writer, SIGKILL);
            ::waitpid(writer, nullptr, 0);
        } else {
            setModified(at(journal), ordano::kJournalStillForSeconds - 10);
            EXPECT_EQ(show(files, work).waiting, Names{journal}) << row.writer;
            setModified(at(journal), ordano::kJournalStillForSeconds + 10);
        }
        const ordano::Repair later = show(files, work);
        EXPECT_EQ(later.putRight, Names{"photo.jpg"}) << row.writer;
        EXPECT_EQ(TempDir::namesAt(work), (Names{"PHOTO2.jpg", "photo.jpg"})) << row.writer;
    }
}
