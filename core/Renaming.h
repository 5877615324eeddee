// SPDX-License-Identifier: GPL-3.0-or-later
// The renames of a checked batch, one after the other, never replacing a file and leaving nothing behind.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/DirectorySnapshot.h"
#include "core/FileErrors.h"
#include "core/FileIdentity.h"
#include "core/FileLayer.h"
#include "core/Planning.h"
#include "core/PreCheck.h"

namespace ordano {

struct RenameOutcome {
    std::size_t renamed = 0;  // pairs 0 .. renamed - 1
    std::optional<SharedCode::FileError> failure;
    // Set when a case-only rename could neither finish nor go back: the name of the program's own that the
    // file is kept under.
    std::string hiddenAs;
};

// Renames each pair within the directory in order, never replacing a file, and stops at the first failure;
// then makes the renames durable. Where a stop could leave a name of its own behind, a journal records each
// step (RenameJournal).
// CheckPairs runs first, so a foreseeable failure renames nothing. A pair that only changes the case of a name
// in a directory that folds case goes through a temporary name; a pair whose names are the same stays and
// counts as renamed.
[[nodiscard]] RenameOutcome RenamePairs(FileLayer& files, const std::string& directory,
                                        const std::vector<RenamePair>& pairs,
                                        const DirectorySnapshot* listing = nullptr);

// The file error for a rename of from that failed with osError: a name the volume refuses (EINVAL, ENOENT,
// EILSEQ while the source and the directory are still there) is illegal; a vanished directory is a missing
// path.
[[nodiscard]] SharedCode::FileError RenameFailure(FileLayer& files, int dirfd, const std::string& directory,
                                                  const std::string& from, int osError);

// RenamePairs within a directory the caller has open; afterLast is a failure the plan found beyond the pairs.
// Given identities, it becomes the identity of the file each renamed pair left under its new name (pairs
// 0 .. renamed - 1; empty for a pair that kept its name or whose file could not be looked up): taken as the
// rung looks the file up anyway where that is free, and else looked up beside the renames while they go on.
[[nodiscard]] RenameOutcome RenameInOpenDirectory(FileLayer& files, int dirfd, const std::string& directory,
                                                  const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                                  const DirectorySnapshot* listing,
                                                  const std::optional<SharedCode::FileError>& afterLast,
                                                  std::vector<FileIdentity>* identities = nullptr);

}  // namespace ordano
