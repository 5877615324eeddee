// SPDX-License-Identifier: GPL-3.0-or-later
// A batch stopped at any moment, by SIGKILL in a child process: the next showing of the directory leaves every
// file under its old or its new name exactly once, byte for byte, and no name of the program's own.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/DirectorySnapshot.h"
#include "core/RenameJournal.h"
#include "core/VolumeTypes.h"
#include "tests/support/BindfsMount.h"
#include "tests/support/ExfatVolume.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempDir.h"

using Call = FailingFileLayer::Call;
using Names = std::vector<std::string>;

namespace {

// The volumes a batch meets: one whose kernel renames without replacing (the temporary directory's: ext4 or
// tmpfs), two that refuse it as FUSE volumes do, a real exFAT volume through FUSE, and the temporary directory
// through bindfs, on the lower two rungs, shown again through a second bindfs mount whose locks do not meet
// those of the first.
enum class Volume { Native, LinkThenUnlink, Placeholder, Exfat, BindfsLink, BindfsPlaceholder };

constexpr std::size_t kFiles = 300;

// The two FUSE-like kinds are FUSE volumes in all the program asks: their type, and the calls they refuse.
void shape(FailingFileLayer& files, Volume volume) {
    if (volume == Volume::LinkThenUnlink || volume == Volume::Placeholder) {
        files.reportedVolumeType = ordano::kFuseVolume;
    }
    if (volume != Volume::Native && volume != Volume::Exfat) {
        files.refuseNoReplace();
    }
    if (volume == Volume::Placeholder || volume == Volume::BindfsPlaceholder) {
        files.refuseLinks();
    }
}

// Runs the batch in a child process; arm chooses the moment the layer kills it. True when it died of SIGKILL.
bool killedMidBatch(const ordano::BatchRequest& request, Volume volume,
                    const std::function<void(FailingFileLayer&)>& arm) {
    const pid_t child = ::fork();
    if (child == 0) {
        FailingFileLayer files;
        shape(files, volume);
        arm(files);
        ShownMessages messages;
        RunShown(request, files, messages);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void killHere() {
    ::raise(SIGKILL);
}

// What the window does when it shows the directory again.
ordano::Repair showAgain(const std::string& directory, Volume volume = Volume::Exfat) {
    FailingFileLayer files;
    if (volume == Volume::LinkThenUnlink || volume == Volume::Placeholder) {
        files.reportedVolumeType = ordano::kFuseVolume;
    }
    ordano::DirectorySnapshot listing;
    {
        ordano::OpenDirectory dir(files, directory);
        EXPECT_EQ(dir.error(), 0);
        EXPECT_EQ(ordano::ReadSnapshot(files, dir.fd(), listing), 0);
    }
    return ordano::RepairStoppedRuns(files, directory, ordano::JournalNamesIn(listing));
}

// Shows the directory from another process while the batch waits at a call, its journal first made to look
// still for longer than the bound when stalled; the batch's process ends if the showing took the live journal
// for a stopped one, or the other way round.
void showFromAnotherProcess(const std::string& directory, bool stalled) {
    if (stalled) {
        for (const std::string& name : TempDir::namesAt(directory)) {
            const timespec then{::time(nullptr) - ordano::kJournalStillForSeconds - 60, 0};
            const timespec times[2] = {then, then};
            if (ordano::IsJournalName(name)) {
                ::utimensat(AT_FDCWD, (directory + '/').append(name).c_str(), times, 0);
            }
        }
    }
    const pid_t showing = ::fork();
    if (showing == 0) {
        const ordano::Repair repair = showAgain(directory);
        const bool waited = repair.waiting.size() == 1 && repair.putRight.empty();
        ::_exit(waited != stalled ? 0 : 1);
    }
    int status = 0;
    ::waitpid(showing, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ::_exit(3);
    }
}

class StopTest : public ::testing::Test {
protected:
    // A fresh directory of kFiles files, each holding its own name, on the volume; false where the machine
    // refuses the mount.
    bool prepare(Volume volume, bool caseOnly) {
        if (!work.empty()) {
            std::filesystem::remove_all(work);
        }
        if (volume == Volume::Exfat) {
            if (!exfat) {
                exfat = std::make_unique<ExfatVolume>();
            }
            if (!exfat->mounted()) {
                unmounted = exfat->why();
                std::printf("%s%s\n", ExfatVolume::kSkipMarker, unmounted.c_str());
                return false;
            }
            work = exfat->file("work" + std::to_string(++made));
            shown = work;
        } else if (volume == Volume::BindfsLink || volume == Volume::BindfsPlaceholder) {
            if (!bindfs) {
                bindfs = std::make_unique<BindfsMount>(local.path());
                second = std::make_unique<BindfsMount>(local.path());
            }
            if (!bindfs->mounted() || !second->mounted()) {
                unmounted = bindfs->mounted() ? second->why() : bindfs->why();
                std::printf("%s%s\n", ExfatVolume::kSkipMarker, unmounted.c_str());
                return false;
            }
            work = bindfs->file("work" + std::to_string(++made));
            shown = second->file("work" + std::to_string(made));
        } else {
            work = local.file("work" + std::to_string(++made));
            shown = work;
        }
        std::filesystem::create_directory(work);
        request = ordano::BatchRequest{caseOnly ? "untitled" : "UNTITLED", "0001", "1", "txt", work, {}, {}};
        olds.clear();
        news.clear();
        for (std::size_t i = 1; i <= kFiles; ++i) {
            char number[8];
            std::snprintf(number, sizeof number, "%04zu", i);
            olds.push_back(caseOnly ? "UNTITLED" + std::string(number) + ".txt"
                                    : "IMG_" + std::string(number) + ".txt");
            news.push_back("untitled" + std::string(number) + ".txt");
            if (!caseOnly) {
                news.back() = "UNTITLED" + std::string(number) + ".txt";
            }
            TempDir::touchAt(work, olds.back());
        }
        request.entries = olds;
        return true;
    }

    // Every file under its old or its new name exactly once, holding what it held, and nothing else. The one
    // exception is a claim stopped before it was marked as the program's own, where the volume keeps no modes:
    // an empty file under the new name beside the file, which the repair leaves and tells of.
    void expectWhole(const std::string& context, const Names& told = {}) const {
        const Names present = TempDir::namesAt(work);
        std::map<std::string, int> count;
        for (const std::string& name : present) {
            ++count[name];
        }
        std::size_t left = 0;
        for (std::size_t i = 0; i < olds.size(); ++i) {
            const int old = count[olds[i]];
            int now = count[news[i]];
            if (old == 1 && now == 1 && std::find(told.begin(), told.end(), news[i]) != told.end()) {
                EXPECT_EQ(contentOf(news[i]), "") << context << ": " << news[i];
                now = 0;
                ++left;
            }
            ASSERT_EQ(old + now, 1) << context << ": " << olds[i];
            EXPECT_EQ(contentOf(old == 1 ? olds[i] : news[i]), olds[i]) << context;
        }
        EXPECT_EQ(present.size(), olds.size() + left) << context;
        for (const std::string& name : present) {
            EXPECT_NE(name.rfind(".ordano-", 0), 0u) << context << ": " << name;
            // Nor anything else, such as the hidden name FUSE keeps an unlinked open file under.
            EXPECT_TRUE(std::find(olds.begin(), olds.end(), name) != olds.end() ||
                        std::find(news.begin(), news.end(), name) != news.end())
                << context << ": " << name;
        }
    }

    // Files 0 .. renamed - 1 under their new names, each one after under one of its names.
    void expectRenamedBefore(std::size_t renamed, const std::string& context) const {
        for (std::size_t i = 0; i < kFiles; ++i) {
            if (i >= renamed) {
                const bool underOld = contentOf(olds[i]) == olds[i];
                EXPECT_NE(underOld, contentOf(news[i]) == olds[i]) << context << ": " << i;
            } else {
                ASSERT_EQ(contentOf(news[i]), olds[i]) << context << ": " << i;
            }
        }
    }

    std::string contentOf(const std::string& name) const { return TempDir::contentAt(work, name); }

    const std::string& why() const { return unmounted; }

    TempDir local;
    std::unique_ptr<ExfatVolume> exfat;
    std::unique_ptr<BindfsMount> bindfs;
    std::unique_ptr<BindfsMount> second;
    std::string unmounted;  // why the last volume asked for is not there
    int made = 0;
    // Where the batch runs, and where the next showing sees it.
    std::string work;
    std::string shown;
    ordano::BatchRequest request;
    Names olds;
    Names news;
};

}  // namespace

TEST_F(StopTest, AKillAtAnyStepIsPutRightByTheNextShowing) {
    const auto before = [](Call call, int n) {
        return [=](FailingFileLayer& files) { files.before(call, n, killHere); };
    };
    const auto after = [](Call call, int n) {
        return [=](FailingFileLayer& files) { files.after(call, n, killHere); };
    };
    // A stop within the journal's first write, which spans pages: the first of them written, the rest not.
    const auto cutHeader = [this](FailingFileLayer& files) {
        files.before(Call::WriteAt, 1, [this] {
            char host[256] = {};
            ::gethostname(host, sizeof host - 1);
            std::string header = "ORDANO RENAME JOURNAL 1\n" + std::to_string(::getpid()) + " " + host + "\n";
            header.resize(4096, '\0');
            const std::string journal = work + "/.ordano-journal-" + std::to_string(::getpid()) + "-0";
            const int fd = ::open(journal.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0 && ::pwrite(fd, header.data(), header.size(), 0) == static_cast<ssize_t>(header.size())) {
                killHere();
            }
        });
    };
    const struct {
        const char* moment;
        Volume volume;
        bool caseOnly;
        std::function<void(FailingFileLayer&)> arm;
        std::size_t putRight;  // files the next showing tells of
        std::size_t left = 0;  // empty claims it leaves and tells of
    } cases[] = {
        {"native: mid-rename", Volume::Native, false, before(Call::RenameNoReplace, 120), 0},
        {"link: between link and unlink", Volume::LinkThenUnlink, false, before(Call::Unlink, 120), 1},
        // The header is the first write, and each record holds the moves of many steps ahead.
        {"link: the steps recorded ahead, none taken", Volume::LinkThenUnlink, false, after(Call::WriteAt, 3), 0},
        {"link: mid-journal, the steps not yet recorded", Volume::LinkThenUnlink, false, before(Call::WriteAt, 3), 0},
        {"link: the journal made, its header not written", Volume::LinkThenUnlink, false, after(Call::CreateOwnFile, 1),
         0},
        {"link: the journal's header cut short", Volume::LinkThenUnlink, false, cutHeader, 0},
        {"exFAT: the journal's header cut short", Volume::Exfat, false, cutHeader, 0},
        {"placeholder: after the claim", Volume::Placeholder, false, after(Call::SetTimes, 120), 1},
        {"bindfs: the claim made, its time not given", Volume::BindfsPlaceholder, false,
         after(Call::CreateExclusive, 120), 1},
        {"exFAT: after the claim", Volume::Exfat, false, after(Call::SetTimes, 120), 1},
        {"exFAT: the claim made, its time not given", Volume::Exfat, false, after(Call::CreateExclusive, 120), 0, 1},
        {"exFAT: just before the rename onto the claim", Volume::Exfat, false, before(Call::Rename, 120), 1},
        {"exFAT, case only: after the claim of the temporary name", Volume::Exfat, true,
         after(Call::SetTimes, 2 * 60 - 1), 1},
        {"exFAT, case only: the temporary name claimed, its time not given", Volume::Exfat, true,
         after(Call::CreateExclusive, 2 * 60 - 1), 1},
        {"exFAT, case only: between the two steps", Volume::Exfat, true, after(Call::Rename, 2 * 60 - 1), 1},
        {"exFAT, case only: the new name claimed, its time not given", Volume::Exfat, true,
         after(Call::CreateExclusive, 2 * 60), 1},
        {"exFAT, case only: after the claim of the new name", Volume::Exfat, true, after(Call::SetTimes, 2 * 60), 1},
        {"exFAT, case only: the step recorded, not taken", Volume::Exfat, true, after(Call::WriteAt, 61), 0},
        {"bindfs: between link and unlink", Volume::BindfsLink, false, before(Call::Unlink, 120), 1},
        {"bindfs: after the claim", Volume::BindfsPlaceholder, false, after(Call::SetTimes, 120), 1},
    };
    for (const auto& c : cases) {
        if (!prepare(c.volume, c.caseOnly)) {
            GTEST_SKIP() << ExfatVolume::kSkipMarker << why();
        }
        ASSERT_TRUE(killedMidBatch(request, c.volume, c.arm)) << c.moment;

        const ordano::Repair repair = showAgain(shown, c.volume);

        expectWhole(c.moment, repair.unaccounted);
        EXPECT_EQ(repair.putRight.size(), c.putRight) << c.moment;
        EXPECT_EQ(repair.unaccounted.size(), c.left) << c.moment;
        EXPECT_TRUE(repair.stillHidden.empty()) << c.moment;
        // Put right once: a second showing finds nothing to tell.
        const ordano::Repair again = showAgain(shown, c.volume);
        EXPECT_TRUE(again.putRight.empty() && again.stillHidden.empty()) << c.moment;
    }
}

// Names that pass from one step to the next, as when numbers shift down by one: the journal records many steps
// ahead, and the next showing must find the one the batch stopped in among steps whose names other steps took.
TEST_F(StopTest, AKillAmongStepsWhoseNamesPassOnIsPutRightAndNothingElseIsTold) {
    const auto after = [](Call call, int n) {
        return [=](FailingFileLayer& files) { files.after(call, n, killHere); };
    };
    const struct {
        const char* moment;
        Volume volume;
        std::function<void(FailingFileLayer&)> arm;
        std::size_t putRight;
    } cases[] = {
        {"link: between link and unlink", Volume::LinkThenUnlink,
         [](FailingFileLayer& files) { files.before(Call::Unlink, 120, killHere); }, 1},
        {"placeholder: after the claim", Volume::Placeholder, after(Call::SetTimes, 120), 1},
        {"exFAT: after the claim", Volume::Exfat, after(Call::SetTimes, 120), 1},
        {"exFAT: the step taken", Volume::Exfat, after(Call::Rename, 120), 0},
    };
    for (const auto& c : cases) {
        if (!prepare(c.volume, false)) {
            GTEST_SKIP() << ExfatVolume::kSkipMarker << why();
        }
        // IMG_0001 .. IMG_0300 become UNTITLED0002 .. UNTITLED0301 first, then each moves down by one.
        Names shifted;
        for (std::size_t i = 0; i < kFiles; ++i) {
            std::filesystem::rename(work + "/" + olds[i], work + "/" + news[i]);
            shifted.push_back(news[i]);
        }
        std::filesystem::rename(work + "/" + shifted.back(), work + "/UNTITLED0301.txt");
        for (std::size_t i = kFiles - 1; i > 0; --i) {
            std::filesystem::rename(work + "/" + shifted[i - 1], work + "/" + shifted[i]);
        }
        request.entries.clear();
        for (std::size_t i = 1; i < kFiles; ++i) {
            request.entries.push_back(shifted[i]);
        }
        request.entries.push_back("UNTITLED0301.txt");
        ASSERT_TRUE(killedMidBatch(request, c.volume, c.arm)) << c.moment;

        const ordano::Repair repair = showAgain(shown, c.volume);

        EXPECT_EQ(repair.putRight.size(), c.putRight) << c.moment;
        EXPECT_EQ(repair.unaccounted, Names{}) << c.moment;
        EXPECT_TRUE(repair.stillHidden.empty()) << c.moment;
        Names contents;
        for (const std::string& name : TempDir::namesAt(work)) {
            EXPECT_NE(name.rfind(".ordano-", 0), 0u) << c.moment << ": " << name;
            contents.push_back(contentOf(name));
        }
        std::sort(contents.begin(), contents.end());
        Names expected = olds;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(contents, expected) << c.moment;
    }
}

// Kills at random moments with a timer, as a user's kill -9 or a crash would. ORDANO_RANDOM_KILLS sets how many
// per volume kind.
TEST_F(StopTest, RandomKillsLeaveNothingHiddenDoubledOrLost) {
    const char* setting = std::getenv("ORDANO_RANDOM_KILLS");
    const int rounds = setting != nullptr ? std::atoi(setting) : 4;
    std::mt19937 random(20261225);
    const struct {
        const char* kind;
        Volume volume;
        bool caseOnly;
    } kinds[] = {
        {"native", Volume::Native, false},
        {"link and unlink", Volume::LinkThenUnlink, false},
        {"placeholder", Volume::Placeholder, false},
        {"exFAT", Volume::Exfat, false},
        {"exFAT, case only", Volume::Exfat, true},
        {"bindfs, link and unlink", Volume::BindfsLink, false},
        {"bindfs, placeholder", Volume::BindfsPlaceholder, false},
    };
    for (const auto& k : kinds) {
        // How long an uninterrupted batch takes, to kill within it.
        if (!prepare(k.volume, k.caseOnly)) {
            GTEST_SKIP() << ExfatVolume::kSkipMarker << why();
        }
        const auto start = std::chrono::steady_clock::now();
        ASSERT_FALSE(killedMidBatch(request, k.volume, [](FailingFileLayer&) {}));
        const auto span =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        int midBatch = 0;
        for (int round = 0; round < rounds; ++round) {
            prepare(k.volume, k.caseOnly);
            const pid_t child = ::fork();
            if (child == 0) {
                FailingFileLayer files;
                shape(files, k.volume);
                ShownMessages messages;
                RunShown(request, files, messages);
                ::_exit(0);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<long long>(0, static_cast<long long>(span.count()))(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            midBatch += WIFSIGNALED(status) ? 1 : 0;
            const ordano::Repair repair = showAgain(shown, k.volume);
            expectWhole(std::string(k.kind) + ", round " + std::to_string(round), repair.unaccounted);
        }
        std::printf("%s: %d of %d kills mid-batch\n", k.kind, midBatch, rounds);
    }
}

TEST_F(StopTest, TheNextShowingTouchesNoFileItDidNotMake) {
    if (!prepare(Volume::Native, false)) {
        return;
    }
    const Names lookalikes = {".ordano-123-0", ".ordano-journal-notours", ".ordano-journal-1-0"};
    for (const std::string& name : lookalikes) {
        TempDir::touchAt(work, name);
    }
    // A journal naming a rename whose target holds a file of the user's, not a placeholder or a second link.
    {
        ordano::FileLayer files;
        ordano::OpenDirectory dir(files, work);
        ordano::RenameJournal journal(files, dir.fd());
        ASSERT_EQ(journal.open(), 0);
        ASSERT_EQ(journal.record({ordano::JournalStep::Kind::Move, olds[0], olds[1], {}}), 0);
        journal.keep();
    }

    const ordano::Repair repair = showAgain(work, Volume::LinkThenUnlink);

    EXPECT_TRUE(repair.putRight.empty());
    for (const std::string& name : lookalikes) {
        EXPECT_EQ(contentOf(name), name);
    }
    EXPECT_EQ(contentOf(olds[0]), olds[0]);
    EXPECT_EQ(contentOf(olds[1]), olds[1]);
}

TEST_F(StopTest, AJournalThatARunningBatchHoldsIsLeftAlone) {
    if (!prepare(Volume::Native, false)) {
        return;
    }
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, work);
    ordano::RenameJournal journal(files, dir.fd());
    ASSERT_EQ(journal.open(), 0);
    ASSERT_EQ(journal.record({ordano::JournalStep::Kind::Move, olds[0], "UNTITLED0001.txt", {}}), 0);
    TempDir::touchAt(work, "UNTITLED0001.txt");
    std::filesystem::resize_file(work + "/UNTITLED0001.txt", 0);

    const ordano::Repair repair = showAgain(work, Volume::LinkThenUnlink);

    EXPECT_TRUE(repair.putRight.empty());
    EXPECT_TRUE(std::filesystem::exists(work + "/" + journal.name()));
    EXPECT_TRUE(std::filesystem::exists(work + "/UNTITLED0001.txt"));
    journal.remove();
}

// A showing of the directory from another process, through the second mount, while the batch still runs there;
// it must take the live journal for a live one, and the batch then goes on.
TEST_F(StopTest, AShowingThroughAMountWhoseLocksDoNotMeetLeavesARunningBatchAlone) {
    const struct {
        const char* moment;
        Volume volume;
        Call call;
        bool killLater;
        // The batch has stalled on one call for longer than the bound, so that the showing acts on its journal:
        // what it does must still lose nothing when the batch goes on.
        bool stalled;
    } cases[] = {
        {"between link and unlink", Volume::BindfsLink, Call::Unlink, false, false},
        {"between link and unlink, then killed", Volume::BindfsLink, Call::Unlink, true, false},
        {"after the claim", Volume::BindfsPlaceholder, Call::Rename, false, false},
        {"after the claim, then killed", Volume::BindfsPlaceholder, Call::Rename, true, false},
        {"after the claim, stalled", Volume::BindfsPlaceholder, Call::Rename, false, true},
    };
    for (const auto& c : cases) {
        if (!prepare(c.volume, false)) {
            GTEST_SKIP() << ExfatVolume::kSkipMarker << why();
        }
        const std::string other = shown;
        const bool stalled = c.stalled;
        const bool killed = killedMidBatch(request, c.volume, [&](FailingFileLayer& files) {
            files.before(c.call, 120, [other, stalled] { showFromAnotherProcess(other, stalled); });
            if (c.killLater) {
                files.before(c.call, 200, killHere);
            }
        });
        EXPECT_EQ(killed, c.killLater) << c.moment;

        showAgain(shown, c.volume);
        expectWhole(c.moment);
        // Not stopped, the batch renames them all. Where the showing took the claim of a stalled step, the step
        // either stops the batch or renames onto the name the showing freed; each file is whole under one name
        // (expectWhole), the ones before it under their new names.
        if (!c.killLater) {
            expectRenamedBefore(c.stalled ? 119 : kFiles, c.moment);
        }
    }
}

// Another program moves the stopped file on before the next showing: what is provably the program's own goes,
// the names it cannot account for stay as they are and are named.
TEST_F(StopTest, AStoppedFileMovedOnByAnotherProgramLeavesNoDebris) {
    const auto claimed = [](FailingFileLayer& files) { files.after(Call::SetTimes, 120, killHere); };
    const struct {
        const char* moment;
        Volume volume;
        bool unaccountedIsTarget;  // else the old name
        bool targetStays;
        std::function<void(FailingFileLayer&)> arm;
    } cases[] = {
        {"bindfs: after the claim", Volume::BindfsPlaceholder, false, false, claimed},
        // Two names of one file, neither of which the step can be shown to have left alone.
        {"bindfs: between link and unlink", Volume::BindfsLink, true, true,
         [](FailingFileLayer& files) { files.before(Call::Unlink, 120, killHere); }},
        {"exFAT: after the claim", Volume::Exfat, false, false, claimed},
        // Not yet marked as the program's own, the claim cannot be told from a user's empty file.
        {"exFAT: the claim made, its time not given", Volume::Exfat, true, true,
         [](FailingFileLayer& files) { files.after(Call::CreateExclusive, 120, killHere); }},
    };
    for (const auto& c : cases) {
        if (!prepare(c.volume, false)) {
            GTEST_SKIP() << ExfatVolume::kSkipMarker << why();
        }
        ASSERT_TRUE(killedMidBatch(request, c.volume, c.arm)) << c.moment;
        std::filesystem::rename(work + "/" + olds[119], work + "/moved-on.txt");

        const ordano::Repair repair = showAgain(shown, c.volume);

        const Names present = TempDir::namesAt(work);
        EXPECT_EQ(std::count_if(present.begin(), present.end(),
                                [](const std::string& name) { return ordano::IsJournalName(name); }),
                  0)
            << c.moment;
        EXPECT_EQ(contentOf("moved-on.txt"), olds[119]) << c.moment;
        EXPECT_TRUE(repair.putRight.empty()) << c.moment;
        EXPECT_EQ(repair.unaccounted, Names{c.unaccountedIsTarget ? news[119] : olds[119]}) << c.moment;
        EXPECT_EQ(present.size(), kFiles + (c.targetStays ? 1 : 0)) << c.moment;
        EXPECT_EQ(contentOf(news[119]) != "<missing>", c.targetStays) << c.moment;
        EXPECT_TRUE(showAgain(shown, c.volume).unaccounted.empty()) << c.moment;
    }
}

// A case-only rename stopped between its two steps, its old name taken meanwhile by another program's file:
// the newcomer stays, and the file set aside is named until its name is free.
TEST_F(StopTest, ACaseOnlyRenameWhoseNameWasTakenKeepsTheNewcomer) {
    const struct {
        const char* newcomer;
        std::string content;
        long stoppedAgo;  // the newcomer came this long after the stop
    } cases[] = {{"a file with content, at once", "newcomer", 0}, {"an empty file, an hour later", "", 3600}};
    for (const auto& c : cases) {
        if (!prepare(Volume::Exfat, true)) {
            GTEST_SKIP() << ExfatVolume::kSkipMarker << why();
        }
        ASSERT_TRUE(killedMidBatch(request, Volume::Exfat,
                                   [](FailingFileLayer& files) { files.after(Call::Rename, 2 * 60 - 1, killHere); }));
        std::string aside;
        std::string journal;
        for (const std::string& name : TempDir::namesAt(work)) {
            if (ordano::IsJournalName(name)) {
                journal = name;
            } else if (name.rfind(".ordano-", 0) == 0) {
                aside = name;
            }
        }
        ASSERT_FALSE(aside.empty());
        ASSERT_FALSE(journal.empty());
        const timespec then{::time(nullptr) - c.stoppedAgo, 0};
        const timespec times[2] = {then, then};
        ASSERT_EQ(::utimensat(AT_FDCWD, (work + "/" + journal).c_str(), times, 0), 0);
        {
            std::FILE* file = std::fopen((work + "/" + olds[59]).c_str(), "wx");
            ASSERT_NE(file, nullptr);
            std::fputs(c.content.c_str(), file);
            std::fclose(file);
        }

        const ordano::Repair repair = showAgain(work);

        using Hidden = std::vector<std::pair<std::string, std::string>>;
        EXPECT_EQ(repair.stillHidden, (Hidden{{olds[59], aside}})) << c.newcomer;
        EXPECT_EQ(contentOf(olds[59]), c.content) << c.newcomer;
        EXPECT_EQ(contentOf(aside), olds[59]) << c.newcomer;

        // Once the name is free, the file gets it back.
        std::filesystem::remove(work + "/" + olds[59]);
        EXPECT_EQ(showAgain(work).putRight, Names{olds[59]}) << c.newcomer;
        expectWhole(c.newcomer);
    }
}

// Another program empties the directory and removes it while the batch runs; the journal goes with the batch,
// not with the files.
TEST_F(StopTest, NoJournalOutlivesItsBatchWhereverItWasMoved) {
    const struct {
        const char* kind;
        Volume volume;
        Call call;
    } cases[] = {{"link and unlink", Volume::LinkThenUnlink, Call::Link},
                 {"exFAT", Volume::Exfat, Call::CreateExclusive}};
    for (const auto& c : cases) {
        if (!prepare(c.volume, false)) {
            GTEST_SKIP() << ExfatVolume::kSkipMarker << why();
        }
        const std::string elsewhere = std::string(work).append("-elsewhere");
        std::filesystem::create_directory(elsewhere);
        FailingFileLayer files;
        shape(files, c.volume);
        files.before(c.call, 5, [&] {
            for (const std::string& name : TempDir::namesAt(work)) {
                std::filesystem::rename(std::filesystem::path(work) / name, std::filesystem::path(elsewhere) / name);
            }
            std::filesystem::remove(work);
        });
        ShownMessages messages;
        RunShown(request, files, messages);

        const Names moved = TempDir::namesAt(elsewhere);
        EXPECT_EQ(moved.size(), kFiles) << c.kind;
        for (const std::string& name : moved) {
            EXPECT_FALSE(ordano::IsJournalName(name)) << c.kind << ": " << name;
        }
        std::filesystem::remove_all(elsewhere);
        std::filesystem::create_directory(work);
    }
}
