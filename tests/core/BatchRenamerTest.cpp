// SPDX-License-Identifier: GPL-3.0-or-later
// The batch on real directories: names, checks, failures, and the accelerated checks against the reference.
#include "core/BatchRenamer.h"
#include "tests/support/ExpectedTexts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/DirectorySnapshot.h"
#include "core/Naming.h"
#include "core/NumberText.h"
#include "core/VolumeTypes.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/FewerProcessors.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempDir.h"

using Names = std::vector<std::string>;

namespace {

// Runs rename batches against real temporary directories and checks what they return, what they
// show and what they leave on disk. A typical test creates files, fills the request, sends it
// through RunShown with a file layer that can be told to fail, and then compares the result, the
// messages and the names and contents in the directory. Request, layer and messages live as long
// as one test, so tests that loop over cases must reset what an earlier run left behind. Other
// tests call PlanBatch and CheckPairs directly, to compare planning and checking with a plain pass
// through the list or a listing held in memory.
class BatchRenamerTest : public ::testing::Test {
protected:
    // With these defaults the entries become UNTITLED0001, UNTITLED0002 and so on, each keeping
    // its own extension. A test that needs other names overrides single fields before it runs.
    void SetUp() override {
        source.prefix = "UNTITLED";
        source.startingNumber = "0001";
        source.increment = "0001";
        source.extensionChoice = "*";
        source.directory = dir.path();
    }

    // A touched file holds its own name as content, so contentOf tells after a batch which source
    // ended up under a new name.
    void create(const Names& names) {
        for (const auto& name : names) {
            dir.touch(name);
        }
    }
    // Uses the fixture's layer, whose planned faults and call counts carry over from run to run.
    // Tests that need a new layer for each case call RunShown themselves.
    ordano::BatchResult run() { return RunShown(source, files, messages); }

    TempDir dir;
    ordano::BatchRequest source;
    FailingFileLayer files;
    ShownMessages messages;
};

}  // namespace

TEST_F(BatchRenamerTest, RenamesInListOrderKeepingEachExtension) {
    create({"a.txt", "b.doc", "c", "d.b.c"});
    // The list is deliberately not in alphabetical order: b.doc comes first and must get 0001,
    // although a.txt sorts before it.
    source.entries = {"b.doc", "a.txt", "c", "d.b.c"};

    const auto result = run();

    EXPECT_EQ(result.renamed, 4u);
    EXPECT_TRUE(messages.completed);
    EXPECT_TRUE(messages.shown.empty());
    // An extension begins at the first dot, so d.b.c keeps .b.c and not just .c; c has no dot and
    // gets no extension. The expected names stand in sorted order, as names() returns them.
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001.doc", "UNTITLED0002.txt", "UNTITLED0003", "UNTITLED0004.b.c"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0001.doc"), "b.doc");
    EXPECT_EQ(dir.contentOf("UNTITLED0002.txt"), "a.txt");
}

TEST_F(BatchRenamerTest, AppliesTheExtensionChoiceAndADirectoryEndingInASeparator) {
    const struct {
        // An empty choice drops the extension and any other text replaces it. The single star of
        // the default is special, but two stars are taken literally and end up in the name.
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
        // The path ends in a slash here, and the entries must still be found and renamed in the
        // same directory.
        source.directory = fresh.path() + "/";
        source.entries = {"x.jpg", "y"};
        source.extensionChoice = c.choice;
        run();
        EXPECT_EQ(fresh.names(), c.expected) << "choice '" << c.choice << "'";
    }
}

// In the first case b should become UNTITLED0002, which an unlisted file holds. In the second that
// name belongs to the third entry, which would move away too late. In the third an increment of 0
// gives b the same UNTITLED0001 as a.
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

        // Shown messages pile up over the cases, so without this the count of exactly one below
        // would fail from the second case on.
        messages.shown.clear();

        const auto result = run();

        EXPECT_EQ(result.renamed, 0u) << c.rule;
        EXPECT_FALSE(messages.completed) << c.rule;
        EXPECT_EQ(fresh.names(), c.files) << c.rule;
        // Asserted rather than expected, because the lines below index the first message and
        // dereference the failure.
        ASSERT_EQ(messages.shown.size(), 1u) << c.rule;
        ASSERT_TRUE(result.failure) << c.rule;
        EXPECT_EQ(result.failure->number, SharedCode::ErrorNumber::FileAlreadyExists) << c.rule;
        EXPECT_EQ(messages.shown[0].text, kExistsMessage);
        EXPECT_EQ(source.entries, c.entries) << c.rule;
        // Zero calls show that the collision was found before the first move, not met halfway and
        // undone. The layer is shared by the cases, so the count covers the earlier ones too.
        EXPECT_EQ(files.calls(FailingFileLayer::Call::RenameNoReplace), 0) << c.rule;
    }
}

TEST_F(BatchRenamerTest, ANameMovedAwayEarlierInTheBatchIsFree) {
    create({"UNTITLED2", "b"});
    // The width comes from the number before, not from the increment: 1 plus "0001" gives 2 and
    // not 0002, so b's target is exactly the name the first entry gives up.
    source.startingNumber = "1";
    source.entries = {"UNTITLED2", "b"};

    run();

    EXPECT_TRUE(messages.completed);
    // The contents show the order: the old UNTITLED2 moved to UNTITLED1 first, and b then took the
    // free name.
    EXPECT_EQ(dir.contentOf("UNTITLED1"), "UNTITLED2");
    EXPECT_EQ(dir.contentOf("UNTITLED2"), "b");
}

