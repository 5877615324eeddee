// SPDX-License-Identifier: GPL-3.0-or-later
// The legal names of the plan: within the volume's limit, and UTF-8 where the volume counts UTF-16.
#include "core/Planning.h"

#include <gtest/gtest.h>

#include <string>

// The rows sit on both sides of each bound. The range of the second byte depends on the lead: ED
// 9F BF is U+D7FF and legal, while ED A0 80 would be the surrogate U+D800; F4 8F BF BF is
// U+10FFFF, and F4 90 80 80 lies one past it. C0 AF would decode to a slash, which has to be
// written in one byte.
TEST(IsLegalName, NamesMustBeUtf8WhereTheVolumeCountsUtf16) {
    const struct {
        const char* rule;
        std::string name;
        bool utf8;
    } cases[] = {
        {"ASCII", "photo 1.jpg", true},
        {"two bytes", "\xc3\xa9t\xc3\xa9", true},
        {"three bytes", "\xe2\x82\xac", true},
        {"four bytes", "\xf0\x9f\x98\x80", true},
        {"the last code point", "\xf4\x8f\xbf\xbf", true},
        {"the last before the surrogates", "\xed\x9f\xbf", true},
        {"the first after the surrogates", "\xee\x80\x80", true},
        {"overlong slash after a letter", "X\xc0\xaf", false},
        {"overlong in two bytes", "\xc1\xbf", false},
        {"overlong in three bytes", "\xe0\x80\xaf", false},
        {"overlong in four bytes", "\xf0\x8f\xbf\xbf", false},
        {"a high surrogate", "\xed\xa0\x80", false},
        {"a low surrogate", "\xed\xbf\xbf", false},
        {"a surrogate pair in three-byte halves", "\xed\xa0\xbd\xed\xb8\x80", false},
        {"a lone 0xFF", "\xff", false},
        {"a lone 0xFE", "a\xfe", false},
        {"a lone continuation byte",
         "\x80"
         "a",
         false},
        {"cut after the lead of two", "a\xc3", false},
        {"cut after two of three", "\xe2\x82", false},
        {"cut after three of four", "\xf0\x9f\x98", false},
        {"a lead without its continuation", "\xc3(", false},
        {"above U+10FFFF", "\xf4\x90\x80\x80", false},
        {"a lead byte beyond F4", "\xf5\x80\x80\x80", false},
        {"the old five-byte form", "\xf8\x88\x80\x80\x80", false},
    };
    for (const auto& c : cases) {
        // All the names are far shorter than 255, so only their encoding can decide the answer.
        EXPECT_EQ(ordano::IsLegalName(c.name, ordano::NameLimit{255, true}), c.utf8) << c.rule;
        // Without the UTF-16 count the same bytes are legal in every row, so malformed names must
        // not be refused there.
        EXPECT_TRUE(ordano::IsLegalName(c.name, ordano::NameLimit{255, false})) << c.rule;
    }
}
