// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "NativeNames.h"
#include "NaturalOrder.h"
#include "SideBySide.h"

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
    const char* key;
    std::uint32_t keyLength;
    std::uint32_t index;
};

std::uint64_t headOf(std::string_view key, std::size_t from) {
    unsigned char bytes[8] = {};
    if (from < key.size()) {
        std::memcpy(bytes, key.data() + from, std::min<std::size_t>(8, key.size() - from));
    }
    std::uint64_t head = 0;
    for (const unsigned char byte : bytes) {
        head = head << 8 | byte;
    }
    return head;
}

// The byte of an item's key at depth 0 .. 15, from its two heads.
unsigned headByte(const SortItem& item, unsigned depth) {
    const std::uint64_t head = depth < 8 ? item.head : item.head2;
    return static_cast<unsigned>(head >> (56 - 8 * (depth % 8))) & 0xFFu;
}

// Sorts items as before does: by the sixteen bytes of the heads one at a time, each into 256 buckets, and the
// items that all sixteen bytes leave together with before itself. In place, without a second array.
template <class Before>
void sortByHeads(SortItem* items, std::size_t count, unsigned depth, const Before& before) {
    constexpr std::size_t kFewItems = 48;
    std::size_t sizes[256];
    for (;;) {
        if (count < kFewItems || depth == 16) {
            std::sort(items, items + count, before);
            return;
        }
        std::fill(std::begin(sizes), std::end(sizes), 0);
        for (std::size_t i = 0; i < count; ++i) {
            ++sizes[headByte(items[i], depth)];
        }
        // A byte all items share sorts nothing: on to the next one.
        if (sizes[headByte(items[0], depth)] != count) {
            break;
        }
        ++depth;
    }
    std::size_t starts[256];
    std::size_t start = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        starts[b] = start;
        start += sizes[b];
    }
    // Each item is swapped straight into the next free place of its bucket.
    std::size_t next[256];
    std::copy(std::begin(starts), std::end(starts), std::begin(next));
    for (std::size_t b = 0; b < 256; ++b) {
        const std::size_t end = starts[b] + sizes[b];
        while (next[b] < end) {
            const unsigned to = headByte(items[next[b]], depth);
            if (to == b) {
                ++next[b];
            } else {
                std::swap(items[next[b]], items[next[to]++]);
            }
        }
    }
    for (std::size_t b = 0; b < 256; ++b) {
        if (sizes[b] > 1) {
            sortByHeads(items + starts[b], sizes[b], depth + 1, before);
        }
    }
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
            entry.type = files.resolvedType(dirfd, entry);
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

namespace {

// The names begin .. end - 1 of the table that match, with their keys, in natural order.
// Its memory is reserved by the thread that sorts all ranges: threads of their own would each keep what they
// freed in an arena of their own.
struct SortedRange {
    SortedRange(const NameTable& table, std::size_t first, std::size_t last) : begin(first), end(last) {
        keys.reserve((table.bytes() + table.size() * 4) * (end - begin) / std::max<std::size_t>(table.size(), 1));
        items.reserve(end - begin);
        keyBegins.reserve(end - begin);
    }
    std::size_t begin;
    std::size_t end;
    std::string keys;
    std::vector<SortItem> items;
    std::vector<std::uint32_t> keyBegins;  // the keys move while they grow
};

template <class Before>
void sortRange(const NameTable& table, const FilePattern* pattern, const Before& before, SortedRange& out) {
    const bool everyName = pattern != nullptr && pattern->matchesEveryName();
    std::vector<std::uint32_t>& keyBegins = out.keyBegins;
    for (std::size_t index = out.begin; index < out.end; ++index) {
        const std::string_view name = table[index];
        const bool ascii = isAscii(name);
        const std::size_t keyBegin = out.keys.size();
        if (ascii && (pattern == nullptr || (everyName && !name.starts_with('.')))) {
            AppendNaturalKeyOfAscii(name, out.keys);
        } else {
            const QString display = displayOf(name, ascii);
            if (pattern != nullptr && !pattern->matches(display)) {
                continue;
            }
            if (ascii) {
                AppendNaturalKeyOfAscii(name, out.keys);
            } else {
                AppendNaturalKey(display, out.keys);
            }
        }
        const std::string_view key = std::string_view(out.keys).substr(keyBegin);
        out.items.push_back({headOf(key, 0), headOf(key, 8), nullptr, static_cast<std::uint32_t>(key.size()),
                             static_cast<std::uint32_t>(index)});
        keyBegins.push_back(static_cast<std::uint32_t>(keyBegin));
    }
    for (std::size_t i = 0; i < out.items.size(); ++i) {
        out.items[i].key = out.keys.data() + keyBegins[i];
    }
    keyBegins = {};
    sortByHeads(out.items.data(), out.items.size(), 0, before);
}

}  // namespace