TEST_F(BatchRenamerTest, AFailurePartwayStopsThereAndASecondRunFinishes) {
    create({"a", "b", "c", "d", "e"});
    source.entries = {"a", "b", "c", "d", "e"};
    // Only the third rename call fails, the one for c. By then a and b have moved, and the checks
    // beforehand have passed.
    files.fail(FailingFileLayer::Call::RenameNoReplace, EIO, 3);

    const auto first = run();

    EXPECT_EQ(first.renamed, 2u);
    EXPECT_FALSE(messages.completed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Internal disk error.");
    // Nothing is rolled back: the two finished renames stay, and the entries from c on keep their
    // names.
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "d", "e"}));
    EXPECT_EQ(first.newNames, (Names{"UNTITLED0001", "UNTITLED0002"}));

    // The second run is given the names as they are now. The first two entries are then their own
    // targets and keep numbers 1 and 2 in use, so c goes on with 0003 instead of starting over.
    source.entries = {"UNTITLED0001", "UNTITLED0002", "c", "d", "e"};
    files.heal(FailingFileLayer::Call::RenameNoReplace);

    const auto second = run();

    // Five, not three: the two entries already in place count as renamed.
    EXPECT_EQ(second.renamed, 5u);
    EXPECT_TRUE(messages.completed);
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003", "UNTITLED0004", "UNTITLED0005"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0005"), "e");
}

TEST_F(BatchRenamerTest, AFileThatIsItsOwnTargetStaysAndCounts) {
    create({"UNTITLED0001.txt", "b.txt"});
    // The first entry gets number 1 and keeps .txt, so its target is its present name. That must
    // not be taken for a collision with an existing file, and b.txt must still get number 2.
    source.entries = {"UNTITLED0001.txt", "b.txt"};

    const auto result = run();

    EXPECT_EQ(result.renamed, 2u);
    EXPECT_TRUE(messages.completed);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001.txt", "UNTITLED0002.txt"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0002.txt"), "b.txt");
}

TEST_F(BatchRenamerTest, AnErrorWithoutAMessageOfItsOwnIsHandedBackWithTheSystemsWords) {
    create({"a", "c"});
    // The first entry could be renamed, but the missing second one is found before anything moves,
    // so a stays as well.
    source.entries = {"a", "vanished", "c"};

    const auto missing = run();

    EXPECT_EQ(missing.renamed, 0u) << "a missing source is foreseen";
    ASSERT_TRUE(missing.failure);
    EXPECT_EQ(missing.failure->number, SharedCode::ErrorNumber::FileNotFound);
    EXPECT_EQ(missing.failure->path, dir.file("vanished"));
    EXPECT_FALSE(messages.completed);
    ASSERT_EQ(messages.shown.size(), 1u);
    // This error has no fixed wording, so the message is the system's text, two carriage returns
    // and the full path of the source.
    EXPECT_EQ(messages.shown[0].text, std::string(std::strerror(ENOENT)) + "\r\r" + dir.file("vanished"));
    EXPECT_EQ(dir.names(), (Names{"a", "c"}));

    source.entries = {"a", "c"};
    // The run above stopped before its first rename, so the second call counted is the one for c,
    // after a has moved.
    files.fail(FailingFileLayer::Call::RenameNoReplace, EBUSY, 2);

    const auto busy = run();

    EXPECT_EQ(busy.renamed, 1u);
    ASSERT_TRUE(busy.failure);
    EXPECT_EQ(busy.failure->number, SharedCode::ErrorNumber::PathFileAccess);
    // The error number groups several system errors, while the description keeps the exact words
    // for EBUSY.
    EXPECT_EQ(busy.failure->description, std::strerror(EBUSY));
    EXPECT_FALSE(messages.completed);
    // The new names list what was really moved, so after a failure at the second entry it holds
    // one name.
    EXPECT_EQ(busy.newNames, (Names{"UNTITLED0001"}));
}

TEST_F(BatchRenamerTest, AnIllegalTargetNameNeverLeavesTheDirectory) {
    const struct {
        const char* rule;
        // These are strings, not char pointers, so that a NUL inside a prefix survives; its case
        // passes the length 3 because the literal would otherwise end at the NUL.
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
        // The files lie one level down, so a target such as ../escaped1 would turn up in the
        // parent, where the test can see it.
        TempDir parent;
        parent.mkdir("work");
        const std::string work = parent.file("work");
        for (const char* name : {"a", "b"}) {
            TempDir::touchAt(work, name);
        }
        source.directory = work;
        source.entries = {"a", "b"};
        source.prefix = c.prefix;
        // An empty number together with an empty extension leaves the prefix as the whole name.
        // That is how the first target becomes exactly two dots, or nothing at all.
        source.startingNumber = c.start;
        source.extensionChoice = c.extension;
        messages.shown.clear();

        run();

        EXPECT_FALSE(messages.completed) << c.rule;
        ASSERT_EQ(messages.shown.size(), 1u) << c.rule;
        EXPECT_EQ(messages.shown[0].text, "That filename is illegal.") << c.rule;
        // The parent must still hold the work directory alone, which shows that nothing was moved
        // up and out of it.
        EXPECT_EQ(parent.names(), (Names{"work"})) << c.rule;
        EXPECT_EQ(TempDir::namesAt(work), (Names{"a", "b"})) << c.rule;
    }
}

TEST_F(BatchRenamerTest, NamesAreBytesNotText) {
    // These bytes are not valid UTF-8. The name must reach the system unchanged, and the dot must
    // still be found so that .tif is kept.
    const std::string invalid = "\xff\xfe-scan.tif";
    create({invalid});
    source.entries = {invalid};

    run();

    EXPECT_TRUE(messages.completed);
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001.tif"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0001.tif"), invalid);

    // A volume that stores bytes takes targets that are no UTF-8 too.
    source.prefix = "X\xc0\xaf\xed\xa0\x80";
    // The source is now the name the first run produced. Numbering starts at 0001 again, because a
    // run does not advance the request's starting number.
    source.entries = {"UNTITLED0001.tif"};

    run();

    EXPECT_TRUE(messages.completed);
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the zeros and the 1 of 0001 would become part of the last escape.
    EXPECT_EQ(dir.names(), (Names{"X\xc0\xaf\xed\xa0\x80"
                                  "0001.tif"}));
}

