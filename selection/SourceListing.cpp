// SPDX-License-Identifier: GPL-3.0-or-later
// A directory's reading, sorted in natural order while it is read.
#include "selection/SourceListing.h"

#include <dirent.h>
#include <malloc.h>
#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ParallelFor.h"
#include "core/UniqueFd.h"
#include "selection/NativeNames.h"
#include "selection/SortAndMerge.h"
#include "selection/SortKeys.h"
#include "selection/SortingPool.h"

namespace ordano {

namespace {

// Names of a table, a part of them at a time: their bytes back to back, as in the table.
struct Chunk {
    std::uint32_t first = 0;  // the table's index of the first name
    std::string bytes;
    std::vector<std::uint32_t> ends;

    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(bytes).substr(begin, ends[i] - begin);
    }
};

// Keys and sorts the names of a chunk.
void sortChunk(const Chunk& chunk, SortedRun& run) {
    for (std::size_t i = 0; i < chunk.ends.size(); ++i) {
        const std::string_view name = chunk[i];
        const bool ascii = IsAscii(name);
        run.plain = run.plain && ascii && !name.starts_with('.');
        AddKey(name, ascii, chunk.first + static_cast<std::uint32_t>(i), run);
    }
    const auto nameOf = [&chunk](std::uint32_t index) { return chunk[index - chunk.first]; };
    SortRun(ItemOrder(nameOf), run);
}

// A table filled as the directory is read, whose names are sorted a chunk at a time meanwhile.
class SortingTable {
public:
    // expected: how many names the table is likely to get, 0 when unknown. The first chunk grows as it fills:
    // reserved in full at once, it raised the peak memory of a million files by some 8 bytes a file.
    SortingTable(NameTable& table, std::size_t expected) : m_table(table), m_expected(expected) {
        m_chunkNames = nextChunkNames();
    }

    void add(std::string_view name, SortingPool& pool) {
        m_table.add(name);
        m_chunk.bytes.append(name);
        m_chunk.ends.push_back(static_cast<std::uint32_t>(m_chunk.bytes.size()));
        if (m_chunk.ends.size() == m_chunkNames) {
            const auto next = static_cast<std::uint32_t>(m_table.size());
            handOver(std::exchange(m_chunk, Chunk{}), pool);
            m_chunk.first = next;
            m_chunkNames = nextChunkNames();
            m_chunk.bytes.reserve(m_chunkNames * kChunkNameBytes);
            m_chunk.ends.reserve(m_chunkNames);
        }
    }
    // The last names, once the read has ended: in as many parts as there are threads to sort them.
    void handOverRest(SortingPool& pool) {
        const std::size_t count = m_chunk.ends.size();
        const std::size_t parts = count < kFewToSplit ? 1 : pool.threads();
        for (std::size_t p = 0; p < parts && count > 0; ++p) {
            const std::size_t begin = count * p / parts;
            const std::size_t end = count * (p + 1) / parts;
            const std::uint32_t from = begin == 0 ? 0 : m_chunk.ends[begin - 1];
            Chunk part;
            part.first = m_chunk.first + static_cast<std::uint32_t>(begin);
            part.bytes.assign(m_chunk.bytes, from, m_chunk.ends[end - 1] - from);
            part.ends.reserve(end - begin);
            for (std::size_t i = begin; i < end; ++i) {
                part.ends.push_back(m_chunk.ends[i] - from);
            }
            handOver(std::move(part), pool);
        }
        m_chunk = {};
    }

    // Once every chunk is sorted.
    ReadOrder merged(SortingPool& pool) const {
        ReadOrder order;
        std::vector<const SortedRun*> runs;
        for (const SortedRun& run : m_runs) {
            runs.push_back(&run);
            order.plain = order.plain && run.plain;
        }
        if (!runs.empty()) {
            const auto nameOf = [this](std::uint32_t index) { return m_table[index]; };
            order.indices = MergeRuns(runs, ItemOrder(nameOf), pool);
        }
        return order;
    }

private:
    // What is left to sort once the read ends waits for its end: the chunks shrink as the read nears the names
    // expected, each to half of what is still to come. Past the estimate, or without one, they are full.
    std::size_t nextChunkNames() const {
        const std::size_t read = m_table.size();
        if (m_expected <= read) {
            return kChunkNames;
        }
        return std::clamp((m_expected - read) / 2, kFewToSplit, kChunkNames);
    }

    void handOver(Chunk chunk, SortingPool& pool) {
        SortedRun& run = m_runs.emplace_back();
        ReserveRun(chunk.ends.size(), chunk.bytes.size(), run);
        pool.post([chunk = std::move(chunk), &run] { sortChunk(chunk, run); });
    }

    static constexpr std::size_t kChunkNames = 65536;
    static constexpr std::size_t kChunkNameBytes = 16;  // for a name, on average
    static constexpr std::size_t kFewToSplit = 4096;
    NameTable& m_table;
    std::size_t m_expected;
    std::size_t m_chunkNames = kChunkNames;  // the names of the chunk being filled, once full
    Chunk m_chunk;
    std::deque<SortedRun> m_runs;
};

}  // namespace

