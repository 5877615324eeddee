// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRenamer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "BatchState.h"
#include "FailingFileLayer.h"
#include "RecordingMessages.h"
#include "TempDir.h"

using Names = std::vector<std::string>;

namespace {

const char* const kExistsMessage =
    "Renaming the file will result in two files with the same name on the same directory.  Please, change the "
    "prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!";

class BatchRenamerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SharedCode::BatchCompleted = true;
        source.prefix = "UNTITLED";
        source.startingNumber = "0001";
        source.increment = "0001";
        source.extensionChoice = "*";
        source.directory = dir.path();
    }

    void create(const Names& names) {
        for (const auto& name : names) {
            dir.touch(name);
        }
    }
    ordano::BatchResult run() { return ordano::RunBatch(source, files, messages); }

    TempDir dir;
    ordano::BatchRequest source;
    FailingFileLayer files;
    RecordingMessages messages;
};

}  // namespace

TEST_F(BatchRenamerTest, RenamesInListOrderKeepingEachExtension) {
    create({"a.txt", "b.doc", "c", "d.b.c"});
    source.entries = {"b.doc", "a.txt", "c", "d.b.c"};

    const auto result = run();

    EXPECT_EQ(result.renamed, 4u);
    EXPECT_FALSE(result.unhandled);
    EXPECT_TRUE(SharedCode::BatchCompleted);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001.doc", "UNTITLED0002.txt", "UNTITLED0003", "UNTITLED0004.b.c"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0001.doc"), "b.doc");
    EXPECT_EQ(dir.contentOf("UNTITLED0002.txt"), "a.txt");
    EXPECT_EQ(SharedCode::CurrentNumberText, "0005");
}

TEST_F(BatchRenamerTest, AppliesTheExtensionChoiceAndADirectoryEndingInASeparator) {
    const struct {
        const char* choice;
        Names expected;
    } cases[] = {
        {"", {"UNTITLED0001", "UNTITLED0002"}},
        {"txt", {"UNTITLED0001.txt", "UNTITLED0002.txt"}},
        {"**", {"UNTITLED0001.**", "UNTITLED0002.**"}},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        fresh.touch("x.jpg");
        fresh.touch("y");
        source.directory = fresh.path() + "/";
        source.entries = {"x.jpg", "y"};
        source.extensionChoice = c.choice;
        run();
        EXPECT_EQ(fresh.names(), c.expected) << "choice '" << c.choice << "'";
    }
}

TEST_F(BatchRenamerTest, ACollisionFoundBeforehandRenamesNothing) {
    const struct {
        const char* rule;
        const char* increment;
        Names files;  // sorted
        Names entries;
    } cases[] = {
        {"target is a file outside the list", "1", {"UNTITLED0002", "a", "b"}, {"a", "b"}},
        {"target is the source of a later entry", "1", {"UNTITLED0002", "a", "b"}, {"a", "b", "UNTITLED0002"}},
        {"a number repeats", "0", {"a", "b", "c"}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        for (const auto& name : c.files) {
            fresh.touch(name);
        }
        source.directory = fresh.path();
        source.entries = c.entries;
        source.increment = c.increment;
        source.extensionChoice = "";
        SharedCode::BatchCompleted = true;
        messages.shown.clear();

        const auto result = run();

        EXPECT_EQ(result.renamed, 0u) << c.rule;
        EXPECT_FALSE(SharedCode::BatchCompleted) << c.rule;
        EXPECT_EQ(fresh.names(), c.files) << c.rule;
        ASSERT_EQ(messages.shown.size(), 1u) << c.rule;
        EXPECT_EQ(messages.shown[0].title, "DISK ERROR");
        EXPECT_EQ(messages.shown[0].text, kExistsMessage);
        EXPECT_EQ(source.entries, c.entries) << c.rule;
        EXPECT_EQ(files.calls(FailingFileLayer::Call::RenameNoReplace), 0) << c.rule;
    }
}

TEST_F(BatchRenamerTest, ANameMovedAwayEarlierInTheBatchIsFree) {
    create({"UNTITLED2", "b"});
    source.startingNumber = "1";
    source.entries = {"UNTITLED2", "b"};

    run();

    EXPECT_TRUE(SharedCode::BatchCompleted);
    EXPECT_EQ(dir.contentOf("UNTITLED1"), "UNTITLED2");
    EXPECT_EQ(dir.contentOf("UNTITLED2"), "b");
}

TEST_F(BatchRenamerTest, AFailurePartwayStopsThereAndASecondRunFinishes) {
    create({"a", "b", "c", "d", "e"});
    source.entries = {"a", "b", "c", "d", "e"};
    files.fail(FailingFileLayer::Call::RenameNoReplace, EIO, 3);

    const auto first = run();

    EXPECT_EQ(first.renamed, 2u);
    EXPECT_FALSE(first.unhandled);
    EXPECT_FALSE(SharedCode::BatchCompleted);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Internal disk error.");
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "d", "e"}));
    EXPECT_EQ(first.newNames, (Names{"UNTITLED0001", "UNTITLED0002"}));

    source.entries = {"UNTITLED0001", "UNTITLED0002", "c", "d", "e"};
    files.heal(FailingFileLayer::Call::RenameNoReplace);
    SharedCode::BatchCompleted = true;
    const auto second = run();

    EXPECT_EQ(second.renamed, 5u);
    EXPECT_TRUE(SharedCode::BatchCompleted);
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003", "UNTITLED0004", "UNTITLED0005"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0005"), "e");
}