TEST_F(BatchRenamerTest, AnEmptyListRenamesNothingAndCompletes) {
    create({"a"});
    // The directory does not exist, yet with no entries the batch completes without a message. The
    // next test shows that one entry is enough to turn the same situation into a failure.
    source.directory = dir.file("no-such-directory");

    const auto result = run();

    EXPECT_EQ(result.renamed, 0u);
    EXPECT_TRUE(messages.completed);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dir.names(), (Names{"a"}));
}

TEST_F(BatchRenamerTest, AMissingDirectoryIsReportedAsAMissingPath) {
    source.directory = dir.file("gone");
    source.entries = {"a"};

    run();

    // The missing directory is reported once, as a missing path, and not as a missing file for the
    // entry in it.
    EXPECT_FALSE(messages.completed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "That path doesn't exist'.");
}

namespace {

using Call = FailingFileLayer::Call;

// Creates a file with O_EXCL, as a careful program does; false when the name is taken.
bool createTheirs(const std::string& path, const std::string& content) {
    // O_EXCL makes the check and the creation one step, so success means that the name was free at
    // that very moment.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // A short write counts as a failure too, even though the file exists by then. True therefore
    // means that the name was taken and the whole content handed over.
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ::close(fd);
    return written;
}

}  // namespace

TEST_F(BatchRenamerTest, AnotherProgramTakingTheTargetAtTheWorstMomentKeepsItsFile) {
    const struct {
        // The batch has three ways to rename without overwriting. It moves down to the next when
        // the volume refuses one: a rename that does not replace, then a link followed by an
        // unlink, then an exclusively created placeholder that is renamed over.
        const char* rung;
        bool refuseNoReplace;
        bool refuseLinks;
        Call claim;  // the call that takes the second target name
    } cases[] = {
        {"renameat2", false, false, Call::RenameNoReplace},
        {"link and unlink", true, false, Call::Link},
        {"placeholder", true, true, Call::CreateExclusive},
    };
    // The length is given because of the NUL inside: ten letters and spaces, the NUL, one byte and
    // the newline make 13. The exact bytes later show whether the file was truncated or rewritten.
    const std::string theirs("their file\0\xff\n", 13);
    for (const auto& c : cases) {
        TempDir fresh;
        fresh.touch("a");
        fresh.touch("b");
        // A new layer for each case, so that call counts start at zero and no refusal from the
        // case before remains.
        FailingFileLayer racing;
        if (c.refuseNoReplace) {
            racing.refuseNoReplace();
        }
        if (c.refuseLinks) {
            racing.refuseLinks();
        }
        bool created = false;
        // The hook runs just before the second claim, the one for b. The checks beforehand have
        // already found UNTITLED0002 free by then, so only the claim itself can notice the
        // newcomer.
        racing.before(c.claim, 2, [&] { created = createTheirs(fresh.file("UNTITLED0002"), theirs); });
        source.directory = fresh.path();
        source.entries = {"a", "b"};
        messages.shown.clear();

        const auto result = RunShown(source, racing, messages);

        // Makes sure that the other program really got the name; otherwise the failure below would
        // come from something other than the lost race.
        ASSERT_TRUE(created) << c.rung;
        EXPECT_EQ(result.renamed, 1u) << c.rung;
        EXPECT_FALSE(messages.completed) << c.rung;
        ASSERT_EQ(messages.shown.size(), 1u) << c.rung;
        EXPECT_EQ(messages.shown[0].text, kExistsMessage) << c.rung;
        // The first rename stands, b keeps its old name, and the contested name belongs to the
        // other program on every rung.
        EXPECT_EQ(fresh.names(), (Names{"UNTITLED0001", "UNTITLED0002", "b"})) << c.rung;
        EXPECT_EQ(fresh.contentOf("UNTITLED0002"), theirs) << c.rung;
        EXPECT_EQ(fresh.contentOf("b"), "b") << c.rung;
    }
}

TEST_F(BatchRenamerTest, OnThePlaceholderRungTheNameIsClaimedBeforeTheRename) {
    create({"a"});
    files.refuseNoReplace();
    files.refuseLinks();
    // Starts as true, so the test also fails if the hook does not run at all.
    bool theyGotIt = true;
    // Just before the plain rename the placeholder must already hold the name. A rename onto an
    // unclaimed name would silently replace whatever another program had put there in the
    // meantime.
    files.before(Call::Rename, 1, [&] { theyGotIt = createTheirs(dir.file("UNTITLED0001"), "theirs"); });
    source.entries = {"a"};

    const auto result = run();

    EXPECT_FALSE(theyGotIt);
    EXPECT_EQ(result.renamed, 1u);
    EXPECT_TRUE(messages.completed);
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001"}));
    // The content shows that the real file has replaced the placeholder.
    EXPECT_EQ(dir.contentOf("UNTITLED0001"), "a");
}

