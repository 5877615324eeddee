// SPDX-License-Identifier: GPL-3.0-or-later
// The pre-checks that answer as the in-order one does, faster: by look-up, and side by side.
#include "core/FasterPreChecks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "core/CaseFold.h"
#include "core/NameSet.h"
#include "core/Naming.h"
#include "core/ParallelFor.h"

namespace ordano {

// A look-up of a name costs some ten times what reading one entry does, and a directory's size counts some
// 20 to 30 bytes per entry on the common file systems: a batch looks its names up when the directory holds
// more than this many bytes per pair, and reads the directory otherwise.
constexpr long long kDirectoryBytesPerPair = 256;

bool LookUpCheaperThanReading(FileLayer& files, int dirfd, std::size_t pairs) {
    struct stat status {};
    return files.statFd(dirfd, status) == 0 &&
           static_cast<long long>(pairs) * kDirectoryBytesPerPair < static_cast<long long>(status.st_size);
}

std::optional<PreCheck> CheckByLookUp(FileLayer& files, int dirfd, const std::string& directory,
                                      const std::vector<RenamePair>& pairs, const NameLimit& limit) {
    // Whether the directory holds each name a pair mentions, at this point of the batch; unknown until asked.
    enum class State : std::uint8_t { Unknown, Present, Absent };
    const auto sample =
        std::find_if(pairs.begin(), pairs.end(), [](const RenamePair& pair) { return HasAsciiLetter(pair.from); });
    struct stat status {};
    if (sample == pairs.end() || files.statAt(dirfd, sample->from, status, false) != 0 ||
        files.statAt(dirfd, FlipAsciiCase(sample->from), status, false) == 0) {
        return std::nullopt;
    }
    PreCheck check;
    std::unordered_map<std::string_view, State> names;
    names.reserve(pairs.size() * 2);
    const auto known = [&](State& state, const std::string& name) -> State& {
        if (state == State::Unknown) {
            struct stat found {};
            state = files.statAt(dirfd, name, found, false) == 0 ? State::Present : State::Absent;
        }
        return state;
    };
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const RenamePair& pair = pairs[i];
        // In the order the rename itself finds them, as the full reading does.
        int error = 0;
        if (!IsLegalName(pair.to, limit)) {
            error = ENAMETOOLONG;
        } else if (State& from = known(names[pair.from], pair.from); from != State::Present) {
            error = ENOENT;
        } else if (pair.from != pair.to) {
            State& to = known(names[pair.to], pair.to);
            if (to == State::Present) {
                error = EEXIST;
            } else {
                from = State::Absent;
                to = State::Present;
            }
        }
        if (error != 0) {
            check.failure = SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, pair.from));
            return check;
        }
    }
    return check;
}

bool SnapshotHolds(FileLayer& files, int dirfd, const DirectorySnapshot& listing) {
    DirectoryStamp now;
    return TakeStamp(files, dirfd, now) == 0 && Unchanged(listing.stamp, now);
}

namespace {

// A name of the listing, with its hash.
struct Listed {
    const char* data;
    std::uint32_t size;
    std::size_t hash;
};

enum class Step : std::uint8_t { Stay, Leave, Arrive };  // a source keeping its name, a source, a target

// A step of a pair on one name, with the name's hash.
struct Event {
    std::uint32_t pair;
    Step step;
    std::size_t hash;
};

// No failure, in the codes below.
constexpr std::size_t kNoFailure = std::numeric_limits<std::size_t>::max();

// A failure as 3 * pair + 0 for an illegal target, + 1 for a missing source, + 2 for a target taken.
constexpr std::size_t failureCode(std::size_t pair, Step step) {
    return 3 * pair + (step == Step::Arrive ? 2 : 1);
}

// The listing and the pairs cut into as many ranges as there are parts, and each range's names and events
// sorted into the parts their hashes fall in, in order: bucket [range][part]. Range r is filled by thread r
// alone.
struct Parted {
    Parted(std::size_t count, std::size_t names, std::size_t pairs)
        : parts(count),
          listed(count, std::vector<std::vector<Listed>>(count)),
          events(count, std::vector<std::vector<Event>>(count)),
          arrivals(count, std::vector<std::size_t>(count)),
          illegalAt(count, pairs),
          flippedListed(count) {
        // Reserved here, as a thread of its own would keep what it freed in an arena of its own.
        const std::size_t listedPerBucket = names / parts / parts;
        const std::size_t pairsPerBucket = pairs / parts / parts;
        for (std::size_t r = 0; r < parts; ++r) {
            for (std::size_t part = 0; part < parts; ++part) {
                listed[r][part].reserve(listedPerBucket + listedPerBucket / 8 + 16);
                events[r][part].reserve(2 * pairsPerBucket + pairsPerBucket / 4 + 16);
            }
        }
    }

