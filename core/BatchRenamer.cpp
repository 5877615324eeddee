// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRenamer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "BatchState.h"
#include "CaseFold.h"
#include "Naming.h"
#include "NumberText.h"

namespace ordano {

namespace {

using SharedCode::ErrorNumber;
using SharedCode::FileError;

// A set of names by open addressing, sized once for every name it will ever hold; the names must outlive it.
// Its slots are small so that a batch of a hundred thousand names stays in the cache: the rename benchmark's
// batch runs about 4 % quicker with it than with std::unordered_set.
class NameSet {
public:
    explicit NameSet(std::size_t capacity) {
        std::size_t size = 16;
        while (size < capacity * 2) {
            size <<= 1;
        }
        m_slots.resize(size);
        m_mask = size - 1;
        m_names.reserve(capacity);
    }

    bool contains(std::string_view name) const { return m_slots[find(name, hashOf(name))].index > kRemoved; }

    // False when the name was there already.
    bool insert(std::string_view name) {
        const std::size_t hash = hashOf(name);
        const std::size_t at = find(name, hash);
        if (m_slots[at].index > kRemoved) {
            return false;
        }
        m_names.push_back(name);
        m_slots[at] = Slot{static_cast<std::uint32_t>(m_names.size() + 1), static_cast<std::uint32_t>(hash)};
        return true;
    }

    // False when the name was not there.
    bool erase(std::string_view name) {
        Slot& slot = m_slots[find(name, hashOf(name))];
        if (slot.index <= kRemoved) {
            return false;
        }
        slot.index = kRemoved;
        return true;
    }

private:
    static constexpr std::uint32_t kEmpty = 0;
    static constexpr std::uint32_t kRemoved = 1;
    struct Slot {
        std::uint32_t index = kEmpty;  // into m_names, plus 2
        std::uint32_t hash = 0;
    };

    static std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

    // The slot holding name; else the first free one on its probe, where it would go.
    std::size_t find(std::string_view name, std::size_t hash) const {
        std::size_t freeSlot = m_slots.size();
        for (std::size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.index == kEmpty) {
                return freeSlot < m_slots.size() ? freeSlot : i;
            }
            if (slot.index == kRemoved) {
                if (freeSlot == m_slots.size()) {
                    freeSlot = i;
                }
            } else if (slot.hash == static_cast<std::uint32_t>(hash) && m_names[slot.index - 2] == name) {
                return i;
            }
        }
    }

    std::vector<Slot> m_slots;
    std::vector<std::string_view> m_names;
    std::size_t m_mask = 0;
};

// UTF-16 units: one per character, two above the basic plane; a byte that is no UTF-8 counts as one.
std::size_t utf16Length(const std::string& name) {
    std::size_t units = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 && byte <= 0xF4 ? 2 : 1;
        }
    }
    return units;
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

// Asks a file made for the purpose under a name with letters and removes it again.
CaseRule probeCaseRule(FileLayer& files, int dirfd) {
    bool folds = false;
    const int error = withFreshName(".ordano-case-probe-", [&](const std::string& probe) {
        struct stat created {};
        const int made = files.createExclusive(dirfd, probe, created);
        if (made == 0) {
            struct stat flipped {};
            folds = files.statAt(dirfd, FlipAsciiCase(probe), flipped, false) == 0;
            files.unlink(dirfd, probe);
        }
        return made;
    });
    // A directory we cannot write to renames nothing either.
    return error == 0 && folds ? CaseRule::Folded : CaseRule::Exact;
}

// Moves from to to through a temporary name, for a directory that takes the two for one name.
int renameCaseOnly(FileLayer& files, int dirfd, const std::string& from, const std::string& to) {
    int error = 0;
    const int aside = withFreshName(".ordano-", [&](const std::string& temporary) {
        const int moved = files.moveWithoutReplacing(dirfd, from, temporary);
        if (moved == 0) {
            error = files.moveWithoutReplacing(dirfd, temporary, to);
            if (error != 0) {
                files.moveWithoutReplacing(dirfd, temporary, from);
            }
        }
        return moved;
    });
    return aside != 0 ? aside : error;
}

RenameOutcome renameInOpenDirectory(FileLayer& files, int dirfd, const std::string& directory,
                                    const std::vector<RenamePair>& pairs, const NameLimit& limit,
                                    const std::optional<FileError>& afterLast) {
    RenameOutcome outcome;
    const PreCheck check = CheckPairs(files, dirfd, directory, pairs, limit);
    if (check.failure || afterLast) {
        outcome.failure = check.failure ? check.failure : afterLast;
        return outcome;
    }
    for (const RenamePair& pair : pairs) {
        if (pair.from != pair.to) {
            const bool caseOnly = check.rule == CaseRule::Folded && FoldCase(pair.from) == FoldCase(pair.to);
            const int error = caseOnly ? renameCaseOnly(files, dirfd, pair.from, pair.to)
                                       : files.moveWithoutReplacing(dirfd, pair.from, pair.to);
            if (error != 0) {
                outcome.failure = RenameFailure(files, dirfd, directory, pair.from, error);
                break;
            }
        }
        ++outcome.renamed;
    }
    return outcome;
}

}  // namespace

bool IsLegalName(const std::string& name, const NameLimit& limit) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    const std::size_t length = limit.countsUtf16 ? utf16Length(name) : name.size();
    return static_cast<long>(length) <= limit.length;
}

