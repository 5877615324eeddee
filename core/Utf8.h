// SPDX-License-Identifier: GPL-3.0-or-later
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

// Appends the UTF-8 form of code; a surrogate gets the three bytes of its number.
void AppendUtf8(char32_t code, std::string& out);

// How many UTF-16 units the text takes (two for a code point above the basic plane); nullopt where it is not
// UTF-8 throughout.
std::optional<std::size_t> Utf16Length(std::string_view text);

}  // namespace ordano
