// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of a batch, for the core's tests.
#pragma once

#include <string>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/FileErrors.h"

// What the window shows of a batch: the text of its failure under "DISK ERROR", and whether it completed.
struct ShownMessages {
    struct Message {
        std::string title;
        std::string text;
    };
    std::vector<Message> shown;
    bool completed = true;
};

// Runs the batch and records what the window shows of it.
inline ordano::BatchResult RunShown(const ordano::BatchRequest& request, ordano::FileLayer& files,
                                    ShownMessages& messages) {
    ordano::BatchResult result = ordano::RunBatch(request, files);
    messages.completed = !result.failure;
    if (result.failure) {
        messages.shown.push_back({"DISK ERROR", SharedCode::FileErrorText(*result.failure)});
    }
    return result;
}
