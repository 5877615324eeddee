// SPDX-License-Identifier: GPL-3.0-or-later
// Case folding of names: each letter to its simple uppercase, bytes that are no UTF-8 kept.
#include "core/CaseFold.h"

#include <gtest/gtest.h>

#include <string>

TEST(CaseFold, MapsEachLetterToItsSimpleUppercase) {
    const struct {
        std::string name;
        std::string folded;
    } cases[] = {
        {"untitled0003.txt", "UNTITLED0003.TXT"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\x89T\xc3\x89"},                // été
        {"\xc3\xbf", "\xc5\xb8"},                                  // ÿ to Ÿ
        {"\xcf\x83\xcf\x82\xce\xa3", "\xce\xa3\xce\xa3\xce\xa3"},  // σ ς Σ
        {"\xd0\xb6\xd1\x91", "\xd0\x96\xd0\x81"},                  // жё
        {"\xc3\x9f", "\xc3\x9f"},                                  // ß has no single uppercase
        {"\xe1\xbe\x80", "\xe1\xbe\x88"},                          // ᾀ to its titlecase
        {"\xf0\x90\x90\xa8", "\xf0\x90\x90\x80"},                  // Deseret
        {"\xff\xfe-A\xc3", "\xff\xfe-A\xc3"},                      // not UTF-8: kept
        {"\xef\xbd\x81", "\xef\xbc\xa1"},                          // fullwidth a
        // Runs where capital and small letters alternate, from their first pair to their last.
        {"\xc4\x82\xc4\x83", "\xc4\x82\xc4\x82"},                  // Ăă
        {"\xc5\x81\xc5\x82", "\xc5\x81\xc5\x81"},                  // Łł
        {"\xc4\x80\xc4\x81", "\xc4\x80\xc4\x80"},                  // Āā
        {"\xc4\xae\xc4\xaf", "\xc4\xae\xc4\xae"},                  // Įį
        {"\xc5\x87\xc5\x88", "\xc5\x87\xc5\x87"},                  // Ňň
        {"\xc5\x8a\xc5\x8b", "\xc5\x8a\xc5\x8a"},                  // Ŋŋ
        {"\xc5\xbd\xc5\xbe", "\xc5\xbd\xc5\xbd"},                  // Žž
        {"\xc7\x8d\xc7\x8e", "\xc7\x8d\xc7\x8d"},                  // Ǎǎ
        {"\xd1\xa0\xd1\xa1", "\xd1\xa0\xd1\xa0"},                  // Ѡѡ
        {"\xe1\xba\xa0\xe1\xba\xa1", "\xe1\xba\xa0\xe1\xba\xa0"},  // Ạạ
        {"\xe2\xb2\x80\xe2\xb2\x81", "\xe2\xb2\x80\xe2\xb2\x80"},  // Ⲁⲁ
        {"\xea\x99\x80\xea\x99\x81", "\xea\x99\x80\xea\x99\x80"},  // Ꙁꙁ
        {"\xea\x9c\xb2\xea\x9c\xb3", "\xea\x9c\xb2\xea\x9c\xb2"},  // Ꜳꜳ
        {"\xc4\xb0\xc5\x89\xc5\xb8", "\xc4\xb0\xc5\x89\xc5\xb8"},  // İŉŸ beside the runs stay
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ordano::FoldCase(c.name), c.folded) << c.name;
    }
    EXPECT_EQ(ordano::FlipAsciiCase("Ab-\xc3\xa9z9"), "aB-\xc3\xa9Z9");
}
