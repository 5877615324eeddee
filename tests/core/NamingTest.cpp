// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a target name.
#include "core/Naming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberText.h"

using namespace SharedCode;

namespace {

// The number texts a batch hands out: the start as typed, then PadNumber of each running value.
std::vector<std::string> sequence(const std::string& start, const std::string& increment, int count) {
    // The start goes in untouched, so a count of 0 or 1 gives just this one text.
    std::vector<std::string> texts{start};
    double value = TextToNumber(start);
    const double step = TextToNumber(increment);
    while (static_cast<int>(texts.size()) < count) {
        // The sum runs on the unrounded number and is never read back from a text: 1, 2.5, 4, 5.5
        // for a step of 1.5.
        value += step;
        // The width comes from the text before, not from the start, so once 99 has become 100 the
        // next text is padded to three characters.
        texts.push_back(PadNumber(value, texts.back()));
    }
    return texts;
}

using Texts = std::vector<std::string>;

}  // namespace

// A sign, a blank or a decimal point in the previous text counts towards the width: "+5" is two
// characters, hence "06", and 2.5 after "0001" becomes "02.5". A start without a number counts
// from 0 but still lends its width, so "abc" leads to "001".
TEST(PadNumber, NumberSequencesKeepTheWidthOfTheStart) {
    const struct {
        const char* start;
        const char* increment;
        Texts expected;
    } cases[] = {
        {"0001", "+1", {"0001", "0002", "0003"}},
        {"1", "1", {"1", "2", "3"}},
        {"007", "2", {"007", "009", "011"}},
        {"+5", "1", {"+5", "06", "07"}},
        {"0001", "1.5", {"0001", "02.5", "0004", "05.5"}},
        {"abc", "1", {"abc", "001", "002"}},
        {"98", "1", {"98", "99", "100", "101"}},
        {" 7", "1", {" 7", "08"}},
        // A negative number keeps its sign inside the width.
        {"-3", "1", {"-3", "-2", "-1", "00", "01"}},
        {"-10", "3", {"-10", "-07", "-04", "-01", "002"}},
    };
    for (const auto& c : cases) {
        // The length of the expected list decides how many numbers are made, so a longer row needs
        // no other change.
        EXPECT_EQ(sequence(c.start, c.increment, static_cast<int>(c.expected.size())), c.expected)
            << "start " << c.start << " increment " << c.increment;
    }
}

TEST(PadNumber, GrowsPastTheWidthAndNeverCuts) {
    EXPECT_EQ(PadNumber(10000, "9999"), "10000");
    EXPECT_EQ(PadNumber(10001, "10000"), "10001");
    EXPECT_EQ(PadNumber(5, "0000000"), "0000005");
    // Two characters in four bytes: counting bytes would give "0002".
    EXPECT_EQ(PadNumber(2, "\xc3\xa9\xc3\xa9"), "02") << "the width counts characters, not bytes";
}

// A name without a dot and one ending in its only dot both give an empty text, so callers cannot
// tell them apart.
TEST(ExtractExtension, TakesEverythingAfterTheFirstDot) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"report.txt", "txt"}, {"archive.tar.gz", "tar.gz"}, {".profile", "profile"}, {"README", ""}, {"a.", ""},
        {"a.b.c", "b.c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractExtension(c.name), c.expected) << c.name;
    }
}

// The asterisk must be the whole text, with no trimming, and an empty choice means no extension
// rather than the file's own.
TEST(ChosenExtension, OnlyALoneAsteriskKeepsTheFilesOwn) {
    EXPECT_EQ(ChosenExtension("*", "photo.JPG"), "JPG");
    EXPECT_EQ(ChosenExtension("*", "noext"), "");
    EXPECT_EQ(ChosenExtension("", "photo.JPG"), "");
    EXPECT_EQ(ChosenExtension(" *", "photo.JPG"), " *");
    EXPECT_EQ(ChosenExtension("**", "photo.JPG"), "**");
    EXPECT_EQ(ChosenExtension("tar.gz", "photo.JPG"), "tar.gz");
}

TEST(TargetFileName, JoinsPrefixNumberAndExtension) {
    EXPECT_EQ(TargetFileName("UNTITLED", "0001", "doc"), "UNTITLED0001.doc");
    EXPECT_EQ(TargetFileName("x", "1", "doc"), "x1.doc");
    // The dot comes with the extension; without one the name ends at the number.
    EXPECT_EQ(TargetFileName("UNTITLED", "0003", ""), "UNTITLED0003");
    EXPECT_EQ(TargetFileName("", "0003", "png"), "0003.png");
}

TEST(JoinPath, PutsOneSlashBetweenDirectoryAndName) {
    EXPECT_EQ(JoinPath("/photos", "UNTITLED0001.doc"), "/photos/UNTITLED0001.doc");
    EXPECT_EQ(JoinPath("/", "UNTITLED0001.doc"), "/UNTITLED0001.doc");
    EXPECT_EQ(JoinPath("/photos/", "x1.doc"), "/photos/x1.doc");
    EXPECT_EQ(JoinPath("/", "a.txt"), "/a.txt");
}

TEST(LastTargetNumber, IsStartPlusCountMinusOneIncrements) {
    EXPECT_EQ(LastTargetNumber("0001", "-1", 3), -1);
    // Only the result is rounded: 1 + 1 * 1.5 = 2.5 gives 2, while rounding the increment first
    // would give 3.
    EXPECT_EQ(LastTargetNumber("0001", "1.5", 2), 2) << "2.5 rounds to the even 2";
    EXPECT_EQ(LastTargetNumber("0", "1", 0), -1) << "an empty list gives start minus increment";
    EXPECT_EQ(LastTargetNumber("40000", "1", 3), 40002) << "no 16-bit bound";
    EXPECT_EQ(LastTargetNumber("-40000", "1", 1), -40000);
}

// The increment is rounded half to even before stepping, so 1.5 and 2.5 both step by 2. The start
// is not rounded: 0.5 goes on to 1.5. The leading blank is the place of the sign.
TEST(PreviewNumbers, StepsByTheRoundedIncrement) {
    EXPECT_EQ(PreviewNumbers("0001", "-1", 3), (Texts{" 1", " 0", "-1"}));
    EXPECT_EQ(PreviewNumbers("0001", "1.5", 3), (Texts{" 1", " 3", " 5"}));
    EXPECT_EQ(PreviewNumbers("0001", "2.5", 3), (Texts{" 1", " 3", " 5"}));
    EXPECT_EQ(PreviewNumbers("40000", "1", 2), (Texts{" 40000", " 40001"}));
    EXPECT_EQ(PreviewNumbers("0.5", "1", 2), (Texts{" 0.5", " 1.5"}));
    EXPECT_TRUE(PreviewNumbers("1", "1", 0).empty());
}
