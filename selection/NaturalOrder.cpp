// SPDX-License-Identifier: GPL-3.0-or-later
// The natural order of names: numbers by value, letters without case, as their sort keys.
#include "NaturalOrder.h"

#include "Utf8.h"

namespace ordano {

namespace {

bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

qsizetype digitRunEnd(QStringView text, qsizetype pos) {
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

qsizetype skipZeros(QStringView text, qsizetype pos, qsizetype end) {
    while (pos < end && text[pos] == u'0') {
        ++pos;
    }
    return pos;
}

// Compares the digit runs a[ia, aEnd) and b[ib, bEnd) by value.
int compareNumbers(QStringView a, qsizetype ia, qsizetype aEnd, QStringView b, qsizetype ib, qsizetype bEnd) {
    ia = skipZeros(a, ia, aEnd);
    ib = skipZeros(b, ib, bEnd);
    if (aEnd - ia != bEnd - ib) {
        return aEnd - ia < bEnd - ib ? -1 : 1;
    }
    for (; ia < aEnd; ++ia, ++ib) {
        if (a[ia] != b[ib]) {
            return a[ia].unicode() < b[ib].unicode() ? -1 : 1;
        }
    }
    return 0;
}

// A digit run in a key: the byte '0' (no other token starts with it, and it sorts against the other tokens as
// every digit does), the count of its digits without leading zeros (one byte below 255, else 255 and four
// bytes), then those digits two to a byte.
template <typename Digits>
void appendNumber(Digits digits, std::size_t begin, std::size_t end, std::string& key) {
    while (begin < end && digits(begin) == 0) {
        ++begin;
    }
    const std::size_t count = end - begin;
    key += '0';
    if (count < 0xFF) {
        key += static_cast<char>(count);
    } else {
        key += static_cast<char>(0xFF);
        for (int shift = 24; shift >= 0; shift -= 8) {
            key += static_cast<char>((count >> shift) & 0xFF);
        }
    }
    for (std::size_t i = begin; i < end; i += 2) {
        const unsigned high = digits(i);
        const unsigned low = i + 1 < end ? digits(i + 1) : 0;
        key += static_cast<char>(high << 4 | low);
    }
}

}  // namespace

void AppendNaturalKey(QStringView name, std::string& key) {
    qsizetype pos = 0;
    while (pos < name.size()) {
        if (isDigit(name[pos])) {
            const qsizetype end = digitRunEnd(name, pos);
            appendNumber(
                [name](std::size_t i) {
                    return static_cast<unsigned>(name[static_cast<qsizetype>(i)].unicode() - u'0');
                },
                static_cast<std::size_t>(pos), static_cast<std::size_t>(end), key);
            pos = end;
            continue;
        }
        // UTF-8 orders bytewise as the code points do, lone surrogates included.
        AppendUtf8(NextFoldedCodePoint(name, pos), key);
    }
}

void AppendNaturalKeyOfAscii(std::string_view name, std::string& key) {
    // Each character takes one byte of the key; a run of digits at most three bytes per digit, and five more
    // for the count of a long run.
    const std::size_t start = key.size();
    key.resize(start + 3 * name.size() + 5);
    char* out = key.data() + start;
    const char* pos = name.data();
    const char* const end = pos + name.size();
    while (pos < end) {
        const char c = *pos;
        if (c < '0' || c > '9') {
            *out++ = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
            ++pos;
            continue;
        }
        while (pos < end && *pos == '0') {
            ++pos;
        }
        const char* const first = pos;
        while (pos < end && *pos >= '0' && *pos <= '9') {
            ++pos;
        }
        const auto count = static_cast<std::size_t>(pos - first);
        *out++ = '0';
        if (count < 0xFF) {
            *out++ = static_cast<char>(count);
        } else {
            *out++ = static_cast<char>(0xFF);
            for (int shift = 24; shift >= 0; shift -= 8) {
                *out++ = static_cast<char>((count >> shift) & 0xFF);
            }
        }
        for (const char* digit = first; digit < pos; digit += 2) {
            const auto high = static_cast<unsigned>(*digit - '0');
            const unsigned low = digit + 1 < pos ? static_cast<unsigned>(digit[1] - '0') : 0;
            *out++ = static_cast<char>(high << 4 | low);
        }
    }
    key.resize(static_cast<std::size_t>(out - key.data()));
}

int NaturalCompare(QStringView a, QStringView b) {
    qsizetype ia = 0;
    qsizetype ib = 0;
    while (ia < a.size() && ib < b.size()) {
        const char16_t ua = a[ia].unicode();
        if (ua == b[ib].unicode() && !isDigit(ua) && !QChar::isSurrogate(ua)) {
            ++ia;
            ++ib;
            continue;
        }
        if (isDigit(ua) && isDigit(b[ib])) {
            const qsizetype aEnd = digitRunEnd(a, ia);
            const qsizetype bEnd = digitRunEnd(b, ib);
            if (const int order = compareNumbers(a, ia, aEnd, b, ib, bEnd); order != 0) {
                return order;
            }
            ia = aEnd;
            ib = bEnd;
            continue;
        }
        // A digit run against a letter compares as its first digit; no folded letter is an ASCII digit, so
        // every run sorts on the same side of a given letter.
        const char32_t ca = NextFoldedCodePoint(a, ia);
        const char32_t cb = NextFoldedCodePoint(b, ib);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (ia < a.size() || ib < b.size()) {
        return ia < a.size() ? 1 : -1;
    }
    return a.compare(b, Qt::CaseSensitive);
}

}  // namespace ordano
