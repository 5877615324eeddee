// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceListing.h"

#include <algorithm>
#include <string_view>

#include "NativeNames.h"
#include "NaturalOrder.h"

namespace ordano {

namespace {

template <typename Keep>
int readEntries(FileLayer& files, const std::string& directory, EntryKind kind, std::vector<SourceFile>& out,
                Keep keep) {
    out.clear();
    std::vector<DirectoryEntry> entries;
    if (const int error = files.listDirectory(directory, entries); error != 0) {
        return error;
    }
    out.reserve(entries.size());
    for (DirectoryEntry& entry : entries) {
        if (entry.kind != kind) {
            continue;
        }
        QString display = DisplayName(entry.name);
        if (keep(entry.name, display)) {
            out.push_back({std::move(entry.name), std::move(display)});
        }
    }
    sortNaturally(out);
    return 0;
}

}  // namespace

void sortNaturally(std::vector<SourceFile>& entries) {
    std::sort(entries.begin(), entries.end(), [](const SourceFile& a, const SourceFile& b) {
        const int order = naturalCompare(a.display, b.display);
        return order != 0 ? order < 0 : a.name < b.name;
    });
}

int readSourceFiles(FileLayer& files, const std::string& directory, const FilePattern& pattern,
                    std::vector<SourceFile>& out) {
    return readEntries(files, directory, EntryKind::File, out,
                       [&pattern](const std::string&, const QString& display) { return pattern.matches(display); });
}

int readSubdirectories(FileLayer& files, const std::string& directory, std::vector<SourceFile>& out) {
    return readEntries(files, directory, EntryKind::Directory, out,
                       [](const std::string& name, const QString&) { return !name.starts_with('.'); });
}

std::string normalisedPath(const std::string& path, const std::string& base) {
    const std::string absolute = path.starts_with('/') ? path : base + "/" + path;
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= absolute.size()) {
        const std::size_t end = std::min(absolute.find('/', start), absolute.size());
        const std::string_view part(absolute.data() + start, end - start);
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (std::string_view part : parts) {
        result += '/';
        result += part;
    }
    return result.empty() ? std::string("/") : result;
}

}  // namespace ordano
