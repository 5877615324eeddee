// SPDX-License-Identifier: GPL-3.0-or-later
// What a drop of files or the command line asks for: the rules that open a directory or add its files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/FileLayer.h"

namespace ordano {

// The entries of a text/uri-list, in their order.
struct DroppedUris {
    std::vector<std::string> paths;  // absolute, percent-decoded to the native bytes
    std::string refused;             // the first entry that is not a local file; empty when there is none
};
DroppedUris ParseUriList(std::string_view uriList);

// What a drop of files does to the browser and the target list, which always belongs to the directory that
// the file list shows.
struct DropPlan {
    enum class Action {
        Nothing,
        Add,         // add names, files of the directory shown
        OpenAndAdd,  // show directory first, then add names
        Open,        // show directory
        Refuse,      // show message (native bytes), or the error osError met at directory
    };
    Action action = Action::Nothing;
    std::string directory;
    std::vector<std::string> names;
    std::string message;
    std::string_view text;               // message in English with %1, %2, ... standing for textNames
    std::vector<std::string> textNames;  // native bytes
    int osError = 0;
};
// Where the files come from, which the messages name.
enum class DropOrigin { FileManager, CommandLine };
[[nodiscard]] DropPlan PlanDrop(FileLayer& files, const DroppedUris& drop, const std::string& shownDirectory,
                                bool targetsEmpty, DropOrigin origin = DropOrigin::FileManager);

inline constexpr std::string_view kDropRefusedTitle = "FILES NOT ADDED";

}  // namespace ordano
