#include "BatchRenamer.h"

#include <cerrno>
#include <string_view>
#include <unordered_set>

#include "BatchState.h"
#include "Naming.h"
#include "NumberText.h"

namespace ordano {

namespace {

using SharedCode::FileError;

struct PlannedRename {
    std::string target;
    double number = 0.0;     // the number the file after this one receives
    std::string numberText;  // and its text
};

bool isLegalName(const std::string& name, long maxLength) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos && static_cast<long>(name.size()) <= maxLength;
}

std::vector<PlannedRename> planTargets(const BatchSource& source, const std::vector<std::string>& entries) {
    const std::string prefix = source.prefixText();
    const std::string choice = source.extensionChoiceText();
    const double increment = SharedCode::TextToNumber(source.incrementText());
    const std::string startText = source.startingNumberText();

    std::vector<PlannedRename> plan;
    plan.reserve(entries.size());
    double number = SharedCode::TextToNumber(startText);
    std::string numberText = startText;
    for (const std::string& name : entries) {
        PlannedRename step;
        step.target = SharedCode::TargetFileName(prefix, numberText, SharedCode::ChosenExtension(choice, name));
        number += increment;
        numberText = SharedCode::PadNumber(number, numberText);
        step.number = number;
        step.numberText = numberText;
        plan.push_back(std::move(step));
    }
    return plan;
}

// Plays the batch over the directory's current names; the error the real run would meet first, if any.
std::optional<FileError> firstForeseeableFailure(FileLayer& files, int dirfd, const std::string& directory,
                                                 const std::vector<std::string>& entries,
                                                 const std::vector<PlannedRename>& plan) {
    std::vector<std::string> names;
    if (const int error = files.readNames(dirfd, names); error != 0) {
        return SharedCode::MakeFileError(error, directory, error == ENOENT);
    }
    std::unordered_set<std::string_view> present;
    present.reserve(names.size() + entries.size());
    for (const std::string& name : names) {
        present.insert(name);
    }
    const long maxLength = files.maxNameLength(dirfd);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& from = entries[i];
        const std::string& to = plan[i].target;
        const int error = !isLegalName(to, maxLength)          ? ENAMETOOLONG
                          : !present.contains(from)            ? ENOENT
                          : from != to && present.contains(to) ? EEXIST
                                                               : 0;
        if (error != 0) {
            return SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, from));
        }
        if (from == to) {
            continue;
        }
        present.erase(from);
        present.insert(to);
    }
    return std::nullopt;
}

}  // namespace

BatchResult RunBatch(BatchSource& source, FileLayer& files, SharedCode::MessageService& messages) {
    SharedCode::CurrentNumber = SharedCode::TextToNumber(source.startingNumberText());
    SharedCode::CurrentNumberText = source.startingNumberText();
    SharedCode::IncrementAmount = SharedCode::TextToNumber(source.incrementText());

    BatchResult result;
    const std::vector<std::string> entries = source.targetEntries();
    if (entries.empty()) {
        return result;
    }
    const std::string directory = source.sourceDirectory();

    auto fail = [&](const FileError& error) {
        SharedCode::BatchCompleted = false;
        if (SharedCode::ReportFileError(error, messages) == SharedCode::kErrorUnrecognised) {
            result.unhandled = error;
        }
    };

    OpenDirectory dir(files, directory);
    if (dir.error() != 0) {
        fail(SharedCode::MakeFileError(dir.error(), directory, true));
        return result;
    }

    const std::vector<PlannedRename> plan = planTargets(source, entries);
    if (const auto failure = firstForeseeableFailure(files, dir.fd(), directory, entries, plan)) {
        fail(*failure);
        return result;
    }

    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] != plan[i].target) {
            if (const int error = files.moveWithoutReplacing(dir.fd(), entries[i], plan[i].target); error != 0) {
                const bool directoryGone = error == ENOENT && files.directoryRemoved(dir.fd());
                fail(SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, entries[i]), directoryGone));
                break;
            }
        }
        ++result.renamed;
        SharedCode::CurrentNumber = plan[i].number;
        SharedCode::CurrentNumberText = plan[i].numberText;
    }

    if (result.renamed < entries.size()) {
        for (std::size_t i = 0; i < result.renamed; ++i) {
            source.setTargetEntry(i, plan[i].target);
        }
    }
    return result;
}

}  // namespace ordano
