// SPDX-License-Identifier: GPL-3.0-or-later
// The renames of a batch: one by one, case-only in two steps, and what a failure leaves.
#include "Renaming.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CaseFold.h"
#include "Naming.h"
#include "RenameJournal.h"

namespace ordano {

namespace {

using SharedCode::ErrorNumber;
using SharedCode::FileError;

// Calls attempt with fresh hidden names made of base until one is not taken; EEXIST when a hundred are.
template <class Attempt>
int withFreshName(const std::string& base, Attempt attempt) {
    const std::string prefix = base + std::to_string(::getpid()) + "-";
    for (int n = 0; n < 100; ++n) {
        if (const int error = attempt(prefix + std::to_string(n)); error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

// Moves from to to through a temporary name, for a directory that takes the two for one name. When the second
// step fails the file goes back to from; if even that fails, hiddenAs is the name it is kept under.
int renameCaseOnly(FileLayer& files, int dirfd, const RenamePair& pair, RenameJournal& journal, std::string& hiddenAs) {
    int error = 0;
    const int aside = withFreshName(".ordano-", [&](const std::string& temporary) {
        if (const int recorded = journal.record({JournalStep::Kind::CaseOnly, pair.from, pair.to, temporary});
            recorded != 0) {
            return recorded;
        }
        const int moved = files.moveWithoutReplacing(dirfd, pair.from, temporary);
        if (moved == 0) {
            error = files.moveWithoutReplacing(dirfd, temporary, pair.to);
            if (error != 0 && files.moveWithoutReplacing(dirfd, temporary, pair.from) != 0) {
                hiddenAs = temporary;
            }
        }
        return moved;
    });
    return aside != 0 ? aside : error;
}

// Whether the path no longer names the open directory: removed, or moved away by another program, perhaps with
// another directory put in its place.
bool movedAway(FileLayer& files, int dirfd, const std::string& directory) {
    struct stat atPath {};
    const int error = files.statAt(AT_FDCWD, directory, atPath, true);
    if (error == ENOENT || error == ENOTDIR) {
        return true;
    }
    struct stat open {};
    return error == 0 && files.statFd(dirfd, open) == 0 &&
           (atPath.st_dev != open.st_dev || atPath.st_ino != open.st_ino);
}

}  // namespace

RenameOutcome RenameInOpenDirectory(FileLayer& files, int dirfd, const std::string& directory,
                                    const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                    const HeldListing* listing, const std::optional<SharedCode::FileError>& afterLast) {
    RenameOutcome outcome;
    RenameJournal journal(files, dirfd);
    const PreCheck check = CheckPairs(files, dirfd, directory, pairs, limit, listing, &journal);
    if (check.failure || afterLast) {
        journal.remove();
        outcome.failure = check.failure ? check.failure : afterLast;
        return outcome;
    }
    // On the volumes whose kernel renames without replacing, a rename leaves no name behind, whenever it stops;
    // elsewhere each step is recorded before it is taken.
    unsigned long type = 0;
    bool recording = files.volumeType(dirfd, type) != 0 || !IsNativeLocalVolume(type);
    int error = 0;
    for (const RenamePair& pair : pairs) {
        if (pair.from != pair.to) {
            const bool caseOnly = check.rule == CaseRule::Folded && FoldCase(pair.from) == FoldCase(pair.to);
            bool done = false;
            if (!recording && !caseOnly) {
                // A volume that should take the flag but refuses it is found before a lower rung is tried.
                error = files.moveOnTopRung(dirfd, pair.from, pair.to, recording);
                done = !recording;
            }
            if (!done && error == 0 && !journal.isOpen()) {
                error = journal.open();
            }
            if (!done && error == 0 && !caseOnly) {
                error = journal.record({JournalStep::Kind::Move, pair.from, pair.to, {}});
            }
            if (!done && error == 0) {
                error = caseOnly ? renameCaseOnly(files, dirfd, pair, journal, outcome.hiddenAs)
                                 : files.moveWithoutReplacing(dirfd, pair.from, pair.to);
            }
            if (error != 0) {
                outcome.failure = RenameFailure(files, dirfd, directory, pair.from, error);
                break;
            }
        }
        ++outcome.renamed;
    }
    if (outcome.renamed > 0 || journal.isOpen()) {
        if (const int synced = files.syncDirectory(dirfd); synced != 0 && !outcome.failure) {
            outcome.failure = SharedCode::MakeFileError(synced, directory, true);
        }
    }
    // The renames went on where the directory now is; what the path shows is not what they did.
    if (!outcome.failure && movedAway(files, dirfd, directory)) {
        outcome.failure = SharedCode::MakeFileError(ENOENT, directory, true);
    }
    if (outcome.hiddenAs.empty()) {
        journal.remove();
    } else {
        journal.keep();
    }
    return outcome;
}

SharedCode::FileError RenameFailure(FileLayer& files, int dirfd, const std::string& directory, const std::string& from,
                                    int osError) {
    const std::string path = SharedCode::JoinPath(directory, from);
    if (osError != EINVAL && osError != ENOENT && osError != EILSEQ) {
        return SharedCode::MakeFileError(osError, path);
    }
    if (files.directoryRemoved(dirfd) || movedAway(files, dirfd, directory)) {
        return SharedCode::MakeFileError(ENOENT, path, true);
    }
    bool sourceThere = false;
    if (files.exists(dirfd, from, sourceThere) == 0 && !sourceThere) {
        return SharedCode::MakeFileError(ENOENT, path);
    }
    return FileError{ErrorNumber::BadFileName, path, std::strerror(osError)};
}

RenameOutcome RenamePairs(FileLayer& files, const std::string& directory, const std::vector<RenamePair>& pairs,
                          const HeldListing* listing) {
    RenameOutcome outcome;
    if (pairs.empty()) {
        return outcome;
    }
    OpenDirectory dir(files, directory);
    if (dir.error() != 0) {
        outcome.failure = SharedCode::MakeFileError(dir.error(), directory, true);
        return outcome;
    }
    NameLimit limit;
    files.nameLimit(dir.fd(), limit);
    return RenameInOpenDirectory(files, dir.fd(), directory, pairs, limit, listing, std::nullopt);
}

}  // namespace ordano