int ReadDirectoryContents(FileLayer& files, const std::string& directory, DirectoryContents& out) {
    out = DirectoryContents{};
    auto fileNames = std::make_shared<NameTable>();
    auto directoryNames = std::make_shared<NameTable>();
    auto otherNames = std::make_shared<NameTable>();
    out.files = fileNames;
    out.subdirectories = directoryNames;
    out.others = otherNames;
    UniqueFd dirfd(files);
    if (const int error = files.openDirectoryFd(directory, dirfd.out()); error != 0) {
        return error;
    }
    // Without a stamp the reading is still shown; it just cannot stand in for a later one.
    if (TakeStamp(files, dirfd.get(), out.stamp) != 0) {
        out.stamp = DirectoryStamp{};
    }
    // Most volumes give a directory a size that bounds the bytes of its names, and a name at least twenty
    // bytes of it: room reserved for that and not taken costs no memory, and spares copying the table as it
    // grows.
    const auto size = static_cast<std::size_t>(std::clamp<off_t>(out.stamp.size, 0, off_t{1} << 28));
    fileNames->reserve(size / 20, size);
    SortingTable sortedFiles(*fileNames, size / 20);
    SortingTable sortedDirectories(*directoryNames, 0);
    SortingPool pool;
    // The types are resolved here, on the reading thread; only the sorting goes elsewhere.
    const int error = files.readDirectory(dirfd.get(), [&](std::vector<RawEntry>& batch) {
        for (const RawEntry& entry : batch) {
            const unsigned char type = files.resolvedType(dirfd.get(), entry);
            if (type == DT_REG) {
                sortedFiles.add(entry.name, pool);
            } else if (type == DT_DIR && !entry.name.starts_with('.')) {
                sortedDirectories.add(entry.name, pool);
            } else {
                otherNames->add(entry.name);
            }
        }
    });
    dirfd.reset();
    sortedFiles.handOverRest(pool);
    sortedDirectories.handOverRest(pool);
    pool.finish();
    // The chunks of a large directory, freed by the sorting threads, would stay resident through the merge,
    // which makes the peak.
    if (fileNames->size() + directoryNames->size() >= kParallelFrom) {
        ::malloc_trim(0);
    }
    if (error != 0) {
        out.files = std::make_shared<NameTable>();
        out.subdirectories = std::make_shared<NameTable>();
        out.others = std::make_shared<NameTable>();
        return error;
    }
    out.fileOrder = sortedFiles.merged(pool);
    out.subdirectoryOrder = sortedDirectories.merged(pool);
    fileNames->setDistinct();
    directoryNames->setDistinct();
    otherNames->setDistinct();
    return 0;
}

namespace {

// Whether the name's display name matches; names of ASCII characters only are shown as their bytes.
bool displayMatches(std::string_view name, const FilePattern& pattern) {
    const bool ascii = IsAscii(name);
    if (ascii && pattern.matchesEveryName() && !name.starts_with('.')) {
        return true;
    }
    return pattern.matches(ascii ? QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
                                 : DisplayName(name));
}

// Keys and sorts the names begin .. end - 1 of the table that match (every one when pattern is null).
void sortRange(const NameTable& table, std::size_t begin, std::size_t end, const FilePattern* pattern,
               const ItemOrder& order, SortedRun& run) {
    for (std::size_t index = begin; index < end; ++index) {
        const std::string_view name = table[index];
        if (pattern == nullptr || displayMatches(name, *pattern)) {
            AddKey(name, IsAscii(name), static_cast<std::uint32_t>(index), run);
        }
    }
    SortRun(order, run);
}

NameRows orderedRows(SharedNames names, const ReadOrder& order, const FilePattern* pattern) {
    const NameTable& table = *names;
    if (order.indices.size() != table.size()) {
        return NaturalRows(std::move(names), pattern);
    }
    NameRows result;
    if (pattern == nullptr || (order.plain && pattern->matchesEveryName())) {
        result.rows = order.indices;
    } else {
        // Which names match, found in the order of the table, whose names lie next to each other.
        std::vector<char> matching(table.size());
        const std::size_t ranges = table.size() < kParallelFrom ? 1 : ParallelThreads();
        ParallelFor(ranges, [&](std::size_t r) {
            for (std::size_t i = table.size() * r / ranges; i < table.size() * (r + 1) / ranges; ++i) {
                matching[i] = displayMatches(table[i], *pattern) ? 1 : 0;
            }
        });
        for (const std::uint32_t index : order.indices) {
            if (matching[index] != 0) {
                result.rows.push_back(index);
            }
        }
    }
    result.table = std::move(names);
    return result;
}

}  // namespace

NameRows NaturalRows(SharedNames names, const FilePattern* pattern) {
    const NameTable& table = *names;
    const auto nameOf = [&table](std::uint32_t index) { return table[index]; };
    const ItemOrder order(nameOf);
    // Many names are sorted in ranges side by side.
    SortingPool pool;
    const std::size_t ranges = table.size() < kParallelFrom ? 1 : pool.threads();
    std::vector<SortedRun> runs(ranges);
    std::vector<const SortedRun*> merging;
    for (std::size_t r = 0; r < ranges; ++r) {
        const std::size_t share = table.size() * (r + 1) / ranges - table.size() * r / ranges;
        ReserveRun(share, table.bytes() * share / std::max<std::size_t>(table.size(), 1) + 1, runs[r]);
        merging.push_back(&runs[r]);
    }
    pool.parallelFor(ranges, [&](std::size_t r) {
        sortRange(table, table.size() * r / ranges, table.size() * (r + 1) / ranges, pattern, order, runs[r]);
    });
    NameRows result;
    result.rows = MergeRuns(merging, order, pool);
    result.table = std::move(names);
    return result;
}

NameRows SortedFiles(const DirectoryContents& read, const FilePattern* pattern) {
    return orderedRows(read.files, read.fileOrder, pattern);
}

NameRows SortedSubdirectories(const DirectoryContents& read) {
    return orderedRows(read.subdirectories, read.subdirectoryOrder, nullptr);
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
    out = SortedFiles(contents, &pattern);
    return error;
}

int ReadSubdirectories(FileLayer& files, const std::string& directory, NameRows& out) {
    DirectoryContents contents;
    const int error = ReadDirectoryContents(files, directory, contents);
    out = SortedSubdirectories(contents);
    return error;
}

}  // namespace ordano