// A large batch is planned in ranges at once: every target is the one a single run through the entries
// gives, numbers carried by the same additions, widths carried across ranges, the plan cut at the first
// illegal target wherever it falls.
TEST_F(BatchRenamerTest, ALargePlanNumbersAsOneRunThroughTheEntriesDoes) {
    constexpr std::size_t kCount = 100000;
    const struct {
        // From 5 by -0.1 the sum passes zero around entry 50; from 7 by -0.0001 it does so only
        // around entry 70000, so the minus sign first shows far into the list.
        const char* start;
        const char* increment;
        std::optional<std::size_t> illegalAt;
        // A second illegal target further on, at 99998 against 60001. A range that finds it first
        // must not win over the earlier one.
        std::optional<std::size_t> illegalLater;
    } cases[] = {
        {"0001", "1", std::nullopt, std::nullopt},
        // Widths that grow inside ranges; fractions that carry rounding, across zero; the widest text late.
        {"1", "1", std::nullopt, std::nullopt},
        {"5", "-0.1", std::nullopt, std::nullopt},
        {"7", "-0.0001", std::nullopt, std::nullopt},
        {"0001", "1", 99999, std::nullopt},
        {"0001", "1", 60001, 99998},
    };
    for (const std::size_t processors : kProcessorCounts) {
        // Every case runs once for each processor count, and the trace puts that count into the
        // failure output.
        SCOPED_TRACE(std::to_string(processors) + " processors");
        const FewerProcessors fewer(processors);
        for (const auto& c : cases) {
            ordano::BatchRequest request = source;
            request.startingNumber = c.start;
            request.increment = c.increment;
            request.entries.clear();
            for (std::size_t i = 0; i < kCount; ++i) {
                // An optional without a value equals no index, so the legal cases need no extra
                // test. The 300-letter extension makes the target too long at the chosen entries;
                // all others share .jpg.
                request.entries.push_back(
                    "f" + std::to_string(i) +
                    (c.illegalAt == i || c.illegalLater == i ? "." + std::string(300, 'e') : ".jpg"));
            }

            const ordano::BatchPlan plan = ordano::PlanBatch(request, ordano::NameLimit{});

            // The plan holds exactly the pairs before the first illegal one: an illegal entry at
            // index 60001 leaves 60001 pairs, 0 to 60000.
            const std::size_t planned = c.illegalAt.value_or(kCount);
            EXPECT_EQ(plan.illegalAt, c.illegalAt) << c.start << " " << c.increment;
            ASSERT_EQ(plan.pairs.size(), planned) << c.start << " " << c.increment;
            // The reference is a plain loop that adds the increment again and again. Start plus
            // index times increment would round differently for steps such as -0.1, which binary
            // fractions cannot hold exactly, and so could give other digits.
            double number = SharedCode::TextToNumber(c.start);
            std::string numberText = c.start;
            std::size_t differing = 0;
            for (std::size_t i = 0; i < planned; ++i) {
                const std::string expected = SharedCode::TargetFileName("UNTITLED", numberText, "jpg");
                if (plan.pairs[i].from != request.entries[i] || plan.pairs[i].to != expected) {
                    EXPECT_EQ(plan.pairs[i].to, expected) << c.start << " " << c.increment << " at " << i;
                    // Stops after three differences, since one early slip in the carried number
                    // could otherwise print many thousands of lines.
                    if (++differing == 3) {
                        break;
                    }
                }
                number += SharedCode::TextToNumber(c.increment);
                // The text before decides the width of the next one: 0001 is followed by 0002, and
                // once a number has grown wider its successor starts from that width.
                numberText = SharedCode::PadNumber(number, numberText);
            }
        }
    }
}

TEST_F(BatchRenamerTest, ANameTooLongStopsThePlanThereInBoundedMemory) {
    // One mebibyte of prefix times 5000 entries would come to nearly 5 GiB of target names if the
    // plan built them all before checking their length.
    const std::string huge(1 << 20, 'x');
    Names many;
    for (int i = 0; i < 5000; ++i) {
        many.push_back("f" + std::to_string(i));
    }
    create(many);
    source.entries = many;
    source.prefix = huge;

    const ordano::BatchPlan plan = ordano::PlanBatch(source, ordano::NameLimit{});
    EXPECT_TRUE(plan.pairs.empty());
    // Already the first target is illegal, so the plan stops at index 0 with no pairs, whatever
    // the length of the list.
    EXPECT_EQ(plan.illegalAt, std::optional<std::size_t>(0));

    const auto result = run();

    EXPECT_EQ(result.renamed, 0u);
    EXPECT_FALSE(messages.completed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "That filename is illegal.");
    EXPECT_EQ(dir.names().size(), 5000u);
}

TEST_F(BatchRenamerTest, TheFirstFailureInListOrderIsTheOneReported) {
    const struct {
        const char* rule;
        // The long source has 2 + 250 = 252 bytes and can still be created on a volume that allows
        // 255. Its target, UNTITLED0003 with a dot and the same 250 letters, has 263.
        Names entries;
        // Null where the text would contain the path; that case is checked by number and path
        // instead.
        const char* message;
    } cases[] = {
        // The third source's own extension makes its target too long.
        {"an illegal target after the others",
         {"a", "b", std::string("c.") + std::string(250, 'e')},
         "That filename is illegal."},
        {"a missing source before the illegal target",
         {"a", "gone", std::string("c.") + std::string(250, 'e')},
         nullptr},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        for (const auto& name : c.entries) {
            if (name != "gone") {
                fresh.touch(name);
            }
        }
        source.directory = fresh.path();
        source.entries = c.entries;
        messages.shown.clear();

        const ordano::BatchPlan plan = ordano::PlanBatch(source, ordano::NameLimit{});
        // Both plans end before the third entry, so a missing second source lies among the planned
        // pairs and must be reported ahead of the illegal target behind them.
        EXPECT_EQ(plan.pairs.size(), 2u) << c.rule;
        const auto result = run();

        EXPECT_EQ(result.renamed, 0u) << c.rule;
        ASSERT_TRUE(result.failure) << c.rule;
        if (c.message != nullptr) {
            ASSERT_EQ(messages.shown.size(), 1u) << c.rule;
            EXPECT_EQ(messages.shown[0].text, c.message) << c.rule;
        } else {
            EXPECT_EQ(result.failure->number, SharedCode::ErrorNumber::FileNotFound) << c.rule;
            EXPECT_EQ(result.failure->path, fresh.file("gone")) << c.rule;
        }
        // The directory must be as it was created: the entries without the one that was not there,
        // sorted because names() returns them so.
        auto expected = c.entries;
        std::erase(expected, "gone");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(fresh.names(), expected) << c.rule;
    }
}

