// SPDX-License-Identifier: GPL-3.0-or-later
// The batch on a real exFAT volume through FUSE: case-insensitive, refusing RENAME_NOREPLACE and hard links;
// and its case rules on an SMB share through GVfs, which folds case too.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/DirectorySnapshot.h"
#include "core/PreCheck.h"
#include "tests/support/ExfatVolume.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/ShareVolumes.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempDir.h"

using Names = std::vector<std::string>;
using Call = FailingFileLayer::Call;

namespace {

// A directory "work" on a mounted volume, and a batch to run in it.
class VolumeTest : public ::testing::Test {
protected:
    // The volume's root directory; empty, with why set, where the machine refuses the mount.
    virtual std::string mount(std::string& why) = 0;

    void SetUp() override {
        std::string why;
        const std::string root = mount(why);
        if (root.empty()) {
            std::printf("%s%s\n", ExfatVolume::kSkipMarker, why.c_str());
            GTEST_SKIP() << ExfatVolume::kSkipMarker << why;
        }
        work = root + "/work";
        std::filesystem::create_directory(work);

        request = ordano::BatchRequest{"UNTITLED", "0001", "1", "*", work, {}, {}};
    }

    void create(const Names& names) const {
        for (const auto& name : names) {
            TempDir::touchAt(work, name);
        }
    }
    Names names() const { return TempDir::namesAt(work); }
    std::string contentOf(const std::string& name) const { return TempDir::contentAt(work, name); }
    ordano::BatchResult run() { return RunShown(request, files, messages); }

    std::string work;
    ordano::BatchRequest request;
    FailingFileLayer files;
    ShownMessages messages;
};

template <class Volume>
std::string RootOf(const Volume& volume, std::string& why) {
    why = volume.why();
    return volume.mounted() ? volume.path() : std::string();
}

class ExfatTest : public VolumeTest {
protected:
    std::string mount(std::string& why) override { return RootOf(volume, why); }

    ExfatVolume volume;
};

// The case rules, on every volume here that folds case: exFAT through FUSE, and an SMB share through GVfs.
enum class Folding { Exfat, Smb };

class FoldingVolumeTest : public VolumeTest, public ::testing::WithParamInterface<Folding> {
protected:
    std::string mount(std::string& why) override {
        if (GetParam() == Folding::Exfat) {
            exfat = std::make_unique<ExfatVolume>();
            return RootOf(*exfat, why);
        }
        smb = std::make_unique<SmbShare>();
        EXPECT_TRUE(smb->mounted() || smb->refused()) << smb->why();
        return RootOf(*smb, why);
    }

    std::unique_ptr<ExfatVolume> exfat;
    std::unique_ptr<SmbShare> smb;
};

INSTANTIATE_TEST_SUITE_P(Folding, FoldingVolumeTest, ::testing::Values(Folding::Exfat, Folding::Smb),
                         [](const ::testing::TestParamInfo<Folding>& folding) {
                             return folding.param == Folding::Exfat ? "Exfat" : "Smb";
                         });

}  // namespace

TEST_F(ExfatTest, RenamesOnThePlaceholderRungAfterProbingOnce) {
    create({"c.jpg", "a.jpg", "b.jpg"});
    request.entries = {"c.jpg", "a.jpg", "b.jpg"};

    const auto result = run();

    EXPECT_EQ(result.renamed, 3u);
    EXPECT_TRUE(messages.completed);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(names(), (Names{"UNTITLED0001.jpg", "UNTITLED0002.jpg", "UNTITLED0003.jpg"}));
    EXPECT_EQ(contentOf("UNTITLED0001.jpg"), "c.jpg");
    // One refusal each of RenameNoReplace and Link is enough for the whole batch. After that each
    // of the three files costs one exclusive creation and no further probe.
    EXPECT_EQ(files.calls(Call::RenameNoReplace), 1);
    EXPECT_EQ(files.calls(Call::Link), 1);
    EXPECT_EQ(files.calls(Call::CreateExclusive), 3);
}

