// SPDX-License-Identifier: GPL-3.0-or-later
// The pre-checks that answer as the in-order one does, faster: by look-up, and side by side.
#include "FasterPreChecks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "CaseFold.h"
#include "NameSet.h"
#include "Naming.h"
#include "SideBySide.h"

namespace ordano {

// A look-up of a name costs some ten times what reading one entry does, and a directory's size counts some
// 20 to 30 bytes per entry on the common file systems: a batch looks its names up when the directory holds
// more than this many bytes per pair, and reads the directory otherwise.
constexpr long long kDirectoryBytesPerPair = 256;

bool SmallAgainstDirectory(FileLayer& files, int dirfd, std::size_t pairs) {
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

bool ListingHolds(FileLayer& files, int dirfd, const HeldListing& listing) {
    DirectoryStamp now;
    return TakeStamp(files, dirfd, now) == 0 && Unchanged(listing.stamp, now);
}

std::optional<PreCheck> CheckSideBySide(FileLayer& files, int dirfd, const std::string& directory,
                                        const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                        const ListedNames& names, RenameJournal* journal) {
    const std::size_t parts = std::bit_floor(SideBySideThreads());
    if (parts < 2 || pairs.size() > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    // Bits above those that place a name in the table of its part.
    const auto partOf = [parts](std::size_t hash) { return (hash >> 28) & (parts - 1); };

    struct Listed {
        const char* data;
        std::uint32_t size;
        std::size_t hash;
    };
    enum class Step : std::uint8_t { Stay, Leave, Arrive };  // a source keeping its name, a source, a target
    struct Event {
        std::uint32_t pair;
        Step step;
        std::size_t hash;
    };
    // Bucket [range][part]: what a range of the listing or of the pairs holds for a part, in order.
    std::vector<std::vector<std::vector<Listed>>> listed(parts, std::vector<std::vector<Listed>>(parts));
    std::vector<std::vector<std::vector<Event>>> events(parts, std::vector<std::vector<Event>>(parts));
    std::vector<std::vector<std::size_t>> arrivals(parts, std::vector<std::size_t>(parts));
    std::vector<std::size_t> illegalAt(parts, pairs.size());
    std::vector<char> flippedListed(parts);

    const auto sample = names.find(HasAsciiLetter);
    const std::string flipped = sample ? FlipAsciiCase(*sample) : std::string();
    const std::size_t flippedHash = NameSet::hashOf(flipped);

    // Reserved here, as a thread of its own would keep what it freed in an arena of its own.
    const std::size_t listedPerBucket = names.size() / parts / parts;
    const std::size_t pairsPerBucket = pairs.size() / parts / parts;
    for (std::size_t r = 0; r < parts; ++r) {
        for (std::size_t part = 0; part < parts; ++part) {
            listed[r][part].reserve(listedPerBucket + listedPerBucket / 8 + 16);
            events[r][part].reserve(2 * pairsPerBucket + pairsPerBucket / 4 + 16);
        }
    }
    RunSideBySide(parts, [&](std::size_t r) {
        const std::size_t begin = names.size() * r / parts;
        const std::size_t end = names.size() * (r + 1) / parts;
        names.forRange(begin, end, [&](std::string_view name) {
            const std::size_t hash = NameSet::hashOf(name);
            listed[r][partOf(hash)].push_back(Listed{name.data(), static_cast<std::uint32_t>(name.size()), hash});
            if (hash == flippedHash && sample && name == flipped) {
                flippedListed[r] = 1;
            }
        });

        const std::size_t first = pairs.size() * r / parts;
        const std::size_t last = pairs.size() * (r + 1) / parts;
        for (std::size_t i = first; i < last; ++i) {
            const RenamePair& pair = pairs[i];
            if (!IsLegalName(pair.to, limit)) {
                illegalAt[r] = i;
                break;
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
    });

    PreCheck check;
    if (!sample) {
        check.rule = ProbeCaseRule(files, dirfd, journal);
    } else {
        check.rule =
            RuleFromSample(files, dirfd, flipped,
                           std::any_of(flippedListed.begin(), flippedListed.end(), [](char seen) { return seen; }));
    }
    if (check.rule == CaseRule::Folded) {
        return std::nullopt;
    }

    // A failure as 3 * pair + 0 for an illegal target, + 1 for a missing source, + 2 for a target taken.
    const std::size_t none = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> failedAt(parts, none);
    RunSideBySide(parts, [&](std::size_t part) {
        std::size_t capacity = 0;
        for (std::size_t r = 0; r < parts; ++r) {
            capacity += listed[r][part].size() + arrivals[r][part];
        }
        NameSet present(capacity);
        InsertingAhead inserting(present);
        for (std::size_t r = 0; r < parts; ++r) {
            for (const Listed& name : listed[r][part]) {
                inserting.push(std::string_view(name.data, name.size), name.hash);
            }
        }
        inserting.finish();

        // The part's events in pair order, range by range; each is played kAhead events after its slot was
        // fetched.
        std::size_t range = 0;
        std::size_t next = 0;
        const auto nextEvent = [&]() -> const Event* {
            for (; range < parts; ++range, next = 0) {
                if (next < events[range][part].size()) {
                    return &events[range][part][next++];
                }
            }
            return nullptr;
        };
        const auto play = [&](const Event& event) {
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
        };
        std::array<const Event*, kAhead> ring{};
        std::size_t pushed = 0;
        std::size_t played = 0;
        const Event* coming = nextEvent();
        while (true) {
            if (coming != nullptr && pushed - played < kAhead) {
                ring[pushed % kAhead] = coming;
                present.prefetch(coming->hash);
                if (pushed >= kAhead / 2) {
                    const Event* fetched = ring[(pushed - kAhead / 2) % kAhead];
                    if (fetched->step != Step::Arrive) {
                        present.prefetchName(fetched->hash);
                    }
                }
                ++pushed;
                coming = nextEvent();
                continue;
            }
            if (played == pushed) {
                break;
            }
            const Event& event = *ring[played++ % kAhead];
            if (!play(event)) {
                failedAt[part] = 3 * std::size_t{event.pair} + (event.step == Step::Arrive ? 2 : 1);
                break;
            }
        }
    });

    std::size_t failure = *std::min_element(failedAt.begin(), failedAt.end());
    const std::size_t firstIllegal = *std::min_element(illegalAt.begin(), illegalAt.end());
    if (firstIllegal < pairs.size()) {
        failure = std::min(failure, 3 * firstIllegal);
    }
    if (failure != none) {
        const int error = failure % 3 == 0 ? ENAMETOOLONG : failure % 3 == 1 ? ENOENT : EEXIST;
        check.failure = SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, pairs[failure / 3].from));
    }
    return check;
}

}  // namespace ordano