    // Bits above those that place a name in the table of its part.
    std::size_t partOf(std::size_t hash) const { return (hash >> 28) & (parts - 1); }

    // Range r of the listing into its parts; notes whether it holds the flipped sample (when there is one).
    void partListing(std::size_t r, const ListedNames& names, const std::optional<std::string>& flipped) {
        const std::size_t flippedHash = flipped ? NameSet::hashOf(*flipped) : 0;
        names.forRange(names.size() * r / parts, names.size() * (r + 1) / parts, [&](std::string_view name) {
            const std::size_t hash = NameSet::hashOf(name);
            listed[r][partOf(hash)].push_back(Listed{name.data(), static_cast<std::uint32_t>(name.size()), hash});
            if (flipped && hash == flippedHash && name == *flipped) {
                flippedListed[r] = 1;
            }
        });
    }

    // Range r of the pairs into events of their parts, up to the range's first illegal target.
    void partPairs(std::size_t r, const std::vector<RenamePair>& pairs, const NameLimit& limit) {
        const std::size_t last = pairs.size() * (r + 1) / parts;
        for (std::size_t i = pairs.size() * r / parts; i < last; ++i) {
            const RenamePair& pair = pairs[i];
            if (!IsLegalName(pair.to, limit)) {
                illegalAt[r] = i;
                return;
            }
            const auto index = static_cast<std::uint32_t>(i);
            const std::size_t from = NameSet::hashOf(pair.from);
            if (pair.from == pair.to) {
                events[r][partOf(from)].push_back(Event{index, Step::Stay, from});
                continue;
            }
            const std::size_t to = NameSet::hashOf(pair.to);
            events[r][partOf(from)].push_back(Event{index, Step::Leave, from});
            events[r][partOf(to)].push_back(Event{index, Step::Arrive, to});
            ++arrivals[r][partOf(to)];
        }
    }

    bool listsFlipped() const {
        return std::any_of(flippedListed.begin(), flippedListed.end(), [](char seen) { return seen; });
    }

    // The part's listed names in one set, with room for every name that arrives in it.
    NameSet listedIn(std::size_t part) const {
        std::size_t capacity = 0;
        for (std::size_t r = 0; r < parts; ++r) {
            capacity += listed[r][part].size() + arrivals[r][part];
        }
        NameSet present(capacity);
        PrefetchingInserter inserting(present);
        for (std::size_t r = 0; r < parts; ++r) {
            for (const Listed& name : listed[r][part]) {
                inserting.push(std::string_view(name.data, name.size), name.hash);
            }
        }
        inserting.finish();
        return present;
    }

    // The part's events in pair order, range by range; null after the last.
    class Events {
    public:
        Events(const Parted& parted, std::size_t part) : m_parted(parted), m_part(part) {}
        const Event* next() {
            for (; m_range < m_parted.parts; ++m_range, m_next = 0) {
                const std::vector<Event>& bucket = m_parted.events[m_range][m_part];
                if (m_next < bucket.size()) {
                    return &bucket[m_next++];
                }
            }
            return nullptr;
        }

