// SPDX-License-Identifier: GPL-3.0-or-later
// The file filter of the file list.
#pragma once

#include <QString>
#include <vector>

namespace ordano {

// A file filter such as "*.jpg;*.png": patterns separated by ";", blanks around each ignored, "*" and "?"
// (one character) as wildcards, case-insensitive. A trailing ".*" may also match nothing, so "*.*" matches
// every file and "read*.*" matches "readme". A name starting with "." matches only patterns that start with "."
// themselves. An empty text means "*.*".
class FilePattern {
public:
    explicit FilePattern(const QString& text);

    bool matches(const QString& displayName) const;
    // True when every name that does not start with "." matches, whatever it is.
    bool matchesEveryName() const { return m_everyName; }

private:
    struct Glob {
        std::vector<char32_t> tokens;  // folded code points, kStar or kAny
        bool forDotNames = false;
        bool optionalExtension = false;  // the tokens end in ".*"
    };
    static constexpr char32_t kStar = 0xFFFFFFFF;
    static constexpr char32_t kAny = 0xFFFFFFFE;

    static bool globMatches(const std::vector<char32_t>& tokens, std::size_t tokenCount, QStringView name);

    std::vector<Glob> m_globs;
    bool m_everyName = false;
};

}  // namespace ordano
