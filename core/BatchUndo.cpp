// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the most recent batch back, only where its files are still the ones it renamed.
#include "BatchUndo.h"

#include <algorithm>

namespace ordano {

UndoRecord RecordForUndo(FileLayer& files, const BatchRequest& request, const BatchResult& result) {
    UndoRecord record;
    record.directory = request.directory;
    // The smallest of the three counts keeps the index below inside both lists.
    const std::size_t renamed = std::min({result.renamed, result.newNames.size(), request.entries.size()});
    record.pairs.reserve(renamed);
    std::vector<std::string> renamedNames;
    renamedNames.reserve(renamed);
    // Counts down, and ends cleanly at zero since the test comes before the decrement. If b, c
    // became a, b, the record holds b to c, then a to b.
    for (std::size_t i = renamed; i-- > 0;) {
        if (result.newNames[i] != request.entries[i]) {
            record.pairs.push_back(RenamePair{result.newNames[i], request.entries[i]});
            renamedNames.push_back(result.newNames[i]);
        }
    }
    // Names go in the order of the pairs, so identity i belongs to pair i. If the directory does
    // not open, the identities stay empty.
    if (!renamedNames.empty()) {
        OpenDirectory dir(files, record.directory);
        if (dir.error() == 0) {
            IdentitiesOf(files, dir.fd(), renamedNames, record.identities);
        }
    }
    return record;
}

// Checks all the names before the first rename, so a stranger found at the last pair still leaves
// every file where it is.
UndoOutcome TakeBack(FileLayer& files, const UndoRecord& record) {
    UndoOutcome outcome;
    if (record.pairs.empty()) {
        return outcome;
    }
    {
        OpenDirectory dir(files, record.directory);
        if (dir.error() == 0) {
            const bool keepsInodes = KeepsInodes(files, dir.fd());
            for (std::size_t i = 0; i < record.pairs.size(); ++i) {
                struct stat status {};
                if (files.statAt(dir.fd(), record.pairs[i].from, status, false) != 0) {
                    break;
                }
                // A pair without a recorded identity counts as a stranger: what cannot be compared
                // is not renamed.
                if (i >= record.identities.size() ||
                    !SameIdentity(record.identities[i], IdentityOf(status), keepsInodes)) {
                    outcome.stranger = record.pairs[i].from;
                    return outcome;
                }
            }
        }
    }
    outcome.renames = RenamePairs(files, record.directory, record.pairs);
    return outcome;
}

}  // namespace ordano
