// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "FileLayer.h"
#include "FilePattern.h"

namespace ordano {

struct SourceFile {
    std::string name;  // native bytes
    QString display;
};

// The files of the directory (links to files included) whose display names match, in natural order.
// Returns 0 or an errno value; out is empty on failure.
int readSourceFiles(FileLayer& files, const std::string& directory, const FilePattern& pattern,
                    std::vector<SourceFile>& out);

// The subdirectories (links to directories included), without those whose names start with ".", in natural
// order. Returns 0 or an errno value; out is empty on failure.
int readSubdirectories(FileLayer& files, const std::string& directory, std::vector<SourceFile>& out);

// Natural order of the display names, then the native bytes, for names that display alike.
void sortNaturally(std::vector<SourceFile>& entries);

// path made absolute against base, with repeated "/", "." and ".." resolved lexically; no trailing "/" but
// for the root.
std::string normalisedPath(const std::string& path, const std::string& base);

}  // namespace ordano
