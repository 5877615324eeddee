// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchRenamer.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <string_view>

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

// A set of names by open addressing, sized once for every name it will ever hold; the names must outlive it.
// Its slots are small so that a batch of a hundred thousand names stays in the cache: several times quicker
// than a node-based set.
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
    NameSet present(names.size() + entries.size());
    for (const std::string& name : names) {
        present.insert(name);
    }
    const long maxLength = files.maxNameLength(dirfd);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& from = entries[i];
        const std::string& to = plan[i].target;
        // In the order the rename itself finds them; the set may be left half-updated by a failure.
        const int error = !isLegalName(to, maxLength) ? ENAMETOOLONG
                          : from == to                ? (present.contains(from) ? 0 : ENOENT)
                          : !present.erase(from)      ? ENOENT
                          : !present.insert(to)       ? EEXIST
                                                      : 0;
        if (error != 0) {
            return SharedCode::MakeFileError(error, SharedCode::JoinPath(directory, from));
        }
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