TEST_F(BatchRenamerTest, AFileThatIsItsOwnTargetStaysAndCounts) {
    create({"UNTITLED0001.txt", "b.txt"});
    source.entries = {"UNTITLED0001.txt", "b.txt"};

    const auto result = run();

    EXPECT_EQ(result.renamed, 2u);
    EXPECT_TRUE(SharedCode::BatchCompleted);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001.txt", "UNTITLED0002.txt"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0002.txt"), "b.txt");
}

TEST_F(BatchRenamerTest, AnUnrecognisedErrorIsHandedBackUnshown) {
    create({"a", "c"});
    source.entries = {"a", "vanished", "c"};

    const auto missing = run();

    EXPECT_EQ(missing.renamed, 0u) << "a missing source is foreseen";
    ASSERT_TRUE(missing.unhandled);
    EXPECT_EQ(missing.unhandled->number, SharedCode::ErrorNumber::FileNotFound);
    EXPECT_EQ(missing.unhandled->path, dir.file("vanished"));
    EXPECT_FALSE(SharedCode::BatchCompleted);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dir.names(), (Names{"a", "c"}));

    source.entries = {"a", "c"};
    files.fail(FailingFileLayer::Call::RenameNoReplace, EBUSY, 2);
    SharedCode::BatchCompleted = true;

    const auto busy = run();

    EXPECT_EQ(busy.renamed, 1u);
    ASSERT_TRUE(busy.unhandled);
    EXPECT_EQ(busy.unhandled->number, SharedCode::ErrorNumber::PathFileAccess);
    EXPECT_EQ(busy.unhandled->description, std::strerror(EBUSY));
    EXPECT_FALSE(SharedCode::BatchCompleted);
    EXPECT_EQ(busy.newNames, (Names{"UNTITLED0001"}));
}

TEST_F(BatchRenamerTest, AnIllegalTargetNameNeverLeavesTheDirectory) {
    const struct {
        const char* rule;
        std::string prefix;
        std::string start;
        std::string extension;
    } cases[] = {
        {"slash in the prefix", "../escaped", "1", "*"},
        {"slash in the extension", "x", "1", "/tmp/escaped"},
        {"dot-dot", "..", "", ""},
        {"empty", "", "", ""},
        {"too long", std::string(300, 'x'), "1", "*"},
        {"NUL", std::string("a\0b", 3), "1", "*"},
    };
    for (const auto& c : cases) {
        TempDir parent;
        parent.mkdir("work");
        const std::string work = parent.file("work");
        for (const char* name : {"a", "b"}) {
            TempDir::touchAt(work, name);
        }
        source.directory = work;
        source.entries = {"a", "b"};
        source.prefix = c.prefix;
        source.startingNumber = c.start;
        source.extensionChoice = c.extension;
        messages.shown.clear();
        SharedCode::BatchCompleted = true;

        run();

        EXPECT_FALSE(SharedCode::BatchCompleted) << c.rule;
        ASSERT_EQ(messages.shown.size(), 1u) << c.rule;
        EXPECT_EQ(messages.shown[0].text, "That filename is illegal.") << c.rule;
        EXPECT_EQ(parent.names(), (Names{"work"})) << c.rule;
        EXPECT_EQ(TempDir::namesAt(work), (Names{"a", "b"})) << c.rule;
    }
}

TEST_F(BatchRenamerTest, NamesAreBytesNotText) {
    const std::string invalid = "\xff\xfe-scan.tif";
    create({invalid});
    source.entries = {invalid};

    run();

    EXPECT_TRUE(SharedCode::BatchCompleted);
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001.tif"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0001.tif"), invalid);
}

TEST_F(BatchRenamerTest, AnEmptyListRenamesNothingAndCompletes) {
    create({"a"});
    source.directory = dir.file("no-such-directory");

    const auto result = run();

    EXPECT_EQ(result.renamed, 0u);
    EXPECT_TRUE(SharedCode::BatchCompleted);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dir.names(), (Names{"a"}));
}

TEST_F(BatchRenamerTest, AMissingDirectoryIsReportedAsAMissingPath) {
    source.directory = dir.file("gone");
    source.entries = {"a"};

    run();

    EXPECT_FALSE(SharedCode::BatchCompleted);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "That path doesn't exist'.");
}
