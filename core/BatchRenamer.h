// SPDX-License-Identifier: GPL-3.0-or-later
// A batch from its request to its result: planned, checked, renamed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/FileErrors.h"
#include "core/FileIdentity.h"
#include "core/FileLayer.h"
#include "core/Planning.h"
#include "core/PreCheck.h"
#include "core/Renaming.h"

namespace ordano {

struct BatchResult {
    std::size_t renamed = 0;
    // The new names of entries 0 .. renamed - 1.
    std::vector<std::string> newNames;
    // The file the batch left under each new name (empty where an entry kept its name or could not be looked
    // up), for the undo.
    std::vector<FileIdentity> identities;
    // Set when a case-only rename could neither finish nor go back: the name of the program's own that the
    // file is kept under.
    std::string hiddenAs;
    // What stopped the run; the caller shows it.
    std::optional<SharedCode::FileError> failure;
};

// Renames the entries in list order to prefix + number + "." + extension; see RenamePairs.
[[nodiscard]] BatchResult RunBatch(const BatchRequest& request, FileLayer& files);

}  // namespace ordano
