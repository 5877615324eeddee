// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a directory folds case: from a listed name, or by the probe.
#include "core/CaseRules.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/CaseFold.h"

namespace ordano {

bool HasAsciiLetter(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

CaseRule ProbeCaseRule(FileLayer& files, int dirfd, RenameJournal* journal) {
    RenameJournal own(files, dirfd);
    RenameJournal& probe = journal != nullptr ? *journal : own;
    // A directory we cannot write to renames nothing either.
    if (!probe.isOpen() && probe.open() != 0) {
        return CaseRule::Exact;
    }
    struct stat flipped {};
    const bool folds = files.statAt(dirfd, FlipAsciiCase(probe.name()), flipped, false) == 0;
    own.remove();
    return folds ? CaseRule::Folded : CaseRule::Exact;
}

CaseRule RuleFromSample(FileLayer& files, int dirfd, const std::string& flipped, bool flippedListed) {
    // Both spellings listed: two files.
    if (flippedListed) {
        return CaseRule::Exact;
    }
    // The other spelling names a file the listing does not hold: the listed one, reached under another case.
    // Its identity would say so too, but FUSE volumes number the names they are asked for, not their files.
    struct stat other {};
    return files.statAt(dirfd, flipped, other, false) == 0 ? CaseRule::Folded : CaseRule::Exact;
}

}  // namespace ordano
