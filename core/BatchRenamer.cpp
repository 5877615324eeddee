// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRenamer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "BatchState.h"
#include "CaseFold.h"
#include "Naming.h"
#include "NumberText.h"
#include "RenameJournal.h"
#include "SideBySide.h"
#include "Utf8.h"

namespace ordano {

namespace {

using SharedCode::ErrorNumber;
using SharedCode::FileError;

// A set of names by open addressing, sized once for every name it will ever hold; the names must outlive it.
// A slot holds where its name is, so that a probe costs one miss in the table and one in the name. Callers that
// go through many names hash them ahead and fetch their slots early (prefetch), to have several misses on their
// way at once.
class NameSet {
public:
    explicit NameSet(std::size_t capacity) {
        std::size_t size = 16;
        while (size < capacity * 2) {
            size <<= 1;
        }
        m_bytes = size * sizeof(Slot);
        // Straight from the kernel, zeroed, which is empty. Random probes touch every page of the table soon,
        // so a table too small for a huge page takes its pages in one call rather than a fault each; a larger
        // one asks for huge pages, so that its probes seldom miss the TLB.
        constexpr std::size_t kHugePage = std::size_t{2} << 20;
        const int populate = m_bytes <= kHugePage ? MAP_POPULATE : 0;
        void* memory = ::mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::bad_alloc();
        }
        if (populate == 0) {
            ::madvise(memory, m_bytes, MADV_HUGEPAGE);
        }
        m_slots = static_cast<Slot*>(memory);
        m_mask = size - 1;
    }
    ~NameSet() {
        if (m_slots != nullptr) {
            ::munmap(m_slots, m_bytes);
        }
    }
    NameSet(NameSet&& other) noexcept { *this = std::move(other); }
    NameSet& operator=(NameSet&& other) noexcept {
        std::swap(m_slots, other.m_slots);
        std::swap(m_bytes, other.m_bytes);
        std::swap(m_mask, other.m_mask);
        return *this;
    }

    // Eight bytes at a time, each mixed by a multiply and a shift; the slot comes from the low bits.
    static std::size_t hashOf(std::string_view name) {
        const auto mix = [](std::uint64_t h, std::uint64_t word) {
            h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
            return h ^ (h >> 29);
        };
        std::uint64_t h = name.size();
        std::size_t i = 0;
        for (; i + 8 <= name.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, name.data() + i, 8);
            h = mix(h, word);
        }
        if (i < name.size()) {
            // The last eight bytes, overlapping those already taken, where the name has that many.
            std::uint64_t word = 0;
            if (name.size() >= 8) {
                std::memcpy(&word, name.data() + name.size() - 8, 8);
            } else {
                for (std::size_t j = 0; j < name.size(); ++j) {
                    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[j])) << (8 * j);
                }
            }
            h = mix(h, word);
        }
        h = (h ^ (h >> 32)) * 0xD6E8FEB86659FD93ULL;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
    void prefetch(std::size_t hash) const { __builtin_prefetch(&m_slots[hash & m_mask]); }
    // Once the slot is fetched: the bytes of the name it likely holds, which a look-up compares.
    void prefetchName(std::size_t hash) const {
        const Slot& slot = m_slots[hash & m_mask];
        if (slot.hash == static_cast<std::uint32_t>(hash >> 32) && isName(slot)) {
            __builtin_prefetch(slot.data);
        }
    }

    bool contains(std::string_view name, std::size_t hash) const { return isName(m_slots[find(name, hash)]); }

    // False when the name was there already.
    bool insert(std::string_view name, std::size_t hash) {
        Slot& slot = m_slots[find(name, hash)];
        if (isName(slot)) {
            return false;
        }
        slot = Slot{name.data(), static_cast<std::uint32_t>(name.size()), static_cast<std::uint32_t>(hash >> 32)};
        return true;
    }

    // False when the name was not there.
    bool erase(std::string_view name, std::size_t hash) {
        Slot& slot = m_slots[find(name, hash)];
        if (!isName(slot)) {
            return false;
        }
        slot.data = removed();
        return true;
    }

