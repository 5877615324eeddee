// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 read and written strictly, and the length of a name as a volume that counts UTF-16 sees it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ordano {

struct DecodedCodePoint {
    char32_t code = 0;
    std::size_t length = 0;  // in bytes; 0 where the bytes are no UTF-8
};

// The code point that starts at text[at], read strictly: no overlong form, no surrogate, nothing above U+10FFFF
// and no sequence cut short. at must be below text.size().
DecodedCodePoint DecodeUtf8(std::string_view text, std::size_t at);

// Appends the UTF-8 form of code; a surrogate gets the three bytes of its number. Inline: sort keys and case
// folding call it for every character of a large listing.
inline void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// How many UTF-16 units the text takes (two for a code point above the basic plane); nullopt where it is not
// UTF-8 throughout.
std::optional<std::size_t> Utf16Length(std::string_view text);

}  // namespace ordano
