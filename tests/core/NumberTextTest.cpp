// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read from and written as texts.
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

using namespace SharedCode;

// Reading skips leading blanks and tabs, takes one sign at most and stops at the first character
// that does not fit: a second point, a comma, or the e of "1e3". With no digits read the result is
// 0, the same as for a typed "0".
TEST(TextToNumber, ReadsTheLongestLeadingDecimalNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"0001", 1},  {"+1", 1},     {"1", 1},   {"01", 1},   {" 7", 7},       {"-2", -2},
        {"1.5", 1.5}, {"12abc", 12}, {"", 0},    {"abc", 0},  {"UNTITLED", 0}, {"1.5.3", 1.5},
        {"1,5", 1},   {"-", 0},      {".", 0},   {".5", 0.5}, {"5.", 5},       {"-.25", -0.25},
        {"1e3", 1},   {"0x10", 0},   {"1 2", 1}, {"+-1", 0},  {"\t3", 3},      {"  -0012.50x", -12.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, ConvertsHugeDigitStringsWithoutFailing) {
    EXPECT_DOUBLE_EQ(TextToNumber("1" + std::string(300, '0')), 1e300);
    // Too large a number stops at the largest finite double instead of becoming infinite, so sums
    // built on it start from a finite value.
    EXPECT_EQ(TextToNumber(std::string(400, '9')), std::numeric_limits<double>::max());
    EXPECT_EQ(TextToNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::max());
    EXPECT_EQ(TextToNumber("0." + std::string(400, '0') + "1"), 0.0);
    // Leading zeros add nothing to the size, so a long text alone must not count as overflow.
    EXPECT_EQ(TextToNumber(std::string(400, '0') + "42"), 42.0);
}

TEST(TextToNumber, IgnoresTheLocalesDecimalSeparator) {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    // These are EXPECT and not ASSERT because a failed ASSERT would leave the test before the
    // locale is set back. The locale belongs to the whole process, and later tests would run with
    // the decimal comma.
    EXPECT_EQ(TextToNumber("1.5"), 1.5);
    EXPECT_EQ(TextToNumber("1,5"), 1.0);
    EXPECT_EQ(NumberToText(2.5), " 2.5");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberToText, WritesASignPositionAndNoNeedlessDigits) {
    // Ten additions of 0.1 end slightly above 2, since 0.1 has no exact binary form.
    double tenthsSummed = 1;
    for (int i = 0; i < 10; ++i) {
        tenthsSummed += 0.1;
    }
    // Fifteen significant digits suit these rows: they hide the error in the sum and in 0.1 + 0.2,
    // yet keep 123456789012345 whole. Negative zero is written without a minus.
    const struct {
        double number;
        const char* expected;
    } cases[] = {
        {1, " 1"},
        {12, " 12"},
        {0, " 0"},
        {-0.0, " 0"},
        {-3, "-3"},
        {2.5, " 2.5"},
        {10000, " 10000"},
        {-10000, "-10000"},
        {0.5, " 0.5"},
        {-0.25, "-0.25"},
        {tenthsSummed, " 2"},
        {0.1 + 0.2, " 0.3"},
        {123456789012345, " 123456789012345"},
        {1e20, " 1E+20"},
        {-1.5e-20, "-1.5E-20"},
        {1e-15, " 0.000000000000001"},
        {0.001, " 0.001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToText(c.number), c.expected) << c.number;
    }
}

// With no 16-bit bound: the numbers run past 32767 and below -32768.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        double number;
        double expected;
    } cases[] = {
        {0.5, 0},           {1.5, 2},         {2.5, 2},           {-2.5, -2},       {3.5, 4},  {32767.4, 32767},
        {-32768.4, -32768}, {32767.5, 32768}, {-32768.6, -32769}, {40000.5, 40000}, {-0.4, 0},
    };
    for (const auto& c : cases) {
        // A result of -0.0 for -0.4 would pass too, as it compares equal to 0.
        EXPECT_EQ(RoundHalfEven(c.number), c.expected) << c.number;
    }
}

// The sign is taken from the unrounded number, so -0.001 gives -1 and not 0.
TEST(Sign, GivesMinusOneZeroOrOne) {
    EXPECT_EQ(Sign(-0.001), -1);
    EXPECT_EQ(Sign(0), 0);
    EXPECT_EQ(Sign(7), 1);
}
