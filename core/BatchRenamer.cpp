// SPDX-License-Identifier: GPL-3.0-or-later
// The batch: plan, pre-check, renames, in that order.
#include "core/BatchRenamer.h"

#include <cerrno>
#include <utility>

#include "core/Naming.h"

namespace ordano {

using SharedCode::FileError;

// Carries a batch through one open directory: its descriptor gives the name limit, the plan is
// made under that limit, and the pairs are renamed through the same descriptor. An empty request
// returns before the directory is opened. A directory that fails to open leaves the plan empty and
// its error becomes the failure.
BatchResult RunBatch(const BatchRequest& request, FileLayer& files) {
    BatchResult result;
    if (request.entries.empty()) {
        return result;
    }
    RenameOutcome outcome;
    BatchPlan plan;
    OpenDirectory dir(files, request.directory);
    if (dir.error() != 0) {
        outcome.failure = SharedCode::MakeFileError(dir.error(), request.directory, true);
    } else {
        NameLimit limit;
        // Where the volume tells no limit, 255 bytes stand; a longer name then fails at its rename.
        static_cast<void>(files.nameLimit(dir.fd(), limit));
        plan = PlanBatch(request, limit);
        std::optional<FileError> illegal;
        // The error carries the path of the entry's present name, not the planned one that broke
        // the limit.
        if (plan.illegalAt) {
            illegal = SharedCode::MakeFileError(
                ENAMETOOLONG, SharedCode::JoinPath(request.directory, request.entries[*plan.illegalAt]));
        }
        outcome = RenameInOpenDirectory(files, dir.fd(), request.directory, plan.pairs, limit, request.listing.get(),
                                        illegal, &result.identities);
    }

    result.renamed = outcome.renamed;
    result.hiddenAs = std::move(outcome.hiddenAs);
    result.failure = std::move(outcome.failure);
    result.newNames.reserve(outcome.renamed);
    // If 2 of 5 entries were renamed, only pairs 0 and 1 give up their new names.
    for (std::size_t i = 0; i < outcome.renamed; ++i) {
        result.newNames.push_back(std::move(plan.pairs[i].to));
    }
    return result;
}

}  // namespace ordano
