// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileErrors.h"
#include "FileIdentity.h"
#include "FileLayer.h"
#include "HeldListing.h"
#include "RenameJournal.h"

namespace ordano {

// What a batch renames, read once when it starts. Texts are UTF-8, names native bytes.
struct BatchRequest {
    std::string prefix;
    std::string startingNumber;
    std::string increment;
    std::string extensionChoice;
    std::string directory;
    std::vector<std::string> entries;
    // The directory's names as the caller last read them, if it holds them; they stand in for a reading of
    // the directory while it is unchanged since.
    std::shared_ptr<const HeldListing> listing;
};

struct BatchResult {
    std::size_t renamed = 0;
    // The new names of entries 0 .. renamed - 1, and the files that hold them.
    std::vector<std::string> newNames;
    std::vector<FileIdentity> identities;
    // Set when a case-only rename could neither finish nor go back: the name of the program's own that the
    // file is kept under.
    std::string hiddenAs;
    // What stopped the run, shown or not.
    std::optional<SharedCode::FileError> failure;
    // The failure when the program's messages do not cover it; it has not been shown yet.
    std::optional<SharedCode::FileError> unhandled;
};

// Renames the entries in list order to prefix + number + "." + extension; see RenamePairs. A failure
// reports through ReportFileError and clears BatchCompleted.
BatchResult RunBatch(const BatchRequest& request, FileLayer& files, SharedCode::MessageService& messages);

struct RenamePair {
    std::string from;
    std::string to;
};

struct BatchPlan {
    std::vector<RenamePair> pairs;
    // The entry whose target is illegal or too long for the volume; the plan ends before it.
    std::optional<std::size_t> illegalAt;
};

// The targets of the request's entries in list order, each checked as it is formed: the plan stops at the first
// one the volume cannot take, so that its memory stays within the entries times the longest legal name.
BatchPlan PlanBatch(const BatchRequest& request, const NameLimit& limit);

// Whether the name is one the volume can hold: not empty, ".", ".." or longer than the limit, and free of
// "/" and NUL; valid UTF-8 where the volume counts UTF-16 units.
bool IsLegalName(const std::string& name, const NameLimit& limit);

enum class CaseRule { Exact, Folded };

// Whether the open directory folds case, found from a listed name with an ASCII letter: its case-flipped
// spelling is then the same file rather than a name of its own. Where no listed name has one, a probe file
// made for the purpose is asked instead, and removed.
CaseRule DirectoryCaseRule(FileLayer& files, int dirfd, const std::vector<std::string>& listed);

struct PreCheck {
    CaseRule rule = CaseRule::Exact;
    std::optional<SharedCode::FileError> failure;
};

// Plays the pairs over the directory's names in order, comparing names as the directory does: the first
// failure the renames would meet that can be foreseen before any of them is made (a target taken, a missing
// source, an illegal name). A few pairs in a large directory look their names up; else the names are those of
// the listing while the directory is unchanged since it was read, and of a reading otherwise.
// Where no name tells whether the directory folds case, the journal is made to ask.
PreCheck CheckPairs(FileLayer& files, int dirfd, const std::string& directory, const std::vector<RenamePair>& pairs,
                    const NameLimit& limit, const HeldListing* listing = nullptr, RenameJournal* journal = nullptr);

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
RenameOutcome RenamePairs(FileLayer& files, const std::string& directory, const std::vector<RenamePair>& pairs,
                          const HeldListing* listing = nullptr);

// The file error for a rename of from that failed with osError: a name the volume refuses (EINVAL, ENOENT,
// EILSEQ while the source and the directory are still there) is illegal; a vanished directory is a missing
// path.
SharedCode::FileError RenameFailure(FileLayer& files, int dirfd, const std::string& directory, const std::string& from,
                                    int osError);

}  // namespace ordano
