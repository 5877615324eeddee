// SPDX-License-Identifier: GPL-3.0-or-later
// Faster ways to the pre-check's answer, each giving the first failure CheckInOrder gives: looking a few names
// up instead of reading a large directory, and playing a large batch in parts side by side.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/PreCheck.h"

namespace ordano {

// Whether the batch is small against its directory, so that looking its names up costs less than a reading.
bool LookUpCheaperThanReading(FileLayer& files, int dirfd, std::size_t pairs);

// The pre-check for a batch small against its directory: each name a pair mentions is looked up once, the
// directory is not read. Nullopt where the directory may fold case (or the first source with a letter is
// missing); the reading decides then.
[[nodiscard]] std::optional<PreCheck> CheckByLookUp(FileLayer& files, int dirfd, const std::string& directory,
                                                    const std::vector<RenamePair>& pairs, const NameLimit& limit);

// Whether the snapshot still describes the open directory.
bool SnapshotHolds(FileLayer& files, int dirfd, const DirectorySnapshot& listing);

// Names whose hashes fall in different parts never meet in a play-through. So for a large batch each part
// plays every pair over its own names, side by side with the others, and the batch's first failure is the
// earliest of the parts' first failures. Nullopt where the directory folds case; the play in order decides
// then.
[[nodiscard]] std::optional<PreCheck> CheckSideBySide(FileLayer& files, int dirfd, const std::string& directory,
                                                      const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                                      const ListedNames& names, RenameJournal* journal);

}  // namespace ordano
