// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the strict UTF-8 reader and of a name's length in UTF-16 units.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Utf8.h"

namespace ordano {
namespace {

// Holds the UTF-8 reader, writer and length count to tables of byte strings, whose rule text is
// printed when a row fails. A DecodeCase with a length above 0 must decode to its code point, use
// up that many bytes and be written back as the same bytes. One with length 0 must be refused, and
// its code is then not looked at. The later tests read from the middle of a text and count UTF-16
// units.
struct DecodeCase {
    const char* rule;
    std::string bytes;
    char32_t code;
    std::size_t length;  // 0: not UTF-8
};

TEST(Utf8Test, DecodesEachFormAndRefusesEveryIllFormedOne) {
    const DecodeCase cases[] = {
        {"ascii", "A", U'A', 1},
        {"two bytes", "\xC3\xA9", U'\u00E9', 2},
        {"smallest of two bytes", "\xC2\x80", 0x80, 2},
        {"three bytes", "\xE2\x82\xAC", U'\u20AC', 3},
        {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
        {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3},
        {"four bytes", "\xF0\x9F\x93\xB7", 0x1F4F7, 4},
        {"highest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"overlong two bytes", "\xC0\x80", 0, 0},
        {"overlong two bytes of a letter", "\xC1\x81", 0, 0},
        {"overlong three bytes", "\xE0\x80\x80", 0, 0},
        {"overlong three bytes just below", "\xE0\x9F\xBF", 0, 0},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
        {"high surrogate", "\xED\xA0\x80", 0, 0},
        {"low surrogate", "\xED\xBF\xBF", 0, 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"lead of five bytes", "\xF8\x88\x80\x80\x80", 0, 0},
        {"byte FF", "\xFF", 0, 0},
        {"lone continuation", "\x80", 0, 0},
        {"two bytes cut short", "\xC3", 0, 0},
        {"three bytes cut short", "\xE2\x82", 0, 0},
        {"four bytes cut short", "\xF0\x9F\x93", 0, 0},
        {"continuation missing inside", "\xE2\x41\xAC", 0, 0},
    };
    for (const DecodeCase& c : cases) {
        const DecodedCodePoint decoded = DecodeUtf8(c.bytes, 0);
        EXPECT_EQ(decoded.length, c.length) << c.rule;
        if (c.length != 0) {
            EXPECT_EQ(static_cast<std::uint32_t>(decoded.code), static_cast<std::uint32_t>(c.code)) << c.rule;
            std::string again;
            // AppendUtf8 adds to the string it is given, so each row starts with an empty one. C3
            // A9 is read as U+00E9 and must come back as C3 A9.
            AppendUtf8(decoded.code, again);
            EXPECT_EQ(again, c.bytes) << c.rule << ": written back";
        }
    }
}

TEST(Utf8Test, ACodePointIsReadWhereItStartsAndNoFurtherThanTheText) {
    // The offsets are in bytes: a at 0, é at 1 and 2, and at 3 and 4 a three-byte sequence without
    // its last byte.
    const std::string text = "a\xC3\xA9\xE2\x82";
    EXPECT_EQ(DecodeUtf8(text, 1).length, 2U);
    EXPECT_EQ(DecodeUtf8(text, 3).length, 0U) << "the last two bytes are a cut sequence";
    // The view holds only 61 C3. A9 still follows in memory, but a reader that used it would have
    // gone past the view's end.
    EXPECT_EQ(DecodeUtf8(std::string_view(text).substr(0, 2), 1).length, 0U) << "é cut by the view's end";
}

TEST(Utf8Test, ANameTakesAUnitForEachCodePointAndTwoAboveTheBasicPlane) {
    const struct {
        const char* rule;
        std::string name;
        std::optional<std::size_t> units;
    } cases[] = {
        {"empty", "", 0},
        {"ascii", "IMG_0001.jpg", 12},
        {"accents", "r\xC3\xA9sum\xC3\xA9.odt", 10},
        {"a photo sign above the basic plane", "\xF0\x9F\x93\xB7.jpg", 6},
        {"not UTF-8", "caf\xE9.txt", std::nullopt},
        {"a surrogate written as UTF-8", "a\xED\xA0\x80", std::nullopt},
    };
    for (const auto& c : cases) {
        // No value is not the same as 0: the empty name has length 0, ill-formed bytes have no
        // length. F0 9F 93 B7 is one code point that takes two units, so with the four of .jpg the
        // name counts 6.
        EXPECT_EQ(Utf16Length(c.name), c.units) << c.rule;
    }
}

}  // namespace
}  // namespace ordano
