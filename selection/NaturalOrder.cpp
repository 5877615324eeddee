// SPDX-License-Identifier: GPL-3.0-or-later
#include "NaturalOrder.h"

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

}  // namespace

int naturalCompare(QStringView a, QStringView b) {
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
        const char32_t ca = nextFoldedCodePoint(a, ia);
        const char32_t cb = nextFoldedCodePoint(b, ib);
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
