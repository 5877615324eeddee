// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "FileErrors.h"
#include "FileLayer.h"

namespace ordano {

// What the windows supply to a batch, read when it starts. Texts are UTF-8, names native bytes.
class BatchSource {
public:
    virtual ~BatchSource() = default;
    virtual std::string prefixText() const = 0;
    virtual std::string startingNumberText() const = 0;
    virtual std::string incrementText() const = 0;
    virtual std::string extensionChoiceText() const = 0;
    virtual std::string sourceDirectory() const = 0;
    virtual std::vector<std::string> targetEntries() const = 0;
    // After a run that stopped partway: entry index now names the renamed file.
    virtual void setTargetEntry(std::size_t index, const std::string& name) = 0;
};

struct BatchResult {
    std::size_t renamed = 0;
    // An error the program's messages do not cover; it has not been shown yet.
    std::optional<SharedCode::FileError> unhandled;
};

// Renames the target entries in list order to prefix + number + "." + extension. The whole batch is first
// played over the directory's names, so that a failure it can foresee stops the batch before anything is
// renamed. A failure reports through ReportFileError and clears BatchCompleted.
BatchResult RunBatch(BatchSource& source, FileLayer& files, SharedCode::MessageService& messages);

}  // namespace ordano
