// SPDX-License-Identifier: GPL-3.0-or-later
// The check before a batch moves anything, and the in-order reference the faster checks answer as.
#include "core/PreCheck.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include "core/CaseFold.h"
#include "core/FasterPreChecks.h"
#include "core/NameSet.h"
#include "core/Naming.h"
#include "core/ParallelFor.h"

namespace ordano {

namespace {

// Every listed name in a set with room for the pairs' targets.
template <class Names>
NameSet setOf(const Names& names, std::size_t pairs) {
    NameSet present(names.size() + pairs);
    PrefetchingInserter inserting(present);
    names.forEach([&](std::string_view name) { inserting.push(name); });
    inserting.finish();
    return present;
}

// The names as a directory that folds case compares them: the listed names, then each pair's source and target.
class FoldedNames {
public:
    FoldedNames(const ListedNames& names, const std::vector<RenamePair>& pairs) : m_listed(names.size()) {
        m_folded.reserve(names.size() + 2 * pairs.size());
        names.forEach([&](std::string_view name) { m_folded.push_back(FoldCase(name)); });
        for (const RenamePair& pair : pairs) {
            m_folded.push_back(FoldCase(pair.from));
            m_folded.push_back(FoldCase(pair.to));
        }
    }
    std::size_t size() const { return m_listed; }
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t i = 0; i < m_listed; ++i) {
            visit(std::string_view(m_folded[i]));
        }
    }
    std::string_view of(std::size_t pair, bool target) const {
        return m_folded[m_listed + 2 * pair + (target ? 1 : 0)];
    }

private:
    std::size_t m_listed;
    std::vector<std::string> m_folded;
};

// A name as the directory compares it, with its hash.
struct Keyed {
    std::string_view name;
    std::size_t hash;
};

// One pair played over present: 0, or the errno value its rename would meet, in the order the rename itself
// finds them.
[[nodiscard]] int playPair(NameSet& present, const RenamePair& pair, const NameLimit& limit, Keyed from, Keyed to) {
    if (!IsLegalName(pair.to, limit)) {
        return ENAMETOOLONG;
    }
    if (pair.from == pair.to) {
        return present.contains(from.name, from.hash) ? 0 : ENOENT;
    }
    if (!present.erase(from.name, from.hash)) {
        return ENOENT;
    }
    return present.insert(to.name, to.hash) ? 0 : EEXIST;
}

// An errno value, 0 for none, and the pair that meets it.
struct Failure {
    int error = 0;
    std::size_t pair = 0;
};

// The first failure of the pairs played in order over present, comparing names by key(pair, target); each
// pair's names are hashed and their slots fetched kAhead pairs early, and the source's name half-way. The set
// may be left half-updated by a failure.
template <class Key>
[[nodiscard]] Failure playInOrder(NameSet& present, const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                  Key key) {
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
        const Hashes hashes = ahead[i % kAhead];
        if (i + kAhead < pairs.size()) {
            hashAhead(i + kAhead);
        }
        if (i + kAhead / 2 < pairs.size()) {
            present.prefetchName(ahead[(i + kAhead / 2) % kAhead].from);
        }
        const int error = playPair(present, pairs[i], limit, {key(i, false), hashes.from}, {key(i, true), hashes.to});
        if (error != 0) {
            return Failure{error, i};
        }
    }
    return Failure{};
}

}  // namespace

PreCheck CheckInOrder(FileLayer& files, int dirfd, const std::string& directory, const std::vector<RenamePair>& pairs,
                      const NameLimit& limit, const ListedNames& names, RenameJournal* journal) {
    PreCheck check;
    NameSet present = setOf(names, pairs.size());
    const auto sample = names.find(HasAsciiLetter);
    if (!sample) {
        check.rule = ProbeCaseRule(files, dirfd, journal);
    } else {
        const std::string flipped = FlipAsciiCase(*sample);
        check.rule = RuleFromSample(files, dirfd, flipped, present.contains(flipped, NameSet::hashOf(flipped)));
    }

    Failure failure;
    if (check.rule == CaseRule::Exact) {
        failure = playInOrder(present, pairs, limit, [&](std::size_t pair, bool target) -> std::string_view {
            return target ? pairs[pair].to : pairs[pair].from;
        });
    } else {
        const FoldedNames folded(names, pairs);
        present = setOf(folded, pairs.size());
        failure =
            playInOrder(present, pairs, limit, [&](std::size_t pair, bool target) { return folded.of(pair, target); });
    }
    if (failure.error != 0) {
        check.failure =
            SharedCode::MakeFileError(failure.error, SharedCode::JoinPath(directory, pairs[failure.pair].from));
    }
    return check;
}

PreCheck CheckPairs(FileLayer& files, int dirfd, const std::string& directory, const std::vector<RenamePair>& pairs,
                    const NameLimit& limit, const DirectorySnapshot* listing, RenameJournal* journal) {
    if (LookUpCheaperThanReading(files, dirfd, pairs.size())) {
        if (auto check = CheckByLookUp(files, dirfd, directory, pairs, limit)) {
            return *check;
        }
    }

    std::vector<std::string> read;
    const bool held = listing != nullptr && SnapshotHolds(files, dirfd, *listing);
    if (!held) {
        if (const int error = files.readNames(dirfd, read); error != 0) {
            PreCheck check;
            check.failure = SharedCode::MakeFileError(error, directory, error == ENOENT);
            return check;
        }
    }
    const ListedNames names = held ? ListedNames(*listing) : ListedNames(read);
    if (pairs.size() >= kParallelFrom) {
        if (auto check = CheckSideBySide(files, dirfd, directory, pairs, limit, names, journal)) {
            return *check;
        }
    }
    return CheckInOrder(files, dirfd, directory, pairs, limit, names, journal);
}

}  // namespace ordano