TEST_F(ExfatTest, AnotherProgramTakingTheTargetBeforeThePlaceholderKeepsItsFile) {
    create({"a", "b"});
    request.entries = {"a", "b"};
    // The length is given because a string built from the literal alone would end at the null
    // byte: 5 + 1 + 4 + 1 = 11.
    const std::string theirs("their\0file\xff", 11);
    bool created = false;
    // The second exclusive creation is the placeholder for b. By then the pre-check has passed and
    // a has its new name, so it is left to the creation itself to notice the other file.
    files.before(Call::CreateExclusive, 2, [&] {
        const int fd = ::open((work + "/UNTITLED0002").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        created = fd >= 0 && ::write(fd, theirs.data(), theirs.size()) == static_cast<ssize_t>(theirs.size());
        ::close(fd);
    });

    const auto result = run();

    ASSERT_TRUE(created);
    EXPECT_EQ(result.renamed, 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kExistsMessage);
    EXPECT_EQ(names(), (Names{"UNTITLED0001", "UNTITLED0002", "b"}));
    EXPECT_EQ(contentOf("UNTITLED0002"), theirs);
    EXPECT_EQ(contentOf("b"), "b");
}

TEST_P(FoldingVolumeTest, ATargetThatDiffersOnlyInCaseFromAnOutsiderIsFoundBeforeAnythingMoves) {
    const struct {
        std::string outsider;
        std::string prefix;
    } cases[] = {
        {"untitled0003.txt", "UNTITLED"},
        {"\xc4\x83"
         "0003.txt",
         "\xc4\x82"},  // ă, Ă
        {"\xc5\x82"
         "0003.txt",
         "\xc5\x81"},  // ł, Ł
        {"\xe1\xba\xa1"
         "0003.txt",
         "\xe1\xba\xa0"},  // ạ, Ạ
    };
    for (const auto& c : cases) {
        create({c.outsider, "a.txt", "b.txt", "c.txt"});
        request.prefix = c.prefix;
        request.entries = {"a.txt", "b.txt", "c.txt"};
        messages.shown.clear();

        const int renamesBefore = files.calls(Call::RenameNoReplace);

        const auto result = run();

        EXPECT_EQ(result.renamed, 0u) << c.outsider;
        EXPECT_FALSE(messages.completed) << c.outsider;
        ASSERT_EQ(messages.shown.size(), 1u) << c.outsider;
        EXPECT_EQ(messages.shown[0].text, kExistsMessage) << c.outsider;
        EXPECT_EQ(names(), (Names{"a.txt", "b.txt", "c.txt", c.outsider})) << c.outsider;
        EXPECT_EQ(files.calls(Call::RenameNoReplace), renamesBefore) << c.outsider;
        std::filesystem::remove_all(work);
        std::filesystem::create_directory(work);
    }
}

TEST_P(FoldingVolumeTest, ARenameThatOnlyChangesCaseGoesThroughAndTheBatchGoesOn) {
    create({"untitled0001.txt", "x.txt", "\xc3\xa9t\xc3\xa9.txt"});
    request.entries = {"untitled0001.txt", "x.txt"};

    const auto first = run();

    EXPECT_EQ(first.renamed, 2u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(names(), (Names{"UNTITLED0001.txt", "UNTITLED0002.txt", "\xc3\xa9t\xc3\xa9.txt"}));
    EXPECT_EQ(contentOf("UNTITLED0001.txt"), "untitled0001.txt");

    request.prefix = "\xc3\x89T\xc3\x89";  // ÉTÉ
    request.startingNumber = "";
    request.entries = {"\xc3\xa9t\xc3\xa9.txt"};
    const auto second = run();

    EXPECT_EQ(second.renamed, 1u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(names(), (Names{"UNTITLED0001.txt", "UNTITLED0002.txt", "\xc3\x89T\xc3\x89.txt"}));
}

TEST_F(ExfatTest, ANameTheVolumeCannotHoldIsIllegal) {
    // The first three hold characters that exFAT forbids in names. The rest are not valid UTF-8:
    // an overlong form, a surrogate, a byte that never occurs, and a three-byte sequence cut after
    // two.
    for (const char* prefix : {"a:b", "why?", "back\\slash", "X\xc0\xaf", "\xed\xa0\x80", "\xff", "cut\xe2\x82"}) {
        create({"a"});
        request.prefix = prefix;
        request.entries = {"a"};
        messages.shown.clear();

        const auto result = run();

        ASSERT_EQ(messages.shown.size(), 1u) << prefix;
        EXPECT_EQ(messages.shown[0].text, "That filename is illegal.") << prefix;
        EXPECT_EQ(result.failure->path, work + "/a") << prefix;
        EXPECT_EQ(names(), (Names{"a"})) << prefix;
        std::filesystem::remove(work + "/a");
    }
}

// Such bytes would reach the volume's driver, which may then fail to read the directory or stop altogether.
TEST_F(ExfatTest, ATargetThatIsNotUtf8IsIllegalBeforeAnythingMoves) {
    for (const char* target : {"X\xc0\xaf", "\xed\xa0\x80", "\xff", "a\xc3", "\xf0\x9f\x98", "\xf4\x90\x80\x80"}) {
        create({"a", "b"});

        // RenamePairs takes the names as given, without prefix or number. The pair before the bad
        // one could go through, so a count of 0 shows that the bad target is found before the
        // first move.
        const ordano::RenameOutcome outcome = ordano::RenamePairs(files, work, {{"a", "c"}, {"b", target}});

        EXPECT_EQ(outcome.renamed, 0u) << target;
        ASSERT_TRUE(outcome.failure) << target;
        EXPECT_EQ(outcome.failure->number, SharedCode::ErrorNumber::BadFileName) << target;
        EXPECT_EQ(outcome.failure->path, work + "/b") << target;
        EXPECT_EQ(names(), (Names{"a", "b"})) << target;
        std::filesystem::remove_all(work);
        std::filesystem::create_directory(work);
    }
}

// The numbers 8, 9 and 10 make the last name one unit longer than the others.
TEST_F(ExfatTest, TheLongestNameCountsUtf16UnitsNotBytes) {
    const struct {
        const char* rule;
        std::string character;
        std::size_t units;
    } characters[] = {
        {"two bytes, one unit", "\xc3\xa9", 1},            // é
        {"four bytes, two units", "\xf0\x9f\x98\x80", 2},  // 😀
    };
    for (const auto& c : characters) {
        for (const std::size_t lastUnits : {255u, 256u}) {
            create({"a.txt", "b.txt", "c.txt"});
            // For a last name of 255 units the prefix gets 249. With two-unit characters, 124 of
            // them fill 248 and one x makes up the odd unit. For 256 the prefix is 250, which 125
            // characters fill exactly.
            const std::size_t prefixUnits = lastUnits - 6;  // "10.txt"
            request.prefix = std::string(prefixUnits % c.units, 'x');
            for (std::size_t i = 0; i < prefixUnits / c.units; ++i) {
                request.prefix += c.character;
            }
            request.startingNumber = "8";
            request.entries = {"a.txt", "b.txt", "c.txt"};
            messages.shown.clear();

            const auto result = run();

            if (lastUnits == 255) {
                // 249 times é is 498 bytes, well over 255, and the name still fits because only
                // units count.
                EXPECT_TRUE(messages.shown.empty()) << c.rule;
                EXPECT_EQ(result.renamed, 3u) << c.rule;
                Names renamed = result.newNames;
                // newNames follows the entries, 8, 9, 10, while the directory's names come in byte
                // order, where 10 stands before 8.
                std::sort(renamed.begin(), renamed.end());
                EXPECT_EQ(names(), renamed) << c.rule;
            } else {
                ASSERT_EQ(messages.shown.size(), 1u) << c.rule;
                EXPECT_EQ(messages.shown[0].text, "That filename is illegal.") << c.rule;
                // The names with 8 and 9 are 255 units long and legal. Only the one with 10
                // reaches 256, yet a.txt and b.txt stay put as well.
                EXPECT_EQ(result.failure->path, work + "/c.txt") << c.rule;
                EXPECT_EQ(names(), (Names{"a.txt", "b.txt", "c.txt"})) << c.rule;
            }
            std::filesystem::remove_all(work);
            std::filesystem::create_directory(work);
        }
    }
}

TEST_F(ExfatTest, ADirectoryRemovedMidBatchIsAMissingPath) {
    create({"a", "b", "c"});
    request.entries = {"a", "b", "c"};
    // Its files removed and the directory moved off its path: the volume keeps the batch's open journal, and so
    // the directory itself, until the batch closes it.
    files.before(Call::CreateExclusive, 2, [&] {
        std::filesystem::rename(work, work + "-gone");
        std::filesystem::remove(work + "-gone/b");
        std::filesystem::remove(work + "-gone/c");
    });

    const auto result = run();

    EXPECT_EQ(result.renamed, 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "That path doesn't exist'.");
}

// Its times are the driver's, kept to a few milliseconds at best: the batch reads the directory even while
// nothing has changed since the listing a clock tick later.
TEST_F(ExfatTest, ADirectorySnapshotIsNeverTrusted) {
    create({"a", "b"});
    files.directorySize = 0;  // no look-ups: the names are held or read
    auto listing = std::make_shared<ordano::DirectorySnapshot>();
    {
        ordano::OpenDirectory open(files, work);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(ordano::ReadSnapshot(files, open.fd(), *listing), 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    request.entries = {"a", "b"};
    request.listing = listing;
    const int readingsBefore = files.calls(Call::ReadDirectory);

    const auto result = run();

    EXPECT_FALSE(listing->stamp.dependable);
    EXPECT_EQ(files.calls(Call::ReadDirectory), readingsBefore + 1);
    EXPECT_EQ(result.renamed, 2u);
}

TEST_P(FoldingVolumeTest, TheCaseRuleIsFoundFromANameOrAProbeThatLeavesNothing) {
    const struct {
        const char* rule;
        Names present;
    } cases[] = {
        {"a listed name", {"photo.jpg", "1"}},
        {"no name has a letter", {"1", "2"}},
        {"empty", {}},
    };
    // The rule the pre-check finds from the names, before it plays any pair.
    const auto ruleOf = [this](const ordano::OpenDirectory& open, const std::string& path, const Names& listed) {
        ordano::NameLimit limit;
        files.nameLimit(open.fd(), limit);
        return ordano::CheckInOrder(files, open.fd(), path, {}, limit, ordano::ListedNames(listed), nullptr).rule;
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(work);
        std::filesystem::create_directory(work);
        create(c.present);
        ordano::OpenDirectory open(files, work);
        std::vector<std::string> listed = names();

        EXPECT_EQ(ruleOf(open, work, listed), ordano::CaseRule::Folded) << c.rule;
        EXPECT_EQ(names(), listed) << c.rule;

        TempDir exact;
        for (const auto& name : c.present) {
            exact.touch(name);
        }
        ordano::OpenDirectory openExact(files, exact.path());
        EXPECT_EQ(ruleOf(openExact, exact.path(), listed), ordano::CaseRule::Exact) << c.rule;
        EXPECT_EQ(exact.names(), listed) << c.rule;
    }
}

// A case-only rename takes two steps, to a temporary name and from there to the new spelling. When
// the second fails, the file has to be moved back, and the batch stops without trying x.txt.
TEST_F(ExfatTest, ACaseOnlyRenameWhoseSecondStepFailsGoesBackUnderItsOldName) {
    create({"untitled0001.txt", "x.txt"});
    request.entries = {"untitled0001.txt", "x.txt"};
    // The first step's rename onto its placeholder is the first rename; the second step's is the next.
    files.fail(Call::Rename, EIO, 2);

    const auto result = run();

    EXPECT_EQ(result.renamed, 0u);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->number, SharedCode::ErrorNumber::DeviceIO);
    EXPECT_EQ(result.hiddenAs, "");
    EXPECT_EQ(names(), (Names{"untitled0001.txt", "x.txt"}));
    EXPECT_EQ(contentOf("untitled0001.txt"), "untitled0001.txt");
}

TEST_F(ExfatTest, ACaseOnlyRenameThatCanNeitherFinishNorGoBackNamesWhereTheFileIs) {
    create({"untitled0001.txt"});
    request.entries = {"untitled0001.txt"};
    // Another program takes the name, in either case, once the file has gone to its temporary name.
    files.after(Call::Rename, 1, [&] { TempDir::touchAt(work, "UNTITLED0001.txt"); });

    const auto result = run();

    EXPECT_EQ(result.renamed, 0u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kExistsMessage);
    EXPECT_EQ(result.hiddenAs, ".ordano-" + std::to_string(::getpid()) + "-0");
    EXPECT_EQ(contentOf(result.hiddenAs), "untitled0001.txt");
    EXPECT_EQ(contentOf("UNTITLED0001.txt"), "UNTITLED0001.txt");

    // Once the name is free, the next showing of the directory gives the file its name back. The other file goes
    // by the spelling the volume last answered to: the kernel holds each spelling for a second of its own.
    std::filesystem::remove(work + "/untitled0001.txt");
    ordano::FileLayer real;
    ordano::DirectorySnapshot listing;
    {
        ordano::OpenDirectory dir(real, work);
        ASSERT_EQ(ordano::ReadSnapshot(real, dir.fd(), listing), 0);
    }
    const ordano::Repair repair = ordano::RepairStoppedRuns(real, work, ordano::JournalNamesIn(listing));
    EXPECT_EQ(repair.putRight, (Names{"untitled0001.txt"}));
    EXPECT_EQ(names(), (Names{"untitled0001.txt"}));
    EXPECT_EQ(contentOf("untitled0001.txt"), "untitled0001.txt");
}

// Through another spelling the kernel holds the same file as another inode, whose attributes it caches apart:
// only the volume itself can tell that the placeholder is no longer empty.
TEST_F(ExfatTest, AProgramThatWritesIntoOrRenamesOntoTheClaimedNameKeepsItsFile) {
    const std::string theirs("their\0file\xff", 11);
    const auto writeInto = [&](const std::string& path) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, theirs.data(), theirs.size()), static_cast<ssize_t>(theirs.size()));
        ::close(fd);
    };
    const auto renameOnto = [&](const std::string& path) {
        const std::string made = work + "/their-draft";
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, theirs.data(), theirs.size()), static_cast<ssize_t>(theirs.size()));
        ::close(fd);
        ASSERT_EQ(::rename(made.c_str(), path.c_str()), 0);
    };
    const struct {
        const char* race;
        std::function<void(const std::string&)> meanwhile;
        std::string spelling;  // of the claimed name UNTITLED0002 the other program uses
        std::string left;      // the name their file has afterwards
    } cases[] = {
        {"opened with O_TRUNC and written", writeInto, "UNTITLED0002", "UNTITLED0002"},
        {"renamed onto", renameOnto, "UNTITLED0002", "UNTITLED0002"},
        {"opened in another case with O_TRUNC and written", writeInto, "untitled0002", "UNTITLED0002"},
        {"renamed onto in another case", renameOnto, "untitled0002", "untitled0002"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(work);
        std::filesystem::create_directory(work);
        create({"a", "b", "c"});
        request.entries = {"a", "b", "c"};
        messages.shown.clear();
        FailingFileLayer racing;
        // Once the second placeholder is made, just before the volume is asked for it: giving it its time
        // does that.
        racing.before(Call::SetTimes, 2, [&] { c.meanwhile(work + "/" + c.spelling); });

        const auto result = RunShown(request, racing, messages);

        EXPECT_EQ(result.renamed, 1u) << c.race;
        ASSERT_EQ(messages.shown.size(), 1u) << c.race;
        EXPECT_EQ(messages.shown[0].text, kExistsMessage) << c.race;
        Names expected{"UNTITLED0001", c.left, "b", "c"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names(), expected) << c.race;
        EXPECT_EQ(contentOf(c.left), theirs) << c.race;
        EXPECT_EQ(contentOf("b"), "b") << c.race;
    }
}

// Had the placeholder been open when the rename replaced it, FUSE would keep it under a hidden name until it is
// closed, and for good if the daemon or the power went first.
TEST_F(ExfatTest, NoPlaceholderOutlivesTheRenameOntoIt) {
    create({"a", "b"});
    request.entries = {"a", "b"};
    Names hidden;
    files.after(Call::Rename, 1, [&] {
        for (const std::string& name : names()) {
            if (name.rfind(".fuse_hidden", 0) == 0) {
                hidden.push_back(name);
            }
        }
    });

    const auto result = run();

    EXPECT_EQ(result.renamed, 2u);
    EXPECT_EQ(hidden, Names{});
    EXPECT_EQ(names(), (Names{"UNTITLED0001", "UNTITLED0002"}));
}