namespace {

// A listing on show, stamped a clock tick after the directory's last change as a user's would be, on a
// volume reported as tmpfs, whose directory times the kernel keeps.
std::shared_ptr<const ordano::DirectorySnapshot> snapshotOf(FailingFileLayer& layer, const std::string& directory) {
    // The type stays set on the layer after this returns, so a batch run later with the same layer
    // sees it too.
    layer.reportedVolumeType = ordano::kTmpfsVolume;
    ordano::OpenDirectory open(layer, directory);
    auto listing = std::make_shared<ordano::DirectorySnapshot>();
    // A listing read too soon after the last change cannot be told from one read before it. The
    // loop therefore reads again every 2 ms until the stamp is dependable, and gives up after 200
    // tries, at least 400 ms.
    for (int tries = 0; tries < 200 && !listing->stamp.dependable; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(ordano::ReadSnapshot(layer, open.fd(), *listing), 0);
    }
    EXPECT_TRUE(listing->stamp.dependable);
    return listing;
}

// What a batch did, with the paths its failure and its messages name taken relative to its directory.
struct Outcome {
    std::size_t renamed;
    // Empty when the batch reported no failure.
    std::optional<SharedCode::ErrorNumber> number;
    std::string path;
    std::vector<std::string> texts;
    Names after;
};

// Makes runs in different temporary directories comparable: their random paths are cut out, and
// what remains depends on the batch alone.
Outcome outcomeOf(const ordano::BatchResult& result, const ShownMessages& shown, const TempDir& directory) {
    Outcome outcome;
    outcome.renamed = result.renamed;
    if (result.failure) {
        outcome.number = result.failure->number;
        // Keeps what follows the directory's path. This relies on the failure naming the directory
        // or something in it, since substr throws when the start lies beyond the end.
        outcome.path = result.failure->path.substr(directory.path().size());
    }
    for (const auto& message : shown.shown) {
        // The text of an error without a message of its own names the path, in a directory of its own.
        std::string text = message.text;
        if (const std::size_t at = text.find(directory.path()); at != std::string::npos) {
            text.replace(at, directory.path().size(), "<dir>");
        }
        outcome.texts.push_back(text);
    }
    outcome.after = directory.names();
    return outcome;
}

}  // namespace

// A batch small against its directory looks its names up instead of reading the directory, and one given
// the listing on show while the directory is unchanged checks against it: the same cases give the same
// outcome, the same first failure and the same message every way.
TEST_F(BatchRenamerTest, LookingNamesUpOrHoldingTheListingAnswersAsReadingTheDirectoryDoes) {
    const std::string tooLong = std::string("c.") + std::string(250, 'e');
    const struct {
        const char* rule;
        Names files;
        Names entries;
        const char* increment;
    } cases[] = {
        {"every name free", {"a", "b", "other"}, {"b", "a"}, "1"},
        {"a name moved away earlier is free", {"UNTITLED0002", "b"}, {"UNTITLED0002", "b"}, "1"},
        {"a file that is its own target", {"UNTITLED0001", "b"}, {"UNTITLED0001", "b"}, "1"},
        {"target is a file outside the list", {"UNTITLED0002", "a", "b"}, {"a", "b"}, "1"},
        {"target is the source of a later entry", {"UNTITLED0002", "a", "b"}, {"a", "b", "UNTITLED0002"}, "1"},
        {"a number repeats", {"a", "b", "c"}, {"a", "b", "c"}, "0"},
        {"a missing source", {"a", "c"}, {"a", "gone", "c"}, "1"},
        {"a missing source that is its own target", {"a"}, {"a", "UNTITLED0002"}, "1"},
        {"a target taken by a directory", {"a", "b"}, {"a", "b", "dir"}, "1"},
        {"an illegal target after the others", {"a", "b", tooLong}, {"a", "b", tooLong}, "1"},
        {"names that are bytes", {"caf\xe9", "x\xff"}, {"x\xff", "caf\xe9"}, "1"},
        {"no source with a letter", {"1", "2", "UNTITLED0001"}, {"1", "2"}, "1"},
        {"both spellings of a name", {"a", "A", "UNTITLED0002"}, {"a", "A"}, "1"},
    };
    // The last value counts the ways and sizes the array. The enum is unscoped, so a way serves as
    // an index and prints as 0, 1 or 2 in a failure.
    enum Way { Reading, LookingUp, Holding, Ways };
    for (const auto& c : cases) {
        Outcome outcomes[Ways];
        for (const Way way : {Reading, LookingUp, Holding}) {
            TempDir fresh;
            for (const auto& name : c.files) {
                fresh.touch(name);
            }
            // Bears the name that number 3 gives, and takes it just as a file would.
            fresh.mkdir("UNTITLED0003");
            for (int filler = 0; filler < 20; ++filler) {
                fresh.touch("filler" + std::to_string(filler));
            }
            FailingFileLayer layer;
            // A huge reported size makes the batch look small against its directory, so it looks
            // its names up. Size 0 makes reading the choice, also for the held listing, where it
            // is then the listing that spares the reading.
            layer.directorySize = way == LookingUp ? 1 << 30 : 0;
            ordano::BatchRequest request = source;
            request.directory = fresh.path();
            request.entries = c.entries;
            request.increment = c.increment;
            request.extensionChoice = "";
            if (way == Holding) {
                // Taken after the last file is created, since any change afterwards would make the
                // listing stale.
                request.listing = snapshotOf(layer, fresh.path());
            }
            // Counted after the snapshot, which reads the directory itself; those readings must
            // not be charged to the batch.
            const int readingsBefore = layer.calls(Call::ReadDirectory);
            ShownMessages shown;

            const auto result = RunShown(request, layer, shown);

            outcomes[way] = outcomeOf(result, shown, fresh);
            const bool readsTheDirectory = layer.calls(Call::ReadDirectory) > readingsBefore;
            // Where the directory might fold case, the reading decides.
            const bool mustRead =
                std::string(c.rule) == "no source with a letter" || std::string(c.rule) == "both spellings of a name";
            // The held listing spares the reading in every case, even in the two where looking up
            // has to fall back on it.
            EXPECT_EQ(readsTheDirectory, way == Reading || (way == LookingUp && mustRead)) << c.rule << way;
        }
        // The outcome of reading is the reference, so a difference shows which of the other two
        // ways departs from it.
        for (const Way way : {LookingUp, Holding}) {
            EXPECT_EQ(outcomes[way].renamed, outcomes[Reading].renamed) << c.rule << way;
            EXPECT_EQ(outcomes[way].number, outcomes[Reading].number) << c.rule << way;
            EXPECT_EQ(outcomes[way].path, outcomes[Reading].path) << c.rule << way;
            EXPECT_EQ(outcomes[way].texts, outcomes[Reading].texts) << c.rule << way;
            EXPECT_EQ(outcomes[way].after, outcomes[Reading].after) << c.rule << way;
        }
    }
}

