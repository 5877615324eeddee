// SPDX-License-Identifier: GPL-3.0-or-later
// The file filter of the file list.
#include "selection/FilePattern.h"

#include <QList>

#include "selection/NaturalOrder.h"

namespace ordano {

// Splits a filter text at semicolons into globs and tests names against them; a name passes when
// one glob fits. Pattern and name both go through NextFoldedCodePoint, so they are compared in the
// same form. A name with a leading dot is tried only against globs that begin with one.
FilePattern::FilePattern(const QString& text) {
    for (QStringView part : QStringView(text).split(u';')) {
        part = part.trimmed();
        if (part.isEmpty()) {
            continue;
        }
        Glob glob;
        glob.forDotNames = part.startsWith(u'.');
        for (qsizetype pos = 0; pos < part.size();) {
            const char32_t code = NextFoldedCodePoint(part, pos);
            if (code == U'*') {
                // A run of stars becomes one token, which the tests on the token count below rely
                // on.
                if (glob.tokens.empty() || glob.tokens.back() != kStar) {
                    glob.tokens.push_back(kStar);
                }
            } else {
                glob.tokens.push_back(code == U'?' ? kAny : code);
            }
        }
        const std::size_t n = glob.tokens.size();
        // "read.*" also fits "read": matches() tries again without the last two tokens.
        glob.optionalExtension = n >= 2 && glob.tokens[n - 2] == U'.' && glob.tokens[n - 1] == kStar;
        m_globs.push_back(std::move(glob));
    }
    if (m_globs.empty()) {
        // An empty text, or one such as ";;", acts as "*.*".
        m_globs.push_back(Glob{{kStar, U'.', kStar}, false, true});
    }
    for (const Glob& glob : m_globs) {
        const std::size_t n = glob.tokens.size() - (glob.optionalExtension ? 2 : 0);
        // "*.*" counts as 3 - 2 = 1 token, a lone star, just like "*".
        m_everyName = m_everyName || (!glob.forDotNames && n == 1 && glob.tokens[0] == kStar);
    }
}

bool FilePattern::matches(const QString& displayName) const {
    const bool dotName = displayName.startsWith(u'.');
    for (const Glob& glob : m_globs) {
        if (dotName && !glob.forDotNames) {
            continue;
        }
        if (globMatches(glob.tokens, glob.tokens.size(), displayName)) {
            return true;
        }
        if (glob.optionalExtension && globMatches(glob.tokens, glob.tokens.size() - 2, displayName)) {
            return true;
        }
    }
    return false;
}

// Greedy matching that, on a mismatch, lets the last "*" swallow one more character.
bool FilePattern::globMatches(const std::vector<char32_t>& tokens, std::size_t tokenCount, QStringView name) {
    std::size_t t = 0;
    qsizetype pos = 0;
    // tokenCount stands for no star met yet.
    std::size_t starToken = tokenCount;
    qsizetype starPos = 0;
    while (pos < name.size()) {
        if (t < tokenCount && tokens[t] == kStar) {
            starToken = t++;
            starPos = pos;
            continue;
        }
        qsizetype next = pos;
        const char32_t code = NextFoldedCodePoint(name, next);
        if (t < tokenCount && (tokens[t] == kAny || tokens[t] == code)) {
            ++t;
            pos = next;
            continue;
        }
        if (starToken == tokenCount) {
            return false;
        }
        t = starToken + 1;
        // Steps by a whole code point, so a surrogate pair is not split. With "*ab" and "aab", the
        // star takes the first "a" and matching resumes at the second.
        NextFoldedCodePoint(name, starPos);
        pos = starPos;
    }
    // Stars left over match nothing, so "ab*" fits "ab".
    while (t < tokenCount && tokens[t] == kStar) {
        ++t;
    }
    return t == tokenCount;
}

}  // namespace ordano