BatchPlan PlanBatch(const BatchRequest& request, const NameLimit& limit) {
    const double increment = SharedCode::TextToNumber(request.increment);
    BatchPlan plan;
    plan.pairs.reserve(request.entries.size());
    plan.numbering.reserve(request.entries.size());
    double number = SharedCode::TextToNumber(request.startingNumber);
    std::string numberText = request.startingNumber;
    for (std::size_t i = 0; i < request.entries.size(); ++i) {
        const std::string& name = request.entries[i];
        std::string target = SharedCode::TargetFileName(request.prefix, numberText,
                                                        SharedCode::ChosenExtension(request.extensionChoice, name));
        if (!IsLegalName(target, limit)) {
            plan.illegalAt = i;
            break;
        }
        plan.pairs.push_back(RenamePair{name, std::move(target)});
        number += increment;
        numberText = SharedCode::PadNumber(number, numberText);
        plan.numbering.push_back(NumberingStep{number, numberText});
    }
    return plan;
}

CaseRule DirectoryCaseRule(FileLayer& files, int dirfd, const std::vector<std::string>& listed) {
    const auto sample =
        std::find_if(listed.begin(), listed.end(), [](const std::string& name) { return hasAsciiLetter(name); });
    if (sample == listed.end()) {
        return probeCaseRule(files, dirfd);
    }
    const std::string flipped = FlipAsciiCase(*sample);
    // Both spellings listed: two files.
    if (std::find(listed.begin(), listed.end(), flipped) != listed.end()) {
        return CaseRule::Exact;
    }
    // The other spelling names a file the listing does not hold: the listed one, reached under another case.
    // Its identity would say so too, but FUSE volumes number the names they are asked for, not their files.
    struct stat other {};
    return files.statAt(dirfd, flipped, other, false) == 0 ? CaseRule::Folded : CaseRule::Exact;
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

PreCheck CheckPairs(FileLayer& files, int dirfd, const std::string& directory, const std::vector<RenamePair>& pairs,
                    const NameLimit& limit) {
    if (smallAgainstDirectory(files, dirfd, pairs.size())) {
        if (auto check = checkByLookUp(files, dirfd, directory, pairs, limit)) {
            return *check;
        }
    }

    PreCheck check;
    std::vector<std::string> names;
    if (const int error = files.readNames(dirfd, names); error != 0) {
        check.failure = SharedCode::MakeFileError(error, directory, error == ENOENT);
        return check;
    }
    check.rule = DirectoryCaseRule(files, dirfd, names);

    // Folded names, where the directory folds case, are kept here for the set to point into.
    std::vector<std::string> folded;
    if (check.rule == CaseRule::Folded) {
        folded.reserve(names.size() + 2 * pairs.size());
        for (const std::string& name : names) {
            folded.push_back(FoldCase(name));
        }
        for (const RenamePair& pair : pairs) {
            folded.push_back(FoldCase(pair.from));
            folded.push_back(FoldCase(pair.to));
        }
    }
    const auto key = [&](std::size_t pairIndex, bool target) -> std::string_view {
        const RenamePair& pair = pairs[pairIndex];
        return check.rule == CaseRule::Exact
                   ? std::string_view(target ? pair.to : pair.from)
                   : std::string_view(folded[names.size() + 2 * pairIndex + (target ? 1 : 0)]);
    };

    NameSet present(names.size() + pairs.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        present.insert(check.rule == CaseRule::Exact ? std::string_view(names[i]) : std::string_view(folded[i]));
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const RenamePair& pair = pairs[i];
        const std::string_view from = key(i, false);
        const std::string_view to = key(i, true);
        // In the order the rename itself finds them; the set may be left half-updated by a failure.
        const int error = !IsLegalName(pair.to, limit) ? ENAMETOOLONG
                          : pair.from == pair.to       ? (present.contains(from) ? 0 : ENOENT)
                          : !present.erase(from)       ? ENOENT
                          : !present.insert(to)        ? EEXIST
                                                       : 0;
        if (error != 0) {
            check.failure = SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, pair.from));
            return check;
        }
    }
    return check;
}

SharedCode::FileError RenameFailure(FileLayer& files, int dirfd, const std::string& directory, const std::string& from,
                                    int osError) {
    const std::string path = SharedCode::JoinPath(directory, from);
    if (osError != EINVAL && osError != ENOENT && osError != EILSEQ) {
        return SharedCode::MakeFileError(osError, path);
    }
    struct stat status {};
    const int pathError = files.statAt(AT_FDCWD, directory, status, true);
    if (files.directoryRemoved(dirfd) || pathError == ENOENT || pathError == ENOTDIR) {
        return SharedCode::MakeFileError(ENOENT, path, true);
    }
    bool sourceThere = false;
    if (files.exists(dirfd, from, sourceThere) == 0 && !sourceThere) {
        return SharedCode::MakeFileError(ENOENT, path);
    }
    return FileError{ErrorNumber::BadFileName, path, std::strerror(osError)};
}

RenameOutcome RenamePairs(FileLayer& files, const std::string& directory, const std::vector<RenamePair>& pairs) {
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
    return renameInOpenDirectory(files, dir.fd(), directory, pairs, limit, std::nullopt);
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
        outcome = renameInOpenDirectory(files, dir.fd(), request.directory, plan.pairs, limit, illegal);
    }

    result.renamed = outcome.renamed;
    result.newNames.reserve(outcome.renamed);
    for (std::size_t i = 0; i < outcome.renamed; ++i) {
        result.newNames.push_back(std::move(plan.pairs[i].to));
    }
    if (outcome.renamed > 0) {
        SharedCode::CurrentNumber = plan.numbering[outcome.renamed - 1].number;
        SharedCode::CurrentNumberText = std::move(plan.numbering[outcome.renamed - 1].text);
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