// A batch this large is checked in parts side by side: a name's part must not change what the play-through
// finds, nor which failure comes first, with the names read or held.
TEST_F(BatchRenamerTest, ALargeBatchIsCheckedAsOnePlayThroughInOrder) {
    constexpr std::size_t kCount = 70000;
    const auto listed = [](std::size_t i) { return "f" + std::to_string(i); };
    const auto target = [](std::size_t i) { return "t" + std::to_string(i); };
    for (std::size_t i = 0; i < kCount; ++i) {
        // The files are created once for all cases, because CheckPairs only checks and moves
        // nothing.
        dir.touch(listed(i));
    }
    const std::string tooLong(300, 'x');
    using Change = std::function<void(std::vector<ordano::RenamePair>&)>;
    // The captures are copies, because the returned change is applied long after the helper's own
    // parameters are gone.
    const auto from = [](std::size_t at, const std::string& name) {
        return [at, name](std::vector<ordano::RenamePair>& pairs) { pairs[at].from = name; };
    };
    const auto into = [](std::size_t at, const std::string& name) {
        return [at, name](std::vector<ordano::RenamePair>& pairs) { pairs[at].to = name; };
    };
    const struct {
        const char* rule;
        std::vector<Change> changes;
        // When a pair has several faults, an illegal target comes before a missing source, and a
        // missing source before a taken target. Between pairs the lower index wins, whatever the
        // kind of error.
        std::optional<std::size_t> failingPair;
        int error;
    } cases[] = {
        {"every name free", {}, std::nullopt, 0},
        {"each target moved away by the pair before",
         {[&](auto& pairs) {
             for (std::size_t i = 1; i < kCount; ++i) {
                 // Pair 1 takes f0, which pair 0 has just left, and so on to the end. A part that
                 // ignored the moves made in other parts would call such a name taken.
                 pairs[i].to = listed(i - 1);
             }
         }},
         std::nullopt,
         0},
        {"a file that keeps its name", {into(100, listed(100))}, std::nullopt, 0},
        {"a target taken by a later source", {into(50000, listed(50001))}, 50000, EEXIST},
        {"a target taken by a source that moved on", {into(50000, listed(7))}, std::nullopt, 0},
        {"a target reached twice", {into(60000, target(10))}, 60000, EEXIST},
        {"a source that moved away before", {from(65000, listed(5))}, 65000, ENOENT},
        {"a missing source before a taken target", {from(40000, "gone"), into(50000, listed(50001))}, 40000, ENOENT},
        {"a taken target before a missing source", {into(30000, listed(30001)), from(60000, "gone")}, 30000, EEXIST},
        {"a missing file that keeps its name", {from(20000, "gone"), into(20000, "gone")}, 20000, ENOENT},
        {"a missing source whose target is taken", {from(45000, "gone"), into(45000, listed(45001))}, 45000, ENOENT},
        {"an illegal target before a taken one",
         {into(45000, tooLong), into(50000, listed(50001))},
         45000,
         ENAMETOOLONG},
        {"an illegal target after a taken one", {into(44000, listed(44001)), into(45000, tooLong)}, 44000, EEXIST},
        {"an illegal target of a missing source", {from(45000, "gone"), into(45000, tooLong)}, 45000, ENAMETOOLONG},
        {"the first and the last pair fail", {into(0, listed(1)), into(kCount - 1, listed(2))}, 0, EEXIST},
    };
    FailingFileLayer layer;
    const auto held = snapshotOf(layer, dir.path());
    ordano::OpenDirectory open(layer, dir.path());
    ordano::NameLimit limit;
    layer.nameLimit(open.fd(), limit);
    for (const std::size_t processors : kProcessorCounts) {
        SCOPED_TRACE(std::to_string(processors) + " processors");
        const FewerProcessors fewer(processors);
        for (const auto& c : cases) {
            // Built anew for each case, because the changes are made in place.
            std::vector<ordano::RenamePair> pairs;
            for (std::size_t i = 0; i < kCount; ++i) {
                pairs.push_back({listed(i), target(i)});
            }
            for (const Change& change : c.changes) {
                change(pairs);
            }
            // A null listing makes the check read the names, the other hands them over. The cast
            // gives both elements one type, without which the list in braces would not compile.
            for (const ordano::DirectorySnapshot* listing :
                 {static_cast<const ordano::DirectorySnapshot*>(nullptr), held.get()}) {
                const ordano::PreCheck check = ordano::CheckPairs(layer, open.fd(), dir.path(), pairs, limit, listing);

                const char* way = listing != nullptr ? " (held)" : " (read)";
                ASSERT_EQ(check.failure.has_value(), c.failingPair.has_value()) << c.rule << way;
                if (c.failingPair) {
                    // The failure names the source of the failing pair, even when it is the target
                    // that is taken or illegal.
                    const SharedCode::FileError expected =
                        SharedCode::MakeFileError(c.error, dir.file(pairs[*c.failingPair].from));
                    EXPECT_EQ(check.failure->number, expected.number) << c.rule << way;
                    EXPECT_EQ(check.failure->path, expected.path) << c.rule << way;
                    EXPECT_EQ(check.failure->description, expected.description) << c.rule << way;
                }
            }
        }
    }
}

