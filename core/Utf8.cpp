// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 read and written strictly, and the length of a name as a volume that counts UTF-16 sees it.
#include "core/Utf8.h"

namespace ordano {

namespace {

// Such a byte has the form 10xxxxxx, 0x80 to 0xBF, and carries six bits of the code point.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// The lead byte picks the length, and left is tested before any byte after it is read, so a
// sequence cut off by the end of text falls through to the empty result.
DecodedCodePoint DecodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t left = text.size() - at;
    if (lead < 0x80) {
        return {lead, 1};
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of codes below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF && left >= 2 && isContinuation(byte(1))) {
        return {static_cast<char32_t>(((lead & 0x1F) << 6) | (byte(1) & 0x3F)), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF && left >= 3 && isContinuation(byte(1)) && isContinuation(byte(2))) {
        const auto c = static_cast<char32_t>(((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F));
        // The lead alone does not settle validity: E0 80 80 decodes to 0, which is overlong, and
        // ED A0 80 to 0xD800, a surrogate.
        return c >= 0x800 && (c < 0xD800 || c > 0xDFFF) ? DecodedCodePoint{c, 3} : DecodedCodePoint{};
    }
    if (lead >= 0xF0 && lead <= 0xF4 && left >= 4 && isContinuation(byte(1)) && isContinuation(byte(2)) &&
        isContinuation(byte(3))) {
        const auto c = static_cast<char32_t>(((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) |
                                             ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F));
        // F4 90 80 80 gives 0x110000 and is refused here.
        return c >= 0x10000 && c <= 0x10FFFF ? DecodedCodePoint{c, 4} : DecodedCodePoint{};
    }
    return {};
}

std::optional<std::size_t> Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++units;
            ++i;
            continue;
        }
        const DecodedCodePoint decoded = DecodeUtf8(text, i);
        // Must return before i moves on: adding a length of 0 would repeat the loop on the same
        // byte forever.
        if (decoded.length == 0) {
            return std::nullopt;
        }
        units += decoded.code > 0xFFFF ? 2 : 1;
        i += decoded.length;
    }
    return units;
}

}  // namespace ordano
