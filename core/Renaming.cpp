// SPDX-License-Identifier: GPL-3.0-or-later
// The renames of a batch: one by one, case-only in two steps, and what a failure leaves.
#include "core/Renaming.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "core/CaseFold.h"
#include "core/Naming.h"
#include "core/ParallelFor.h"
#include "core/RenameJournal.h"

namespace ordano {

namespace {

using SharedCode::ErrorNumber;
using SharedCode::FileError;

// Calls attempt with fresh hidden names made of base until one is not taken; EEXIST when a hundred are.
template <class Attempt>
[[nodiscard]] int withFreshName(const std::string& base, Attempt attempt) {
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
[[nodiscard]] int renameCaseOnly(FileLayer& files, int dirfd, const RenamePair& pair, RenameJournal& journal,
                                 std::string& hiddenAs) {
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

// Records the moves ahead in one write of the journal: the next pairs that move a file (not the case-only ones,
// which record their own steps), once the pairs recorded before are taken or a second has passed, so that the
// journal's time still tells the step's.
class RecordingAhead {
public:
    RecordingAhead(RenameJournal& journal, const std::vector<RenamePair>& pairs) : m_journal(journal), m_pairs(pairs) {}

    // Before the move of pair i, which is not case-only.
    [[nodiscard]] int beforeMove(std::size_t i, const std::function<bool(const RenamePair&)>& caseOnly) {
        const auto now = std::chrono::steady_clock::now();
        if (i < m_recordedUntil && now - m_recordedAt < std::chrono::seconds(1)) {
            return 0;
        }
        m_steps.clear();
        std::vector<std::size_t> indices;
        for (std::size_t j = i; j < m_pairs.size() && m_steps.size() < kMostStepsAhead; ++j) {
            const RenamePair& pair = m_pairs[j];
            if (pair.from == pair.to) {
                continue;
            }
            if (caseOnly(pair)) {
                break;
            }
            m_steps.push_back({JournalStep::Kind::Move, pair.from, pair.to, {}});
            indices.push_back(j);
        }
        std::size_t taken = 0;
        if (const int error = m_journal.recordAhead(m_steps, taken); error != 0) {
            return error;
        }
        m_recordedUntil = indices[taken - 1] + 1;
        m_recordedAt = now;
        return 0;
    }
    // A case-only pair recorded its own step in place of those ahead.
    void recordedElsewhere() { m_recordedUntil = 0; }

private:
    RenameJournal& m_journal;
    const std::vector<RenamePair>& m_pairs;
    std::vector<JournalStep> m_steps;
    std::size_t m_recordedUntil = 0;
    std::chrono::steady_clock::time_point m_recordedAt;
};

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

// The identities of the files a batch leaves under their new names. On the placeholder rung each is taken from
// the source just before its rename, as the kernel holds it: the kernel must look the source up for the rename
// anyway, and through FUSE asking the daemon, before or after, would cost a round trip of its own. Elsewhere, for a
// large batch, a thread of its own looks up each new name the renames have made while they go on; for a small one they
// are looked up once the renames are done.
class Identifying {
public:
    Identifying(FileLayer& files, int dirfd, const std::vector<RenamePair>& pairs,
                std::vector<FileIdentity>* identities)
        : m_files(files), m_dirfd(dirfd), m_pairs(pairs), m_identities(identities) {
        if (m_identities != nullptr) {
            m_identities->assign(pairs.size(), FileIdentity{});
            m_have.assign(pairs.size(), 0);
        }
    }
    ~Identifying() { stopFollowing(); }
    Identifying(const Identifying&) = delete;
    Identifying& operator=(const Identifying&) = delete;

    // Before pair i moves: whether the rung known to work now makes the look-up of its source free.
    void beforeMove(std::size_t i) {
        // Once the follower runs, the rung is one that links or renames: nothing more to ask.
        if (m_identities == nullptr || m_pairs[i].from == m_pairs[i].to || m_follower.joinable()) {
            return;
        }
        const RenameRung rung = m_files.rungOf(m_dirfd);
        if (rung == RenameRung::Placeholder) {
            struct statx status {};
            m_pending = m_files.statxAt(m_dirfd, m_pairs[i].from, status, FileLayer::Attributes::Held) == 0;
            if (m_pending) {
                m_pendingIdentity = IdentityOf(status);
            }
        } else if (rung != RenameRung::Unknown && !m_follower.joinable() && m_pairs.size() >= kParallelFrom &&
                   ParallelThreads() > 1) {
            m_follower = std::thread([this] { follow(); });
        }
    }
    // Pair i has moved, or kept its name.
    void moved(std::size_t i) {
        if (m_identities == nullptr) {
            return;
        }
        if (m_pending) {
            (*m_identities)[i] = m_pendingIdentity;
            m_have[i] = 1;
            m_pending = false;
        }
        m_moved.store(i + 1, std::memory_order_release);
    }
    void failed() { m_pending = false; }
    // Looks up what neither the rung nor the follower gave, of pairs 0 .. renamed - 1.
    void finish(std::size_t renamed) {
        if (m_identities == nullptr) {
            return;
        }
        stopFollowing();
        for (std::size_t i = 0; i < renamed; ++i) {
            if (m_have[i] == 0 && m_pairs[i].from != m_pairs[i].to) {
                struct statx status {};
                if (m_files.statxAt(m_dirfd, m_pairs[i].to, status, FileLayer::Attributes::AsStat) == 0) {
                    (*m_identities)[i] = IdentityOf(status);
                }
            }
        }
        m_identities->resize(renamed);
    }

private:
    void follow() {
        std::size_t next = 0;
        for (;;) {
            const bool last = m_done.load(std::memory_order_acquire);
            const std::size_t moved = m_moved.load(std::memory_order_acquire);
            for (; next < moved; ++next) {
                if (m_have[next] == 0 && m_pairs[next].from != m_pairs[next].to) {
                    struct statx status {};
                    if (m_files.statxAt(m_dirfd, m_pairs[next].to, status, FileLayer::Attributes::AsStat) == 0) {
                        (*m_identities)[next] = IdentityOf(status);
                        m_have[next] = 1;
                    }
                }
            }
            if (last) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void stopFollowing() {
        if (m_follower.joinable()) {
            m_done.store(true, std::memory_order_release);
            m_follower.join();
        }
    }

    FileLayer& m_files;
    int m_dirfd;
    const std::vector<RenamePair>& m_pairs;
    std::vector<FileIdentity>* m_identities;
    std::vector<unsigned char> m_have;  // per pair; written by the follower only while it runs
    bool m_pending = false;
    FileIdentity m_pendingIdentity;
    std::atomic<std::size_t> m_moved{0};
    std::atomic<bool> m_done{false};
    std::thread m_follower;
};

// One pair's rename within the batch: on the top rung without a journal while the volume takes it, else
// recorded first.
struct PairRenaming {
    FileLayer& files;
    int dirfd;
    RenameJournal& journal;
    RecordingAhead& ahead;
    std::function<bool(const RenamePair&)> isCaseOnly;
    bool recording;

    // Renames pair i of the batch; a file kept under a name of the program's own is named in hiddenAs.
    [[nodiscard]] int rename(std::size_t i, const RenamePair& pair, std::string& hiddenAs) {
        const bool caseOnly = isCaseOnly(pair);
        if (!recording && !caseOnly) {
            // A volume that should take the flag but refuses it is found before a lower rung is tried; from then
            // on the steps are recorded.
            bool refused = false;
            const int error = files.moveOnTopRung(dirfd, pair.from, pair.to, refused);
            if (error != 0 || !refused) {
                return error;
            }
            recording = true;
        }
        if (!journal.isOpen()) {
            if (const int error = journal.open(); error != 0) {
                return error;
            }
        }
        if (caseOnly) {
            ahead.recordedElsewhere();
            return renameCaseOnly(files, dirfd, pair, journal, hiddenAs);
        }
        if (const int error = ahead.beforeMove(i, isCaseOnly); error != 0) {
            return error;
        }
        return files.moveWithoutReplacing(dirfd, pair.from, pair.to);
    }
};

// Makes what the batch did durable, tells where the directory went meanwhile, and removes the journal unless a
// file stays under a name of the program's own.
void endBatch(FileLayer& files, int dirfd, const std::string& directory, RenameJournal& journal,
              RenameOutcome& outcome) {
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
}

}  // namespace

RenameOutcome RenameInOpenDirectory(FileLayer& files, int dirfd, const std::string& directory,
                                    const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                    const DirectorySnapshot* listing,
                                    const std::optional<SharedCode::FileError>& afterLast,
                                    std::vector<FileIdentity>* identities) {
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
    const bool recording = files.volumeType(dirfd, type) != 0 || !IsNativeLocalVolume(type);
    Identifying identifying(files, dirfd, pairs, identities);
    RecordingAhead ahead(journal, pairs);
    const auto isCaseOnly = [&](const RenamePair& pair) {
        return check.rule == CaseRule::Folded && FoldCase(pair.from) == FoldCase(pair.to);
    };
    PairRenaming renaming{files, dirfd, journal, ahead, isCaseOnly, recording};
    for (const RenamePair& pair : pairs) {
        identifying.beforeMove(outcome.renamed);
        if (pair.from != pair.to) {
            if (const int error = renaming.rename(outcome.renamed, pair, outcome.hiddenAs); error != 0) {
                identifying.failed();
                outcome.failure = RenameFailure(files, dirfd, directory, pair.from, error);
                break;
            }
        }
        identifying.moved(outcome.renamed);
        ++outcome.renamed;
    }
    identifying.finish(outcome.renamed);
    endBatch(files, dirfd, directory, journal, outcome);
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
                          const DirectorySnapshot* listing) {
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
    // Where the volume tells no limit, 255 bytes stand; a longer name then fails at its rename.
    static_cast<void>(files.nameLimit(dir.fd(), limit));
    return RenameInOpenDirectory(files, dir.fd(), directory, pairs, limit, listing, std::nullopt);
}

}  // namespace ordano
