// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's targets: every entry's new name, formed in list order and checked as it is formed.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DirectorySnapshot.h"
#include "core/FileLayer.h"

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
    std::shared_ptr<const DirectorySnapshot> listing;
};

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
[[nodiscard]] BatchPlan PlanBatch(const BatchRequest& request, const NameLimit& limit);

// Whether the name is one the volume can hold: not empty, ".", ".." or longer than the limit, and free of
// "/" and NUL; valid UTF-8 where the volume counts UTF-16 units.
bool IsLegalName(const std::string& name, const NameLimit& limit);

}  // namespace ordano
