// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRenamer.h"

#include <cerrno>
#include <utility>

#include "BatchState.h"
#include "Naming.h"
#include "NumberText.h"

namespace ordano {

using SharedCode::FileError;

BatchResult RunBatch(const BatchRequest& request, FileLayer& files, SharedCode::MessageService& messages) {
    SharedCode::CurrentNumber = SharedCode::TextToNumber(request.startingNumber);
    SharedCode::CurrentNumberText = request.startingNumber;
    SharedCode::IncrementAmount = SharedCode::TextToNumber(request.increment);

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
        files.nameLimit(dir.fd(), limit);
        plan = PlanBatch(request, limit);
        std::optional<FileError> illegal;
        if (plan.illegalAt) {
            illegal = SharedCode::MakeFileError(
                ENAMETOOLONG, SharedCode::JoinPath(request.directory, request.entries[*plan.illegalAt]));
        }
        outcome = RenameInOpenDirectory(files, dir.fd(), request.directory, plan.pairs, limit, request.listing.get(),
                                        illegal);
    }

    result.renamed = outcome.renamed;
    result.hiddenAs = std::move(outcome.hiddenAs);
    result.newNames.reserve(outcome.renamed);
    for (std::size_t i = 0; i < outcome.renamed; ++i) {
        result.newNames.push_back(std::move(plan.pairs[i].to));
    }
    if (outcome.renamed > 0) {
        IdentitiesOf(files, dir.fd(), result.newNames, result.identities);
    }
    if (outcome.renamed > 0) {
        // The plan's numbering once more, up to the entry after the last one renamed; the text of the last one
        // is in its name.
        double number = SharedCode::CurrentNumber;
        for (std::size_t i = 0; i < outcome.renamed; ++i) {
            number += SharedCode::IncrementAmount;
        }
        SharedCode::CurrentNumber = number;
        SharedCode::CurrentNumberText = SharedCode::PadNumber(
            number, NumberTextOf(request, request.entries[outcome.renamed - 1], result.newNames.back()));
    }
    if (outcome.failure) {
        SharedCode::BatchCompleted = false;
        result.failure = outcome.failure;
        if (SharedCode::ReportFileError(*outcome.failure, messages) == SharedCode::kErrorUnrecognised) {
            result.unhandled = outcome.failure;
        }
    }
    return result;
}

}  // namespace ordano
