// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a directory takes two names that differ only in case for one.
#pragma once

#include <string>
#include <string_view>

#include "core/FileLayer.h"
#include "core/RenameJournal.h"

namespace ordano {

enum class CaseRule { Exact, Folded };

bool HasAsciiLetter(std::string_view name);

// Asks the journal, a file the batch makes in the directory anyway where it needs one (or one made for the
// question and removed where none is given), whether its name in the other case reaches it.
CaseRule ProbeCaseRule(FileLayer& files, int dirfd, RenameJournal* journal);

// The rule from a listed name with an ASCII letter, given whether its case-flipped spelling is listed too.
CaseRule RuleFromSample(FileLayer& files, int dirfd, const std::string& flipped, bool flippedListed);

}  // namespace ordano