private:
    struct Slot {
        const char* data;  // null: never used
        std::uint32_t size;
        std::uint32_t hash;  // the high half
    };

    static const char* removed() {
        static const char mark = 0;
        return &mark;
    }
    static bool isName(const Slot& slot) { return slot.data != nullptr && slot.data != removed(); }

    // The slot holding name; else the first free one on its probe, where it would go.
    std::size_t find(std::string_view name, std::size_t hash) const {
        const auto highHash = static_cast<std::uint32_t>(hash >> 32);
        const std::size_t none = m_mask + 1;
        std::size_t freeSlot = none;
        for (std::size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.data == nullptr) {
                return freeSlot != none ? freeSlot : i;
            }
            if (slot.data == removed()) {
                if (freeSlot == none) {
                    freeSlot = i;
                }
            } else if (slot.hash == highHash && slot.size == name.size() &&
                       std::memcmp(slot.data, name.data(), name.size()) == 0) {
                return i;
            }
        }
    }

    Slot* m_slots = nullptr;
    std::size_t m_bytes = 0;
    std::size_t m_mask = 0;
};

// How many names ahead of the one in hand a loop over a NameSet hashes and fetches.
constexpr std::size_t kAhead = 16;

// What ChosenExtension gives for "*", without a copy.
std::string_view extensionOf(std::string_view name) {
    const std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

bool hasAsciiLetter(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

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

// Asks the journal, a file the batch makes in the directory anyway where it needs one, whether its name in
// the other case reaches it.
CaseRule probeCaseRule(FileLayer& files, int dirfd, RenameJournal* journal) {
    RenameJournal own(files, dirfd);
    RenameJournal& probe = journal != nullptr ? *journal : own;
    // A directory we cannot write to renames nothing either.
    if (!probe.isOpen() && probe.open() != 0) {
        return CaseRule::Exact;
    }
    struct stat flipped {};
    const bool folds = files.statAt(dirfd, FlipAsciiCase(probe.name()), flipped, false) == 0;
    own.remove();
    return folds ? CaseRule::Folded : CaseRule::Exact;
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

// The number text in a target that PlanBatch made for the entry.
std::string_view numberTextOf(const BatchRequest& request, std::string_view entry, std::string_view target) {
    const std::string_view extension =
        request.extensionChoice == "*" ? extensionOf(entry) : std::string_view(request.extensionChoice);
    const std::size_t end = target.size() - (extension.empty() ? 0 : extension.size() + 1);
    return target.substr(request.prefix.size(), end - request.prefix.size());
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

RenameOutcome renameInOpenDirectory(FileLayer& files, int dirfd, const std::string& directory,
                                    const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                    const HeldListing* listing, const std::optional<FileError>& afterLast) {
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

}  // namespace

bool IsLegalName(const std::string& name, const NameLimit& limit) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    if (!limit.countsUtf16) {
        return static_cast<long>(name.size()) <= limit.length;
    }
    // Such a volume stores UTF-16: bytes that are no UTF-8 have no form there.
    const std::optional<std::size_t> units = Utf16Length(name);
    return units && static_cast<long>(*units) <= limit.length;
}

namespace {

std::size_t numberWidth(const std::string& text) {
    const bool negative = text.front() == '-';
    return text.size() - 1 + (negative ? 1 : 0);
}

}  // namespace

BatchPlan PlanBatch(const BatchRequest& request, const NameLimit& limit) {
    const double increment = SharedCode::TextToNumber(request.increment);
    const bool sourceExtension = request.extensionChoice == "*";
    const std::size_t count = request.entries.size();
    const std::size_t ranges = count < kSideBySideFrom ? 1 : SideBySideThreads();

    // Each range starts from the number that the additions from the start reach there. An entry's number text
    // is as wide as the widest before it, at least as the starting text: that width is carried into each range.
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
        double number = 0;
        std::size_t widest = 0;  // of the number texts in the range, entry 0 apart
        std::optional<std::size_t> illegalAt;
    };
    std::vector<Range> parts(ranges);
    double number = SharedCode::TextToNumber(request.startingNumber);
    for (std::size_t r = 0, i = 0; r < ranges; ++r) {
        parts[r].begin = count * r / ranges;
        parts[r].end = count * (r + 1) / ranges;
        for (; i < parts[r].begin; ++i) {
            number += increment;
        }
        parts[r].number = number;
    }
    if (ranges > 1) {
        RunSideBySide(ranges, [&](std::size_t r) {
            Range& part = parts[r];
            double value = part.number;
            for (std::size_t i = part.begin; i < part.end; ++i, value += increment) {
                if (i > 0) {
                    part.widest = std::max(part.widest, numberWidth(SharedCode::NumberToText(value)));
                }
            }
        });
    }

    BatchPlan plan;
    plan.pairs.resize(count);
    std::size_t carried = SharedCode::CharacterCount(request.startingNumber);
    std::vector<std::size_t> widthBefore(ranges);
    for (std::size_t r = 0; r < ranges; ++r) {
        widthBefore[r] = carried;
        carried = std::max(carried, parts[r].widest);
    }
    RunSideBySide(ranges, [&](std::size_t r) {
        Range& part = parts[r];
        double value = part.number;
        std::string numberText =
            part.begin == 0 ? request.startingNumber : SharedCode::PadNumber(value, std::string(widthBefore[r], '0'));
        for (std::size_t i = part.begin; i < part.end; ++i) {
            const std::string& name = request.entries[i];
            std::string target = SharedCode::TargetFileName(
                request.prefix, numberText,
                sourceExtension ? extensionOf(name) : std::string_view(request.extensionChoice));
            if (!IsLegalName(target, limit)) {
                part.illegalAt = i;
                break;
            }
            plan.pairs[i] = RenamePair{name, std::move(target)};
            value += increment;
            numberText = SharedCode::PadNumber(value, numberText);
        }
    });
    for (const Range& part : parts) {
        if (part.illegalAt) {
            plan.illegalAt = part.illegalAt;
            plan.pairs.resize(*part.illegalAt);
            plan.pairs.shrink_to_fit();
            break;
        }
    }
    return plan;
}

namespace {

// The rule from a listed name with an ASCII letter, given whether its case-flipped spelling is listed too.
CaseRule ruleFromSample(FileLayer& files, int dirfd, const std::string& flipped, bool flippedListed) {
    // Both spellings listed: two files.
    if (flippedListed) {
        return CaseRule::Exact;
    }
    // The other spelling names a file the listing does not hold: the listed one, reached under another case.
    // Its identity would say so too, but FUSE volumes number the names they are asked for, not their files.
    struct stat other {};
    return files.statAt(dirfd, flipped, other, false) == 0 ? CaseRule::Folded : CaseRule::Exact;
}

}  // namespace

CaseRule DirectoryCaseRule(FileLayer& files, int dirfd, const std::vector<std::string>& listed) {
    const auto sample =
        std::find_if(listed.begin(), listed.end(), [](const std::string& name) { return hasAsciiLetter(name); });
    if (sample == listed.end()) {
        return probeCaseRule(files, dirfd, nullptr);
    }
    const std::string flipped = FlipAsciiCase(*sample);
    return ruleFromSample(files, dirfd, flipped, std::find(listed.begin(), listed.end(), flipped) != listed.end());
}

namespace {

// A look-up of a name costs some ten times what reading one entry does, and a directory's size counts some
// 20 to 30 bytes per entry on the common file systems: a batch looks its names up when the directory holds
// more than this many bytes per pair, and reads the directory otherwise.
constexpr long long kDirectoryBytesPerPair = 256;

bool smallAgainstDirectory(FileLayer& files, int dirfd, std::size_t pairs) {
    struct stat status {};
    return files.statFd(dirfd, status) == 0 &&
           static_cast<long long>(pairs) * kDirectoryBytesPerPair < static_cast<long long>(status.st_size);
}

// The pre-check for a batch small against its directory: each name a pair mentions is looked up once, the
// directory is not read. Nullopt where the directory may fold case (or the first source with a letter is
// missing); the reading decides then.
std::optional<PreCheck> checkByLookUp(FileLayer& files, int dirfd, const std::string& directory,
                                      const std::vector<RenamePair>& pairs, const NameLimit& limit) {
    // Whether the directory holds each name a pair mentions, at this point of the batch; unknown until asked.
    enum class State : std::uint8_t { Unknown, Present, Absent };
    const auto sample =
        std::find_if(pairs.begin(), pairs.end(), [](const RenamePair& pair) { return hasAsciiLetter(pair.from); });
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

}  // namespace

namespace {

// The names a pre-check plays the pairs over: those of a held listing, or of a reading made now.
class ListedNames {
public:
    explicit ListedNames(const HeldListing& listing) : m_listing(&listing) {}
    explicit ListedNames(const std::vector<std::string>& read) : m_read(&read) {}

    std::size_t size() const { return m_listing != nullptr ? m_listing->size() : m_read->size(); }

    // The first name, in listing order, for which test is true.
    template <class Test>
    std::optional<std::string_view> find(Test test) const {
        if (m_read != nullptr) {
            for (const std::string& name : *m_read) {
                if (test(name)) {
                    return name;
                }
            }
            return std::nullopt;
        }
        for (const SharedNames& table : m_listing->tables) {
            for (std::size_t i = 0; i < table->size(); ++i) {
                if (test((*table)[i])) {
                    return (*table)[i];
                }
            }
        }
        return std::nullopt;
    }
    template <class Visit>
    void forEach(Visit visit) const {
        find([&](std::string_view name) {
            visit(name);
            return false;
        });
    }
    // Names begin .. end - 1 in listing order.
    template <class Visit>
    void forRange(std::size_t begin, std::size_t end, Visit visit) const {
        if (m_read != nullptr) {
            for (std::size_t i = begin; i < end; ++i) {
                visit(std::string_view((*m_read)[i]));
            }
            return;
        }
        std::size_t first = 0;  // of the table in hand
        for (const SharedNames& table : m_listing->tables) {
            const std::size_t last = first + table->size();
            for (std::size_t i = std::max(begin, first); i < std::min(end, last); ++i) {
                visit((*table)[i - first]);
            }
            first = last;
        }
    }

private:
    const HeldListing* m_listing = nullptr;
    const std::vector<std::string>* m_read = nullptr;
};

// Inserts the names pushed, in order, each one kAhead names after its slot was fetched.
class InsertingAhead {
public:
    explicit InsertingAhead(NameSet& set) : m_set(set) {}

    void push(std::string_view name) { push(name, NameSet::hashOf(name)); }
    void push(std::string_view name, std::size_t hash) {
        Pending& pending = m_ring[m_pushed % kAhead];
        if (m_pushed >= kAhead) {
            m_set.insert(pending.name, pending.hash);
        }
        pending = Pending{name, hash};
        m_set.prefetch(pending.hash);
        ++m_pushed;
    }
    void finish() {
        for (std::size_t i = m_pushed > kAhead ? m_pushed - kAhead : 0; i < m_pushed; ++i) {
            m_set.insert(m_ring[i % kAhead].name, m_ring[i % kAhead].hash);
        }
        m_pushed = 0;
    }

private:
    struct Pending {
        std::string_view name;
        std::size_t hash = 0;
    };
    NameSet& m_set;
    std::array<Pending, kAhead> m_ring{};
    std::size_t m_pushed = 0;
};

bool listingHolds(FileLayer& files, int dirfd, const HeldListing& listing) {
    DirectoryStamp now;
    return TakeStamp(files, dirfd, now) == 0 && Unchanged(listing.stamp, now);
}

// The pre-check over the listed names: the pairs played one after the other over one set of names.
PreCheck checkInOrder(FileLayer& files, int dirfd, const std::string& directory, const std::vector<RenamePair>& pairs,
                      const NameLimit& limit, const ListedNames& names, RenameJournal* journal) {
    PreCheck check;
    NameSet present(names.size() + pairs.size());
    InsertingAhead inserting(present);
    names.forEach([&](std::string_view name) { inserting.push(name); });
    inserting.finish();

    const auto sample = names.find(hasAsciiLetter);
    if (!sample) {
        check.rule = probeCaseRule(files, dirfd, journal);
    } else {
        const std::string flipped = FlipAsciiCase(*sample);
        check.rule = ruleFromSample(files, dirfd, flipped, present.contains(flipped, NameSet::hashOf(flipped)));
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
        present = NameSet(names.size() + pairs.size());
        InsertingAhead insertingFolded(present);
        for (std::size_t i = 0; i < names.size(); ++i) {
            insertingFolded.push(folded[i]);
        }
        insertingFolded.finish();
    }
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
        const Hashes hashes = ahead[i % kAhead];
        if (i + kAhead < pairs.size()) {
            hashAhead(i + kAhead);
        }
        if (i + kAhead / 2 < pairs.size()) {
            present.prefetchName(ahead[(i + kAhead / 2) % kAhead].from);
        }
        const RenamePair& pair = pairs[i];
        const std::string_view from = key(i, false);
        const std::string_view to = key(i, true);
        // In the order the rename itself finds them; the set may be left half-updated by a failure.
        const int error = !IsLegalName(pair.to, limit)        ? ENAMETOOLONG
                          : pair.from == pair.to              ? (present.contains(from, hashes.from) ? 0 : ENOENT)
                          : !present.erase(from, hashes.from) ? ENOENT
                          : !present.insert(to, hashes.to)    ? EEXIST
                                                              : 0;
        if (error != 0) {
            check.failure = SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, pair.from));
            return check;
        }
    }
    return check;
}

// Names whose hashes fall in different parts never meet in a play-through. So for a large batch each part
// plays every pair over its own names, side by side with the others, and the batch's first failure is the
// earliest of the parts' first failures. Nullopt where the directory folds case; the play in order decides
// then.
std::optional<PreCheck> checkSideBySide(FileLayer& files, int dirfd, const std::string& directory,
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

    const auto sample = names.find(hasAsciiLetter);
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
        check.rule = probeCaseRule(files, dirfd, journal);
    } else {
        check.rule =
            ruleFromSample(files, dirfd, flipped,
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

}  // namespace

PreCheck CheckPairs(FileLayer& files, int dirfd, const std::string& directory, const std::vector<RenamePair>& pairs,
                    const NameLimit& limit, const HeldListing* listing, RenameJournal* journal) {
    if (smallAgainstDirectory(files, dirfd, pairs.size())) {
        if (auto check = checkByLookUp(files, dirfd, directory, pairs, limit)) {
            return *check;
        }
    }

    std::vector<std::string> read;
    const bool held = listing != nullptr && listingHolds(files, dirfd, *listing);
    if (!held) {
        if (const int error = files.readNames(dirfd, read); error != 0) {
            PreCheck check;
            check.failure = SharedCode::MakeFileError(error, directory, error == ENOENT);
            return check;
        }
    }
    const ListedNames names = held ? ListedNames(*listing) : ListedNames(read);
    if (pairs.size() >= kSideBySideFrom) {
        if (auto check = checkSideBySide(files, dirfd, directory, pairs, limit, names, journal)) {
            return *check;
        }
    }
    return checkInOrder(files, dirfd, directory, pairs, limit, names, journal);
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
    return renameInOpenDirectory(files, dir.fd(), directory, pairs, limit, listing, std::nullopt);
}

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
        outcome = renameInOpenDirectory(files, dir.fd(), request.directory, plan.pairs, limit, request.listing.get(),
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
            number, numberTextOf(request, request.entries[outcome.renamed - 1], result.newNames.back()));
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
