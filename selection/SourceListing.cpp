// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "NativeNames.h"
#include "NaturalOrder.h"

namespace ordano {

namespace {

bool isAscii(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString displayOf(std::string_view name, bool ascii) {
    return ascii ? QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) : DisplayName(name);
}

// A name to sort: the first sixteen bytes of its key, big-endian and padded with zeros, decide most
// comparisons without a look at the rest of the key.
struct SortItem {
    std::uint64_t head;
    std::uint64_t head2;
    std::uint32_t keyBegin;
    std::uint32_t keyLength;
    std::uint32_t index;
};

std::uint64_t headOf(std::string_view key, std::size_t from) {
    std::uint64_t head = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        head = head << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    }
    return head;
}

}  // namespace

int ReadDirectoryContents(FileLayer& files, const std::string& directory, DirectoryContents& out) {
    auto fileNames = std::make_shared<NameTable>();
    auto directoryNames = std::make_shared<NameTable>();
    auto otherNames = std::make_shared<NameTable>();
    out.files = fileNames;
    out.subdirectories = directoryNames;
    out.others = otherNames;
    out.stamp = DirectoryStamp{};
    int dirfd = -1;
    if (const int error = files.openDirectoryFd(directory, dirfd); error != 0) {
        return error;
    }
    // Without a stamp the reading is still shown; it just cannot stand in for a later one.
    if (TakeStamp(files, dirfd, out.stamp) != 0) {
        out.stamp = DirectoryStamp{};
    }
    std::vector<RawEntry> entries;
    const int error = files.readDirectory(dirfd, entries);
    if (error == 0) {
        std::size_t bytes = 0;
        for (RawEntry& entry : entries) {
            // A link, or an entry the read gives no type for, is what it leads to.
            if (entry.type == DT_LNK || entry.type == DT_UNKNOWN) {
                struct stat target {};
                entry.type = files.statAt(dirfd, entry.name, target, true) != 0 ? DT_UNKNOWN
                             : S_ISREG(target.st_mode)                          ? DT_REG
                             : S_ISDIR(target.st_mode)                          ? DT_DIR
                                                                                : DT_UNKNOWN;
            }
            if (entry.type == DT_DIR && entry.name.starts_with('.')) {
                entry.type = DT_UNKNOWN;
            }
            bytes += entry.type == DT_REG ? entry.name.size() : 0;
        }
        fileNames->reserve(entries.size(), bytes);
        for (const RawEntry& entry : entries) {
            if (entry.type == DT_REG) {
                fileNames->add(entry.name);
            } else if (entry.type == DT_DIR) {
                directoryNames->add(entry.name);
            } else {
                otherNames->add(entry.name);
            }
        }
        fileNames->shrink();
        fileNames->setDistinct();
        directoryNames->setDistinct();
        otherNames->setDistinct();
    }
    files.closeFd(dirfd);
    return error;
}

NameRows NaturalRows(SharedNames names, const FilePattern* pattern) {
    const NameTable& table = *names;
    const bool everyName = pattern != nullptr && pattern->matchesEveryName();
    std::string keys;
    keys.reserve(table.bytes() + table.size() * 4);
    std::vector<SortItem> items;
    items.reserve(table.size());
    for (std::size_t index = 0; index < table.size(); ++index) {
        const std::string_view name = table[index];
        const bool ascii = isAscii(name);
        const std::size_t keyBegin = keys.size();
        if (ascii && (pattern == nullptr || (everyName && !name.starts_with('.')))) {
            AppendNaturalKeyOfAscii(name, keys);
        } else {
            const QString display = displayOf(name, ascii);
            if (pattern != nullptr && !pattern->matches(display)) {
                continue;
            }
            if (ascii) {
                AppendNaturalKeyOfAscii(name, keys);
            } else {
                AppendNaturalKey(display, keys);
            }
        }
        const std::string_view key = std::string_view(keys).substr(keyBegin);
        items.push_back({headOf(key, 0), headOf(key, 8), static_cast<std::uint32_t>(keyBegin),
                         static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(index)});
    }
    std::sort(items.begin(), items.end(), [&keys, &table](const SortItem& a, const SortItem& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.head2 != b.head2) {
            return a.head2 < b.head2;
        }
        const std::string_view keyA(keys.data() + a.keyBegin, a.keyLength);
        const std::string_view keyB(keys.data() + b.keyBegin, b.keyLength);
        if (const int order = keyA.compare(keyB); order != 0) {
            return order < 0;
        }
        // Equal keys: the exact display text decides, then the bytes.
        const std::string_view nameA = table[a.index];
        const std::string_view nameB = table[b.index];
        const int order = DisplayName(nameA).compare(DisplayName(nameB), Qt::CaseSensitive);
        return order != 0 ? order < 0 : nameA < nameB;
    });
    NameRows result;
    result.table = std::move(names);
    result.rows.reserve(items.size());
    for (const SortItem& item : items) {
        result.rows.push_back(item.index);
    }
    return result;
}

int ReadSourceFiles(FileLayer& files, const std::string& directory, const FilePattern& pattern, NameRows& out) {
    DirectoryContents contents;
    const int error = ReadDirectoryContents(files, directory, contents);
    out = NaturalRows(std::move(contents.files), &pattern);
    return error;
}

int ReadSubdirectories(FileLayer& files, const std::string& directory, NameRows& out) {
    DirectoryContents contents;
    const int error = ReadDirectoryContents(files, directory, contents);
    out = NaturalRows(std::move(contents.subdirectories), nullptr);
    return error;
}

std::string NormalisedPath(const std::string& path, const std::string& base) {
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