    private:
        const Parted& m_parted;
        std::size_t m_part;
        std::size_t m_range = 0;
        std::size_t m_next = 0;
    };

    // The earliest failure of every range's illegal targets, as a failure code.
    std::size_t firstIllegal(std::size_t pairs) const {
        const std::size_t first = *std::min_element(illegalAt.begin(), illegalAt.end());
        return first < pairs ? 3 * first : kNoFailure;
    }

    std::size_t parts;
    std::vector<std::vector<std::vector<Listed>>> listed;
    std::vector<std::vector<std::vector<Event>>> events;
    std::vector<std::vector<std::size_t>> arrivals;
    std::vector<std::size_t> illegalAt;  // the first illegal target of each range, or the count of pairs
    std::vector<char> flippedListed;
};

// Plays one event over the part's names; false where the rename would fail.
bool play(NameSet& present, const std::vector<RenamePair>& pairs, const Event& event) {
    const RenamePair& pair = pairs[event.pair];
    switch (event.step) {
        case Step::Stay:
            return present.contains(pair.from, event.hash);
        case Step::Leave:
            return present.erase(pair.from, event.hash);
        case Step::Arrive:
            return present.insert(pair.to, event.hash);
    }
    return false;
}

// Plays the part's events in order, each kAhead events after its slot was fetched (and the name a slot holds
// half-way); the first failure's code, or kNoFailure.
std::size_t playPart(const Parted& parted, std::size_t part, const std::vector<RenamePair>& pairs) {
    NameSet present = parted.listedIn(part);
    Parted::Events events(parted, part);
    std::array<const Event*, kAhead> ring{};
    std::size_t pushed = 0;
    std::size_t played = 0;
    for (const Event* coming = events.next(); coming != nullptr || played < pushed;) {
        if (coming != nullptr && pushed - played < kAhead) {
            ring[pushed % kAhead] = coming;
            present.prefetch(coming->hash);
            const Event* fetched = pushed >= kAhead / 2 ? ring[(pushed - kAhead / 2) % kAhead] : nullptr;
            if (fetched != nullptr && fetched->step != Step::Arrive) {
                present.prefetchName(fetched->hash);
            }
            ++pushed;
            coming = events.next();
            continue;
        }
        const Event& event = *ring[played++ % kAhead];
        if (!play(present, pairs, event)) {
            return failureCode(event.pair, event.step);
        }
    }
    return kNoFailure;
}

}  // namespace

std::optional<PreCheck> CheckSideBySide(FileLayer& files, int dirfd, const std::string& directory,
                                        const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                        const ListedNames& names, RenameJournal* journal) {
    const std::size_t parts = std::bit_floor(ParallelThreads());
    if (parts < 2 || pairs.size() > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    const auto sample = names.find(HasAsciiLetter);
    const std::optional<std::string> flipped =
        sample ? std::optional<std::string>(FlipAsciiCase(*sample)) : std::nullopt;

    Parted parted(parts, names.size(), pairs.size());
    ParallelFor(parts, [&](std::size_t r) {
        parted.partListing(r, names, flipped);
        parted.partPairs(r, pairs, limit);
    });

    PreCheck check;
    check.rule =
        flipped ? RuleFromSample(files, dirfd, *flipped, parted.listsFlipped()) : ProbeCaseRule(files, dirfd, journal);
    if (check.rule == CaseRule::Folded) {
        return std::nullopt;
    }

    std::vector<std::size_t> failedAt(parts, kNoFailure);
    ParallelFor(parts, [&](std::size_t part) { failedAt[part] = playPart(parted, part, pairs); });

    const std::size_t failure =
        std::min(*std::min_element(failedAt.begin(), failedAt.end()), parted.firstIllegal(pairs.size()));
    if (failure != kNoFailure) {
        const int error = failure % 3 == 0 ? ENAMETOOLONG : failure % 3 == 1 ? ENOENT : EEXIST;
        check.failure = SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, pairs[failure / 3].from));
    }
    return check;
}

}  // namespace ordano
