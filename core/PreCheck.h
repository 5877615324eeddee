// SPDX-License-Identifier: GPL-3.0-or-later
// The check before a batch moves anything: the first failure its renames would meet that can be foreseen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CaseRules.h"
#include "core/DirectorySnapshot.h"
#include "core/FileErrors.h"
#include "core/FileLayer.h"
#include "core/ListedNames.h"
#include "core/Planning.h"
#include "core/RenameJournal.h"

namespace ordano {

struct PreCheck {
    CaseRule rule = CaseRule::Exact;
    std::optional<SharedCode::FileError> failure;
};

// Plays the pairs over the directory's names in order, comparing names as the directory does: the first
// failure the renames would meet that can be foreseen before any of them is made (a target taken, a missing
// source, an illegal name). A few pairs in a large directory look their names up; else the names are those of
// the listing while the directory is unchanged since it was read, and of a reading otherwise.
// Where no name tells whether the directory folds case, the journal is made to ask.
[[nodiscard]] PreCheck CheckPairs(FileLayer& files, int dirfd, const std::string& directory,
                                  const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                  const DirectorySnapshot* listing = nullptr, RenameJournal* journal = nullptr);

// The reference the faster checks answer as: the pairs played one after the other over one set of the listed
// names.
[[nodiscard]] PreCheck CheckInOrder(FileLayer& files, int dirfd, const std::string& directory,
                                    const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                    const ListedNames& names, RenameJournal* journal);

}  // namespace ordano
