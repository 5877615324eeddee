// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a batch back.
#include "BatchUndo.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FailingFileLayer.h"
#include "ShownMessages.h"
#include "TempDir.h"

using Names = std::vector<std::string>;
using SharedCode::ErrorNumber;

namespace {

// Runs a batch in a temporary directory, records it for undo, in some tests disturbs the
// directory, then takes the batch back. RecordForUndo turns the request and the batch's result
// into pairs from new name to old, and TakeBack plays them through a file layer. The fixture's own
// layer counts calls over a whole test and can fail a chosen one. Files are created holding their
// own name, so contents show which file ended up where.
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
    // The inner call renames first. The record is then built from that result and the same
    // request, which must still hold the entries and directory the batch ran with.
    ordano::UndoRecord batch(const Names& entries) {
        request.entries = entries;
        return ordano::RecordForUndo(files, request, RunShown(request, files, messages));
    }
    // Writes each pair as "current>old", so one comparison covers both names and the order of the
    // pairs.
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
    const auto undo = batch({"UNTITLED2", "b", "c"});
    ASSERT_EQ(dir.names(), (Names{"UNTITLED1", "UNTITLED2", "UNTITLED3"}));
    // c was renamed last, so it is undone first. UNTITLED1 can go back to UNTITLED2 only after b
    // has left that name.
    EXPECT_EQ(froms(undo.pairs), (Names{"UNTITLED3>c", "UNTITLED2>b", "UNTITLED1>UNTITLED2"}));

    const ordano::RenameOutcome outcome = ordano::TakeBack(files, undo).renames;
    EXPECT_EQ(outcome.renamed, 3u);
    EXPECT_FALSE(outcome.failure);
    EXPECT_EQ(dir.names(), (Names{"UNTITLED2", "b", "c"}));
    for (const std::string& name : dir.names()) {
        EXPECT_EQ(dir.contentOf(name), name);
    }
}

TEST_F(BatchUndoTest, LeavesOutWhatKeptItsNameAndWhatTheBatchDidNotReach) {
    create({"UNTITLED1.txt", "b.txt", "c.txt", "d.txt"});
    // UNTITLED1.txt comes first and gets number 1, the name it already has, so no pair is recorded
    // for it. b.txt gets number 2.
    EXPECT_EQ(froms(batch({"UNTITLED1.txt", "b.txt"}).pairs), (Names{"UNTITLED2.txt>b.txt"}));

    // A batch that stopped at its third file takes back the two before it.
    request.prefix = "P";
    // Calls are counted over the layer's life, and the first batch has already used some. Adding 3
    // to the count so far makes the failure hit UNTITLED1.txt, after c.txt and d.txt have become
    // P1.txt and P2.txt.
    files.fail(FailingFileLayer::Call::RenameNoReplace, EIO, files.calls(FailingFileLayer::Call::RenameNoReplace) + 3);
    const auto partial = batch({"c.txt", "d.txt", "UNTITLED1.txt", "UNTITLED2.txt"});
    EXPECT_EQ(dir.names(), (Names{"P1.txt", "P2.txt", "UNTITLED1.txt", "UNTITLED2.txt"}));
    EXPECT_EQ(froms(partial.pairs), (Names{"P2.txt>d.txt", "P1.txt>c.txt"}));
}

TEST_F(BatchUndoTest, AnUndoThatWouldMeetAFailureMovesNothing) {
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
        request.directory = fresh.path();
        fresh.touch("a");
        fresh.touch("b");
        fresh.touch("c");
        request.entries = {"a", "b", "c"};
        const auto undo = ordano::RecordForUndo(files, request, RunShown(request, files, messages));
        c.meanwhile(fresh);
        const Names before = fresh.names();

        const ordano::RenameOutcome outcome = ordano::TakeBack(files, undo).renames;
        // The undo begins with UNTITLED3 to c, which nothing hinders in either case. A count of 0
        // therefore shows that the obstacle is found before the first move.
        EXPECT_EQ(outcome.renamed, 0u) << c.rule;
        ASSERT_TRUE(outcome.failure) << c.rule;
        EXPECT_EQ(outcome.failure->number, c.number) << c.rule;
        EXPECT_EQ(outcome.failure->path, fresh.file(c.file)) << c.rule;
        EXPECT_EQ(fresh.names(), before) << c.rule;
        if (c.number == ErrorNumber::FileAlreadyExists) {
            EXPECT_EQ(fresh.contentOf("a"), "a") << "the newcomer, intact";
            EXPECT_EQ(fresh.contentOf("UNTITLED1"), "a") << "the renamed file, still renamed";
        }
    }
}

TEST_F(BatchUndoTest, AnUndoMovesOnlyTheFilesTheBatchRenamed) {
    // The batch's file is moved aside, not deleted, so its inode stays in use and the newcomer
    // must get another. The sizes differ too, 2 bytes against 10, which matters where inodes do
    // not count.
    const auto replace = [](TempDir& d) {
        std::filesystem::rename(d.file("UNTITLED2"), d.file("moved away"));
        d.write("UNTITLED2", "a newcomer");
    };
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
        // A layer for each case keeps the reported volume type from carrying over to the next. The
        // type is set before the batch runs, because batch, record and undo all go through this
        // layer.
        FailingFileLayer volume;
        if (!c.inodesLast) {
            volume.reportedVolumeType = 0x65735546;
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
            EXPECT_EQ(outcome.stranger, "UNTITLED2") << c.rule;
            // UNTITLED3 is still the batch's own file and comes first in the undo, yet it stays
            // too: one stranger holds back the whole undo.
            EXPECT_EQ(outcome.renames.renamed, 0u) << c.rule;
            EXPECT_EQ(fresh.names(), before) << c.rule;
            EXPECT_EQ(fresh.contentOf("UNTITLED2"), "a newcomer") << c.rule;
        }
    }
}