NameRows NaturalRows(SharedNames names, const FilePattern* pattern) {
    const NameTable& table = *names;
    const auto before = [&table](const SortItem& a, const SortItem& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.head2 != b.head2) {
            return a.head2 < b.head2;
        }
        const std::string_view keyA(a.key, a.keyLength);
        const std::string_view keyB(b.key, b.keyLength);
        if (const int order = keyA.compare(keyB); order != 0) {
            return order < 0;
        }
        // Equal keys: the exact display text decides, then the bytes.
        const std::string_view nameA = table[a.index];
        const std::string_view nameB = table[b.index];
        const int order = DisplayName(nameA).compare(DisplayName(nameB), Qt::CaseSensitive);
        return order != 0 ? order < 0 : nameA < nameB;
    };

    // Many names are sorted in ranges side by side.
    const std::size_t ranges = table.size() < kSideBySideFrom ? 1 : SideBySideThreads();
    std::vector<SortedRange> sorted;
    sorted.reserve(ranges);
    for (std::size_t r = 0; r < ranges; ++r) {
        sorted.emplace_back(table, table.size() * r / ranges, table.size() * (r + 1) / ranges);
    }
    RunSideBySide(ranges, [&](std::size_t r) { sortRange(table, pattern, before, sorted[r]); });
    std::size_t total = 0;
    for (const SortedRange& range : sorted) {
        total += range.items.size();
    }
    NameRows result;
    if (ranges <= 1 || total == 0) {
        result.rows.reserve(total);
        for (const SortItem& item : sorted.front().items) {
            result.rows.push_back(item.index);
        }
        result.table = std::move(names);
        return result;
    }

    // The sorted runs are merged at once into the rows, each thread making the rows between two splitters: the
    // items of every run from its first one not before the one splitter to the first not before the next. The
    // splitters are chosen from a sample of every run, so that the threads get shares of about the same size.
    constexpr std::size_t kSamplesPerRun = 16;
    std::vector<SortItem> samples;
    for (const SortedRange& range : sorted) {
        for (std::size_t s = 0; s < kSamplesPerRun && !range.items.empty(); ++s) {
            samples.push_back(range.items[range.items.size() * s / kSamplesPerRun]);
        }
    }
    std::sort(samples.begin(), samples.end(), before);
    // starts[t][r]: where the share of thread t begins in run r; starts[ranges] are the runs' ends.
    std::vector<std::vector<std::size_t>> starts(ranges + 1, std::vector<std::size_t>(ranges));
    for (std::size_t r = 0; r < ranges; ++r) {
        const std::vector<SortItem>& run = sorted[r].items;
        for (std::size_t t = 1; t < ranges; ++t) {
            const SortItem& splitter = samples[samples.size() * t / ranges];
            starts[t][r] =
                static_cast<std::size_t>(std::lower_bound(run.begin(), run.end(), splitter, before) - run.begin());
        }
        starts[ranges][r] = run.size();
    }
    result.rows.resize(total);
    RunSideBySide(ranges, [&](std::size_t t) {
        std::vector<const SortItem*> heads;
        std::vector<const SortItem*> ends;
        std::size_t row = 0;
        for (std::size_t r = 0; r < ranges; ++r) {
            row += starts[t][r];
            if (starts[t][r] < starts[t + 1][r]) {
                heads.push_back(sorted[r].items.data() + starts[t][r]);
                ends.push_back(sorted[r].items.data() + starts[t + 1][r]);
            }
        }
        while (!heads.empty()) {
            std::size_t least = 0;
            for (std::size_t h = 1; h < heads.size(); ++h) {
                if (before(*heads[h], *heads[least])) {
                    least = h;
                }
            }
            result.rows[row++] = heads[least]->index;
            if (++heads[least] == ends[least]) {
                heads.erase(heads.begin() + static_cast<std::ptrdiff_t>(least));
                ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(least));
            }
        }
    });
    result.table = std::move(names);
    return result;
}

std::vector<std::size_t> NaturalOrderOf(const std::vector<std::string_view>& names) {
    auto table = std::make_shared<NameTable>();
    for (const std::string_view name : names) {
        table->add(name);
    }
    const NameRows rows = NaturalRows(std::move(table), nullptr);
    return std::vector<std::size_t>(rows.rows.begin(), rows.rows.end());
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
