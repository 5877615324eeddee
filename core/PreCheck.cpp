// SPDX-License-Identifier: GPL-3.0-or-later
// The check before a batch moves anything, and the in-order reference the faster checks answer as.
#include "PreCheck.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "CaseFold.h"
#include "FasterPreChecks.h"
#include "NameSet.h"
#include "Naming.h"
#include "SideBySide.h"

namespace ordano {

// Plays the pairs in order over a set of the directory's names: a source must be there to be
// erased, and its target must then be free to be inserted. The case rule is settled first, since
// it decides whether names are compared as written or folded. The entry point below it tries
// cheaper ways first and falls back to this one when they give no answer. The first failure ends
// the check, with the rule already filled in.
PreCheck CheckInOrder(FileLayer& files, int dirfd, const std::string& directory, const std::vector<RenamePair>& pairs,
                      const NameLimit& limit, const ListedNames& names, RenameJournal* journal) {
    PreCheck check;
    NameSet present(names.size() + pairs.size());
    InsertingAhead inserting(present);
    names.forEach([&](std::string_view name) { inserting.push(name); });
    inserting.finish();

    // A name without ASCII letters has no other case to try, so an empty directory or one holding
    // only "123" has to be probed instead.
    const auto sample = names.find(HasAsciiLetter);
    if (!sample) {
        check.rule = ProbeCaseRule(files, dirfd, journal);
    } else {
        const std::string flipped = FlipAsciiCase(*sample);
        check.rule = RuleFromSample(files, dirfd, flipped, present.contains(flipped, NameSet::hashOf(flipped)));
    }

    // Folded names, where the directory folds case, are kept here for the set to point into.
    std::vector<std::string> folded;
    if (check.rule == CaseRule::Folded) {
        folded.reserve(names.size() + 2 * pairs.size());
        names.forEach([&](std::string_view name) { folded.push_back(FoldCase(name)); });
        for (const RenamePair& pair : pairs) {
            folded.push_back(FoldCase(pair.from));
            folded.push_back(FoldCase(pair.to));
        }
        // The set of exact names has served to find the rule and is replaced. Folding is complete
        // by now, so no growth of the vector can move the texts the set points to.
        present = NameSet(names.size() + pairs.size());
        InsertingAhead insertingFolded(present);
        for (std::size_t i = 0; i < names.size(); ++i) {
            insertingFolded.push(folded[i]);
        }
        insertingFolded.finish();
    }
    // Folded texts lie as listed names, then source and target by turns: with 3 names, the target
    // of pair 1 is at 3 + 2 + 1 = 6.
    const auto key = [&](std::size_t pairIndex, bool target) -> std::string_view {
        const RenamePair& pair = pairs[pairIndex];
        return check.rule == CaseRule::Exact
                   ? std::string_view(target ? pair.to : pair.from)
                   : std::string_view(folded[names.size() + 2 * pairIndex + (target ? 1 : 0)]);
    };

    struct Hashes {
        std::size_t from = 0;
        std::size_t to = 0;
    };
    std::array<Hashes, kAhead> ahead{};
    const auto hashAhead = [&](std::size_t i) {
        const Hashes hashes{NameSet::hashOf(key(i, false)), NameSet::hashOf(key(i, true))};
        present.prefetch(hashes.from);
        present.prefetch(hashes.to);
        ahead[i % kAhead] = hashes;
    };
    for (std::size_t i = 0; i < std::min(kAhead, pairs.size()); ++i) {
        hashAhead(i);
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Copied before the next call, because pair i + kAhead uses this same slot.
        const Hashes hashes = ahead[i % kAhead];
        if (i + kAhead < pairs.size()) {
            hashAhead(i + kAhead);
        }
        // Half the distance ahead, the slot is already filled with that pair's hashes.
        if (i + kAhead / 2 < pairs.size()) {
            present.prefetchName(ahead[(i + kAhead / 2) % kAhead].from);
        }
        const RenamePair& pair = pairs[i];
        // Keys may be folded while the pair keeps its spelling: "a" to "A" in a folding directory
        // erases "a" and inserts it again, so it passes.
        const std::string_view from = key(i, false);
        const std::string_view to = key(i, true);
        // In the order the rename itself finds them; the set may be left half-updated by a failure.
        const int error = !IsLegalName(pair.to, limit)        ? ENAMETOOLONG
                          : pair.from == pair.to              ? (present.contains(from, hashes.from) ? 0 : ENOENT)
                          : !present.erase(from, hashes.from) ? ENOENT
                          : !present.insert(to, hashes.to)    ? EEXIST
                                                              : 0;
        if (error != 0) {
            // The source is named even when its target is at fault.
            check.failure = SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, pair.from));
            return check;
        }
    }
    return check;
}

PreCheck CheckPairs(FileLayer& files, int dirfd, const std::string& directory, const std::vector<RenamePair>& pairs,
                    const NameLimit& limit, const HeldListing* listing, RenameJournal* journal) {
    if (SmallAgainstDirectory(files, dirfd, pairs.size())) {
        // An empty result means no verdict, not success; a check without failure is returned as
        // well.
        if (auto check = CheckByLookUp(files, dirfd, directory, pairs, limit)) {
            return *check;
        }
    }

    std::vector<std::string> read;
    const bool held = listing != nullptr && ListingHolds(files, dirfd, *listing);
    if (!held) {
        if (const int error = files.readNames(dirfd, read); error != 0) {
            PreCheck check;
            // ENOENT here concerns the directory itself, not one of its files.
            check.failure = SharedCode::MakeFileError(error, directory, error == ENOENT);
            return check;
        }
    }
    const ListedNames names = held ? ListedNames(*listing) : ListedNames(read);
    if (pairs.size() >= kSideBySideFrom) {
        if (auto check = CheckSideBySide(files, dirfd, directory, pairs, limit, names, journal)) {
            return *check;
        }
    }
    return CheckInOrder(files, dirfd, directory, pairs, limit, names, journal);
}

}  // namespace ordano
