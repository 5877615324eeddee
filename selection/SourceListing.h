// SPDX-License-Identifier: GPL-3.0-or-later
// A directory's reading, sorted in natural order while it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DirectorySnapshot.h"
#include "core/FileLayer.h"
#include "selection/FilePattern.h"
#include "selection/NameRows.h"

namespace ordano {

// The indices of a table's names in natural order, found while the directory was read.
struct ReadOrder {
    std::vector<std::uint32_t> indices;
    bool plain = true;  // every name is ASCII and none starts with "."
};

// One reading of a directory, in the order read: its files (links to files included) and its subdirectories
// (links to directories included), without the subdirectories whose names start with "."; they and whatever
// else the directory holds are the others.
struct DirectoryContents {
    SharedNames files;
    SharedNames subdirectories;
    SharedNames others;
    DirectoryStamp stamp;  // taken just before the reading
    ReadOrder fileOrder;
    ReadOrder subdirectoryOrder;

    // Every name of the reading, for a batch in this directory.
    std::shared_ptr<const DirectorySnapshot> listing() const {
        return std::make_shared<const DirectorySnapshot>(DirectorySnapshot{stamp, {files, subdirectories, others}});
    }
};

// Returns 0 or an errno value; on failure out holds two empty tables.
[[nodiscard]] int ReadDirectoryContents(FileLayer& files, const std::string& directory, DirectoryContents& out);

// The rows of the names whose display names match the pattern (of every name when it is null), in natural
// order of the display names, then of the native bytes for names that display alike.
NameRows NaturalRows(SharedNames names, const FilePattern* pattern);

// The reading's files that match the pattern (every file when it is null), as NaturalRows gives them.
NameRows SortedFiles(const DirectoryContents& read, const FilePattern* pattern);
// The reading's subdirectories, as NaturalRows gives them.
NameRows SortedSubdirectories(const DirectoryContents& read);

// The indices of the names in the order NaturalRows gives them.
std::vector<std::size_t> NaturalOrderOf(const std::vector<std::string_view>& names);

// The files of the directory whose display names match, in natural order. Returns 0 or an errno value; out is
// empty on failure.
[[nodiscard]] int ReadSourceFiles(FileLayer& files, const std::string& directory, const FilePattern& pattern,
                                  NameRows& out);

// The subdirectories, in natural order. Returns 0 or an errno value; out is empty on failure.
[[nodiscard]] int ReadSubdirectories(FileLayer& files, const std::string& directory, NameRows& out);

}  // namespace ordano