// A listing that no longer describes the directory, or whose stamp cannot tell, gives way to a reading: the
// batch then fails before anything moves, where trusting the listing would rename the first file.
TEST_F(BatchRenamerTest, AListingThatMayBeStaleGivesWayToAReading) {
    // The names from before a change, stamped a clock tick after it on a volume of the type: where the kernel
    // does not keep the directory's times itself, they may be as they were.
    const auto stampedLaterOn = [](unsigned long type) {
        // Removes b and then renews the stamp alone, so the listing still names b while its stamp
        // looks current. Only the type of volume can then warn the batch against believing it.
        return [type](TempDir& d, FailingFileLayer& layer, std::shared_ptr<ordano::DirectorySnapshot>& listing) {
            std::filesystem::remove(d.file("b"));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            layer.reportedVolumeType = type;
            ordano::OpenDirectory open(layer, d.path());
            ASSERT_EQ(ordano::TakeStamp(layer, open.fd(), listing->stamp), 0);
        };
    };
    const struct {
        const char* rule;
        std::function<void(TempDir&, FailingFileLayer&, std::shared_ptr<ordano::DirectorySnapshot>&)> change;
        // Without a value the test asks for a failure of any kind, and leaves number and path
        // unchecked.
        std::optional<SharedCode::ErrorNumber> number;
        const char* failing;
    } cases[] = {
        {"a file now takes a target", [](TempDir& d, FailingFileLayer&, auto&) { d.touch("UNTITLED0002"); },
         std::nullopt, nullptr},
        {"a source is gone", [](TempDir& d, FailingFileLayer&, auto&) { std::filesystem::remove(d.file("b")); },
         SharedCode::ErrorNumber::FileNotFound, "b"},
        {"FUSE, fuseblk among it", stampedLaterOn(ordano::kFuseVolume), SharedCode::ErrorNumber::FileNotFound, "b"},
        {"vfat or msdos", stampedLaterOn(ordano::kFatVolume), SharedCode::ErrorNumber::FileNotFound, "b"},
        {"exfat", stampedLaterOn(ordano::kExfatVolume), SharedCode::ErrorNumber::FileNotFound, "b"},
        {"ntfs3", stampedLaterOn(ordano::kNtfs3Volume), SharedCode::ErrorNumber::FileNotFound, "b"},
        {"a share", stampedLaterOn(ordano::kSmb2Volume), SharedCode::ErrorNumber::FileNotFound, "b"},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        for (const char* name : {"a", "b", "c"}) {
            fresh.touch(name);
        }
        FailingFileLayer layer;
        // Size 0 rules out looking names up, so giving the listing up shows as a reading that can
        // be counted.
        layer.directorySize = 0;
        // The cast is allowed because snapshotOf creates the listing as a mutable object and adds
        // const only on return.
        auto listing = std::const_pointer_cast<ordano::DirectorySnapshot>(snapshotOf(layer, fresh.path()));
        c.change(fresh, layer, listing);
        // Taken after the change, so the comparison at the end sees what the batch did and not
        // what the case itself altered.
        const Names before = fresh.names();
        const int readingsBefore = layer.calls(Call::ReadDirectory);
        ordano::BatchRequest request = source;
        request.directory = fresh.path();
        request.entries = {"a", "b", "c"};
        request.extensionChoice = "";
        request.listing = listing;
        ShownMessages shown;

        const auto result = RunShown(request, layer, shown);

        EXPECT_GT(layer.calls(Call::ReadDirectory), readingsBefore) << c.rule;
        // Trusting the old listing, the batch would rename a and stumble only at b, leaving a
        // count of 1.
        EXPECT_EQ(result.renamed, 0u) << c.rule;
        ASSERT_TRUE(result.failure) << c.rule;
        if (c.number) {
            EXPECT_EQ(result.failure->number, *c.number) << c.rule;
            EXPECT_EQ(result.failure->path, fresh.file(c.failing)) << c.rule;
        }
        EXPECT_EQ(fresh.names(), before) << c.rule;
    }
}

TEST_F(BatchRenamerTest, ANameOfExactlyTheVolumesMaximumLengthRenames) {
    // The limit is asked of the volume itself, because the maximum can differ from one file system
    // to another.
    ordano::NameLimit limit;
    {
        ordano::OpenDirectory open(files, dir.path());
        ASSERT_EQ(files.nameLimit(open.fd(), limit), 0);
    }
    for (const long extra : {0L, 1L}) {
        TempDir fresh;
        fresh.touch("a.txt");
        source.directory = fresh.path();
        source.entries = {"a.txt"};
        // The number and the extension take 8 bytes. With a limit of 255 the prefix is 247 long
        // and the name fits exactly; with one more it comes to 256 and is refused.
        source.prefix = std::string(static_cast<std::size_t>(limit.length - 8 + extra), 'p');  // + "0001.txt"
        messages.shown.clear();

        const auto result = run();

        if (extra == 0) {
            EXPECT_TRUE(messages.completed);
            ASSERT_EQ(result.newNames.size(), 1u);
            EXPECT_EQ(static_cast<long>(result.newNames[0].size()), limit.length);
            EXPECT_EQ(fresh.names(), result.newNames);
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "That filename is illegal.");
            EXPECT_EQ(fresh.names(), (Names{"a.txt"}));
        }
    }
}

TEST_F(BatchRenamerTest, ANameTheVolumeRefusesIsIllegalWhileSourceAndDirectoryRemain) {
    const struct {
        // ENOENT from a rename usually means a missing source or directory. Both are still there,
        // which leaves the target name as the cause. EINVAL can also mean that the volume does not
        // know the flag, so it counts against the name only once a first rename with that flag has
        // worked.
        const char* rule;
        int error;
        int call;  // of renameNoReplace that fails
        SharedCode::ErrorNumber expected;
    } cases[] = {
        {"EILSEQ", EILSEQ, 1, SharedCode::ErrorNumber::BadFileName},
        {"ENOENT", ENOENT, 1, SharedCode::ErrorNumber::BadFileName},
        {"EINVAL where NOREPLACE has worked", EINVAL, 2, SharedCode::ErrorNumber::BadFileName},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        fresh.touch("a");
        fresh.touch("b");
        FailingFileLayer refusing;
        refusing.fail(Call::RenameNoReplace, c.error, c.call);
        source.directory = fresh.path();
        source.entries = {"a", "b"};
        messages.shown.clear();

        const auto result = RunShown(source, refusing, messages);

        ASSERT_TRUE(result.failure) << c.rule;
        EXPECT_EQ(result.failure->number, c.expected) << c.rule;
        // The path is that of the source being renamed when the call failed: a for the first call,
        // b for the second.
        EXPECT_EQ(result.failure->path, fresh.file(c.call == 1 ? "a" : "b")) << c.rule;
        EXPECT_EQ(result.renamed, static_cast<std::size_t>(c.call - 1)) << c.rule;
    }
}

