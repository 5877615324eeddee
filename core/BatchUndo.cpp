// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the most recent batch back, only where its files are still the ones it renamed.
#include "core/BatchUndo.h"

#include <algorithm>

namespace ordano {

UndoRecord RecordForUndo(FileLayer& files, const BatchRequest& request, const BatchResult& result) {
    UndoRecord record;
    record.directory = request.directory;
    const std::size_t renamed = std::min({result.renamed, result.newNames.size(), request.entries.size()});
    const bool known = result.identities.size() >= renamed;
    record.pairs.reserve(renamed);
    record.identities.reserve(renamed);
    std::vector<std::string> unknown;
    for (std::size_t i = renamed; i-- > 0;) {
        if (result.newNames[i] != request.entries[i]) {
            record.pairs.push_back(RenamePair{result.newNames[i], request.entries[i]});
            if (known) {
                record.identities.push_back(result.identities[i]);
            } else {
                unknown.push_back(result.newNames[i]);
            }
        }
    }
    if (!unknown.empty()) {
        OpenDirectory dir(files, record.directory);
        if (dir.error() == 0) {
            // A name not looked up keeps an empty identity, which no file matches.
            static_cast<void>(IdentitiesOf(files, dir.fd(), unknown, record.identities));
        }
    }
    return record;
}

UndoOutcome TakeBack(FileLayer& files, const UndoRecord& record, const DirectorySnapshot* listing) {
    UndoOutcome outcome;
    if (record.pairs.empty()) {
        return outcome;
    }
    {
        OpenDirectory dir(files, record.directory);
        if (dir.error() == 0) {
            const bool keepsInodes = KeepsInodes(files, dir.fd());
            std::vector<std::string> names;
            names.reserve(record.pairs.size());
            for (const RenamePair& pair : record.pairs) {
                names.push_back(pair.from);
            }
            std::vector<FileIdentity> now;
            std::size_t gone = 0;
            // Only the names before gone are compared; the rename of the one at gone reports its error.
            static_cast<void>(IdentitiesOf(files, dir.fd(), names, now, &gone));
            for (std::size_t i = 0; i < gone; ++i) {
                if (i >= record.identities.size() || !SameIdentity(record.identities[i], now[i], keepsInodes)) {
                    outcome.stranger = record.pairs[i].from;
                    return outcome;
                }
            }
        }
    }
    outcome.renames = RenamePairs(files, record.directory, record.pairs, listing);
    return outcome;
}

}  // namespace ordano
