// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the most recent batch back, only where its files are still the ones it renamed.
#pragma once

#include <string>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/FileIdentity.h"

namespace ordano {

// What takes a batch back: each entry it renamed, from its new name to its old one, the last renamed first, so
// that a name one rename freed for the next is free again when its turn comes; and the file the batch left
// under each new name. Entries that kept their name are left out.
struct UndoRecord {
    std::string directory;
    std::vector<RenamePair> pairs;
    std::vector<FileIdentity> identities;  // of pairs[i].from, as the batch left it
};

// Made just after the batch: the files are those its renames left under the new names, as the batch found them
// (BatchResult::identities). A result without them has each new name looked up, side by side for many.
UndoRecord RecordForUndo(FileLayer& files, const BatchRequest& request, const BatchResult& result);

struct UndoOutcome {
    RenameOutcome renames;
    // A name that holds another file now than the one the batch left there; nothing moved then.
    std::string stranger;
};

// Checks that every name still holds the file the batch left there (looked up side by side for many), then
// runs the pairs through the same check and the same no-replace rename as the batch (RenamePairs). A name gone
// stops the check there, as a missing source stops a batch. A listing of the directory made since the batch
// spares the check a reading of it while the directory is unchanged since.
[[nodiscard]] UndoOutcome TakeBack(FileLayer& files, const UndoRecord& record,
                                   const DirectorySnapshot* listing = nullptr);

}  // namespace ordano