TEST_F(BatchRenamerTest, WhatVanishedMidBatchDecidesTheNumber) {
    enum class Gone { Directory, DirectoryReplaced, Source };
    const struct {
        const char* rule;
        Gone gone;
        bool refuseUpperRungs;
        SharedCode::ErrorNumber expected;
        // The change comes just before the second claim, so one rename is done by then. A
        // directory that was merely moved away still takes the other two, which makes three.
        std::size_t renamed;
    } cases[] = {
        {"directory, renameat2", Gone::Directory, false, SharedCode::ErrorNumber::PathNotFound, 1},
        {"directory, placeholder", Gone::Directory, true, SharedCode::ErrorNumber::PathNotFound, 1},
        // The open directory, moved away, takes every rename; the path names another one by then.
        {"directory replaced by another, renameat2", Gone::DirectoryReplaced, false,
         SharedCode::ErrorNumber::PathNotFound, 3},
        {"directory replaced by another, placeholder", Gone::DirectoryReplaced, true,
         SharedCode::ErrorNumber::PathNotFound, 3},
        {"source, renameat2", Gone::Source, false, SharedCode::ErrorNumber::FileNotFound, 1},
        {"source, placeholder", Gone::Source, true, SharedCode::ErrorNumber::FileNotFound, 1},
    };
    for (const auto& c : cases) {
        TempDir parent;
        parent.mkdir("work");
        const std::string work = parent.file("work");
        for (const char* name : {"a", "b", "c"}) {
            TempDir::touchAt(work, name);
        }
        FailingFileLayer vanishing;
        if (c.refuseUpperRungs) {
            vanishing.refuseNoReplace();
            vanishing.refuseLinks();
        }
        // The call to hook depends on the rung in use, since each claims its target by a different
        // one. Hooked to the wrong call, the change would come at another moment or not at all.
        const Call second = c.refuseUpperRungs ? Call::CreateExclusive : Call::RenameNoReplace;
        vanishing.before(second, 2, [&] {
            switch (c.gone) {
                case Gone::Directory:
                    std::filesystem::remove_all(work);
                    break;
                case Gone::DirectoryReplaced:
                    // The order matters: the old directory must give up its path before a new,
                    // empty one can be made there.
                    std::filesystem::rename(work, parent.file("moved"));
                    parent.mkdir("work");
                    break;
                case Gone::Source:
                    std::filesystem::remove(work + "/b");
                    break;
            }
        });
        source.directory = work;
        source.entries = {"a", "b", "c"};
        messages.shown.clear();

        const auto result = RunShown(source, vanishing, messages);

        ASSERT_TRUE(result.failure) << c.rule;
        EXPECT_EQ(result.failure->number, c.expected) << c.rule;
        EXPECT_EQ(result.renamed, c.renamed) << c.rule;
        // All three renames succeeded, but in a directory that the path no longer names. The batch
        // must therefore still fail, and the failure names the directory instead of a file.
        if (c.gone == Gone::DirectoryReplaced) {
            EXPECT_EQ(result.failure->path, work) << c.rule;
            EXPECT_EQ(TempDir::namesAt(work), Names{}) << c.rule;
            EXPECT_EQ(TempDir::namesAt(parent.file("moved")), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003"}))
                << c.rule;
        }
    }
}

TEST_F(BatchRenamerTest, AVolumeThatGivesNoEntryTypesStillRenamesEveryFile) {
    create({"a", "b", "c"});
    // The listing then cannot tell files from directories by itself, and the entries must be
    // accepted as sources all the same.
    files.unknownTypes = true;
    source.entries = {"c", "a", "b"};

    const auto result = run();

    EXPECT_EQ(result.renamed, 3u);
    EXPECT_EQ(dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003"}));
    EXPECT_EQ(dir.contentOf("UNTITLED0001"), "c");
}

TEST_F(BatchRenamerTest, WhatTheBatchReportsIsOnTheVolume) {
    const struct {
        const char* rule;
        int directorySync;  // what fsync on the directory answers
        // Syncing the whole volume stands in when the directory cannot be synced, as EINVAL says.
        // EIO is a real failure, which another kind of sync must not cover up.
        int volumeSyncs;
        const char* message;  // nullptr: none
    } cases[] = {
        {"the directory synced", 0, 0, nullptr},
        {"a volume that cannot sync a directory syncs as a whole", EINVAL, 1, nullptr},
        {"a sync that fails is told, the renames kept", EIO, 0, "Internal disk error."},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        fresh.touch("a");
        fresh.touch("b");
        FailingFileLayer syncing;
        // With 0 nothing is refused and the layer answers as usual.
        if (c.directorySync != 0) {
            syncing.refuse(Call::SyncFd, c.directorySync);
        }
        source.directory = fresh.path();
        source.entries = {"a", "b"};
        messages.shown.clear();

        const auto result = RunShown(source, syncing, messages);

        // The count stays at 2 even when the sync fails, because the files bear their new names by
        // then.
        EXPECT_EQ(result.renamed, 2u) << c.rule;
        EXPECT_EQ(fresh.names(), (Names{"UNTITLED0001", "UNTITLED0002"})) << c.rule;
        // One sync covers the whole batch: two renames, yet a single call.
        EXPECT_EQ(syncing.calls(Call::SyncFd), 1) << c.rule;
        EXPECT_EQ(syncing.calls(Call::SyncVolume), c.volumeSyncs) << c.rule;
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.shown.empty()) << c.rule;
        } else {
            ASSERT_EQ(messages.shown.size(), 1u) << c.rule;
            EXPECT_EQ(messages.shown[0].text, c.message) << c.rule;
        }
    }
}
