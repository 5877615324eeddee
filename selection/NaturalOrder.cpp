// SPDX-License-Identifier: GPL-3.0-or-later
// The natural order of names: numbers by value, letters without case, as their sort keys.
#include "selection/NaturalOrder.h"

#include "core/Utf8.h"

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

unsigned digitOf(char c) {
    return static_cast<unsigned>(c - '0');
}
unsigned digitOf(QChar c) {
    return static_cast<unsigned>(c.unicode() - u'0');
}

// The most bytes a run of so many digits takes in a key.
constexpr std::size_t numberBytesAtMost(std::size_t digits) {
    return 6 + (digits + 1) / 2;
}

// A digit run in a key: the byte '0' (no other token starts with it, and it sorts against the other tokens as
// every digit does), the count of its digits without leading zeros (one byte below 255, else 255 and four
// bytes), then those digits two to a byte. Writes the run first .. last - 1 at out and returns the end.
template <class Digit>
char* writeNumber(const Digit* first, const Digit* last, char* out) {
    while (first < last && digitOf(*first) == 0) {
        ++first;
    }
    const auto count = static_cast<std::size_t>(last - first);
    *out++ = '0';
    if (count < 0xFF) {
        *out++ = static_cast<char>(count);
    } else {
        *out++ = static_cast<char>(0xFF);
        for (int shift = 24; shift >= 0; shift -= 8) {
            *out++ = static_cast<char>((count >> shift) & 0xFF);
        }
    }
    for (; first < last; first += 2) {
        const unsigned low = first + 1 < last ? digitOf(first[1]) : 0;
        *out++ = static_cast<char>(digitOf(first[0]) << 4 | low);
    }
    return out;
}

}  // namespace

void AppendNaturalKey(QStringView name, std::string& key) {
    qsizetype pos = 0;
    while (pos < name.size()) {
        if (isDigit(name[pos])) {
            const qsizetype end = digitRunEnd(name, pos);
            const std::size_t start = key.size();
            key.resize(start + numberBytesAtMost(static_cast<std::size_t>(end - pos)));
            const char* const written = writeNumber(name.data() + pos, name.data() + end, key.data() + start);
            key.resize(static_cast<std::size_t>(written - key.data()));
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
        const char* const first = pos;
        while (pos < end && *pos >= '0' && *pos <= '9') {
            ++pos;
        }
        out = writeNumber(first, pos, out);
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
