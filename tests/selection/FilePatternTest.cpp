// SPDX-License-Identifier: GPL-3.0-or-later
// The file filter.
#include <gtest/gtest.h>

#include <QString>

#include "selection/FilePattern.h"

namespace {

// Runs the filter over tables of UTF-16 patterns and names and compares its answers with the
// expected ones. The first test builds a fresh pattern for each row and asks it about one name.
// The second checks the shortcut answer that a pattern takes every name, then holds each positive
// answer against real matching, so that the two cannot drift apart. No state passes from one row
// to the next.
struct Case {
    const char* rule;
    const char16_t* pattern;
    const char16_t* name;
    bool matches;
};

TEST(FilePatternTest, MatchesNamesByTheRules) {
    // In "*.tar.gz" against "a.tar.tar.gz" the star must end up holding "a.tar": the first ".tar"
    // is followed by another ".tar", not by ".gz", so a matcher that stops at the first fit fails
    // this row.
    const Case cases[] = {
        {"star dot star matches a name with an extension", u"*.*", u"photo.jpg", true},
        {"star dot star matches a name without a dot", u"*.*", u"README", true},
        {"star dot star hides dot-files", u"*.*", u".profile", false},
        {"star hides dot-files", u"*", u".bashrc", false},
        {"star matches a plain name", u"*", u"notes", true},
        {"dot star shows dot-files", u".*", u".bashrc", true},
        {"dot star shows no other file", u".*", u"bashrc", false},
        {"an empty text is star dot star", u"", u"README", true},
        {"a blank text is star dot star", u"  ", u"a.b", true},
        {"an empty text hides dot-files", u"", u".x", false},
        {"the extension must match", u"*.jpg", u"photo.jpeg", false},
        {"case is ignored in the name", u"*.jpg", u"PHOTO.JPG", true},
        {"case is ignored in the pattern", u"*.JPG", u"photo.jpg", true},
        {"case is folded beyond ASCII", u"ä*", u"Ärger.txt", true},
        {"the first of a list", u"*.jpg;*.png", u"a.jpg", true},
        {"the second of a list", u"*.jpg;*.png", u"a.png", true},
        {"none of a list", u"*.jpg;*.png", u"a.gif", false},
        {"blanks around list items are ignored", u" *.jpg ; *.png ", u"a.png", true},
        {"empty list items are ignored", u";;*.png;", u"a.jpg", false},
        {"a dot list item shows dot-files", u"*.txt;.*", u".hidden", true},
        {"question mark is one character", u"img?.png", u"img1.png", true},
        {"question mark is not zero characters", u"img?.png", u"img.png", false},
        {"question mark is not two characters", u"img?.png", u"img12.png", false},
        {"question mark is one code point beyond the BMP", u"?.txt", u"\U0001F600.txt", true},
        {"question mark does not reveal a dot-file", u"?x", u".x", false},
        {"star backtracks", u"*a*b", u"xaxxb", true},
        {"star backtracks to the last match", u"*.tar.gz", u"a.tar.tar.gz", true},
        {"a literal pattern matches the whole name", u"abc", u"abcd", false},
        {"a trailing dot star may match nothing", u"read*.*", u"readme", true},
        {"stars in a row are one star", u"a**c", u"abc", true},
        {"a blank inside a pattern is kept", u"my file.txt", u"my file.txt", true},
    };
    for (const Case& c : cases) {
        const ordano::FilePattern pattern(QString::fromUtf16(c.pattern));
        // A failed expectation does not end the loop, so the remaining rows still run; the rule
        // text tells which row failed.
        EXPECT_EQ(pattern.matches(QString::fromUtf16(c.name)), c.matches) << c.rule;
    }
}

// The patterns that take every name but dot-files need not look at the names; the others must.
TEST(FilePatternTest, KnowsWhenItMatchesEveryName) {
    // One item that takes everything is enough for a whole list, hence true for "*.jpg;*".
    const struct {
        const char16_t* pattern;
        bool everyName;
    } cases[] = {
        {u"*.*", true}, {u"*", true},   {u"", true},    {u"**.*", true}, {u"*.jpg;*", true}, {u"*.jpg", false},
        {u"*.", false}, {u".*", false}, {u"a*", false}, {u"*a", false},  {u"?*", false},
    };
    // No name here may start with a dot: "*.*" and "*" count as matching every name and yet hide
    // dot-files.
    const char16_t* names[] = {u"photo.jpg", u"README", u"a", u"x.", u"\U0001F600", u"a.b.c"};
    for (const auto& c : cases) {
        const ordano::FilePattern pattern(QString::fromUtf16(c.pattern));
        EXPECT_EQ(pattern.matchesEveryName(), c.everyName) << QString::fromUtf16(c.pattern).toStdString();
        // Only a positive answer is cross-checked. "?*" is expected to answer false although it
        // fits non-empty names such as "a".
        if (pattern.matchesEveryName()) {
            for (const char16_t* name : names) {
                EXPECT_TRUE(pattern.matches(QString::fromUtf16(name))) << QString::fromUtf16(name).toStdString();
            }
        }
    }
}

}  // namespace
