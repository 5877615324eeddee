// SPDX-License-Identifier: GPL-3.0-or-later
// The natural order of names: numbers by value, letters without case, as their sort keys.
#pragma once

#include <QStringView>
#include <string>
#include <string_view>

namespace ordano {

// Orders names as a person reads them: case-insensitively, with runs of ASCII digits compared by value
// ("img2" < "img10"). Names equal that way ("a1", "A1", "a01") fall back to an exact comparison, so the
// order is total. Independent of the locale. Returns <0, 0 or >0.
int NaturalCompare(QStringView a, QStringView b);

// Appends to key the sort key of a name: comparing two keys bytewise orders their names as NaturalCompare does,
// except that names it tells apart only by their exact text ("a1", "a01") get equal keys.
void AppendNaturalKey(QStringView name, std::string& key);
// The same for a name of ASCII characters only, read as its bytes.
void AppendNaturalKeyOfAscii(std::string_view name, std::string& key);

// The simple case folding of the code point at text[pos], advancing pos past it (a surrogate pair counts as
// one code point). pos must be below text.size().
inline char32_t NextFoldedCodePoint(QStringView text, qsizetype& pos) {
    const char16_t unit = text[pos].unicode();
    ++pos;
    if (unit < 0x80) {
        return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    }
    char32_t code = unit;
    if (QChar::isHighSurrogate(unit) && pos < text.size() && text[pos].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(unit, text[pos].unicode());
        ++pos;
    }
    return QChar::toCaseFolded(code);
}

}  // namespace ordano
