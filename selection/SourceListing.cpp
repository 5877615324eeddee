// SPDX-License-Identifier: GPL-3.0-or-later
// A directory's reading, sorted in natural order while it is read.
#include "SourceListing.h"

#include <dirent.h>
#include <malloc.h>
#include <sys/stat.h>

#include <QString>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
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
// comparisons. Only the rest of the key is kept elsewhere, after four bytes of the whole key's length.
struct SortItem {
    std::uint64_t head;
    std::uint64_t head2;
    std::uint32_t keyBegin;
    std::uint32_t index;
};

// Names sorted by their keys, and the rests of the keys.
struct SortedRun {
    std::string keys;
    std::vector<SortItem> items;
    std::string scratch;  // the key being made
    bool plain = true;    // every name is ASCII and none starts with "."
};

constexpr std::size_t kHeadBytes = 2 * sizeof(std::uint64_t);

// The order of two keys whose heads are equal, from their rests.
int compareRests(const char* keysA, const SortItem& a, const char* keysB, const SortItem& b) {
    std::uint32_t lengthA = 0;
    std::uint32_t lengthB = 0;
    std::memcpy(&lengthA, keysA + a.keyBegin, sizeof lengthA);
    std::memcpy(&lengthB, keysB + b.keyBegin, sizeof lengthB);
    const std::string_view restA(keysA + a.keyBegin + sizeof lengthA,
                                 lengthA - std::min<std::size_t>(lengthA, kHeadBytes));
    const std::string_view restB(keysB + b.keyBegin + sizeof lengthB,
                                 lengthB - std::min<std::size_t>(lengthB, kHeadBytes));
    if (const int order = restA.compare(restB); order != 0) {
        return order;
    }
    // Both rests empty: the shorter key is a start of the other.
    return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
}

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

// The key of the name to the run; display is null for a name of ASCII characters only.
void addKey(std::string_view name, const QString* display, std::uint32_t index, SortedRun& run) {
    std::string& key = run.scratch;
    key.clear();
    if (display == nullptr) {
        AppendNaturalKeyOfAscii(name, key);
    } else {
        AppendNaturalKey(*display, key);
    }
    const std::size_t begin = run.keys.size();
    const auto length = static_cast<std::uint32_t>(key.size());
    run.keys.append(reinterpret_cast<const char*>(&length), sizeof length);
    if (key.size() > kHeadBytes) {
        run.keys.append(key, kHeadBytes);
    }
    run.items.push_back({headOf(key, 0), headOf(key, 8), static_cast<std::uint32_t>(begin), index});
}

// Natural order of items whose keys lie in the given buffers; nameOf(index) gives the native name.
template <class NameOf>
struct ItemOrder {
    const NameOf& nameOf;

    bool operator()(const SortItem& a, const char* keysA, const SortItem& b, const char* keysB) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.head2 != b.head2) {
            return a.head2 < b.head2;
        }
        if (const int order = compareRests(keysA, a, keysB, b); order != 0) {
            return order < 0;
        }
        // Equal keys: the exact display text decides, then the bytes.
        const std::string_view nameA = nameOf(a.index);
        const std::string_view nameB = nameOf(b.index);
        const int order = DisplayName(nameA).compare(DisplayName(nameB), Qt::CaseSensitive);
        return order != 0 ? order < 0 : nameA < nameB;
    }
};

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

template <class NameOf>
void sortRun(const ItemOrder<NameOf>& order, SortedRun& run) {
    const char* const keys = run.keys.data();
    sortByHeads(run.items.data(), run.items.size(), 0,
                [&order, keys](const SortItem& a, const SortItem& b) { return order(a, keys, b, keys); });
}

// Room for the rests of the keys of names of so many bytes, so that the thread that reserves it is the one
// whose arena holds it: threads of their own would each keep what they freed in an arena of their own.
void reserveRun(std::size_t names, std::size_t bytes, SortedRun& run) {
    run.keys.reserve(bytes + sizeof(std::uint32_t) * names);
    run.items.reserve(names);
}

// The indices of the runs' items, merged in order. Each thread makes the rows between two splitters: the
// items of every run from its first one not before the one splitter to the first not before the next. The
// splitters are chosen from a sample of every run, so that the threads get shares of about the same size.
template <class NameOf>
std::vector<std::uint32_t> mergeRuns(const std::vector<const SortedRun*>& runs, const ItemOrder<NameOf>& order) {
    std::size_t total = 0;
    for (const SortedRun* run : runs) {
        total += run->items.size();
    }
    std::vector<std::uint32_t> rows;
    if (runs.size() == 1) {
        rows.reserve(total);
        for (const SortItem& item : runs.front()->items) {
            rows.push_back(item.index);
        }
        return rows;
    }
    const std::size_t threads = total < kSideBySideFrom ? 1 : SideBySideThreads();
    struct Sample {
        const SortItem* item;
        const char* keys;
    };
    constexpr std::size_t kSamplesPerRun = 16;
    std::vector<Sample> samples;
    for (const SortedRun* run : runs) {
        for (std::size_t s = 0; s < kSamplesPerRun && !run->items.empty(); ++s) {
            samples.push_back({&run->items[run->items.size() * s / kSamplesPerRun], run->keys.data()});
        }
    }
    std::sort(samples.begin(), samples.end(),
              [&order](const Sample& a, const Sample& b) { return order(*a.item, a.keys, *b.item, b.keys); });
    // starts[t][r]: where the share of thread t begins in run r; starts[threads] are the runs' ends.
    std::vector<std::vector<std::size_t>> starts(threads + 1, std::vector<std::size_t>(runs.size()));
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::vector<SortItem>& items = runs[r]->items;
        const char* const keys = runs[r]->keys.data();
        for (std::size_t t = 1; t < threads; ++t) {
            const Sample& splitter = samples[samples.size() * t / threads];
            starts[t][r] =
                static_cast<std::size_t>(std::lower_bound(items.begin(), items.end(), splitter,
                                                          [&order, keys](const SortItem& item, const Sample& bound) {
                                                              return order(item, keys, *bound.item, bound.keys);
                                                          }) -
                                         items.begin());
        }
        starts[threads][r] = items.size();
    }
    rows.resize(total);
    RunSideBySide(threads, [&](std::size_t t) {
        struct Cursor {
            const SortItem* next;
            const SortItem* end;
            const char* keys;
        };
        std::vector<Cursor> cursors;
        std::size_t row = 0;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            row += starts[t][r];
            if (starts[t][r] < starts[t + 1][r]) {
                const SortItem* const items = runs[r]->items.data();
                cursors.push_back({items + starts[t][r], items + starts[t + 1][r], runs[r]->keys.data()});
            }
        }
        // A tree of losers: each inner node holds the head of the run that lost the match there, the root's
        // winner is next. The heads decide most matches without a look at the items.
        struct Contender {
            std::uint64_t head;
            std::uint64_t head2;
            std::size_t cursor;
            bool done;  // its run is at its end
        };
        const auto contenderOf = [&cursors](std::size_t c) {
            if (c >= cursors.size() || cursors[c].next == cursors[c].end) {
                return Contender{~std::uint64_t{0}, ~std::uint64_t{0}, c, true};
            }
            return Contender{cursors[c].next->head, cursors[c].next->head2, c, false};
        };
        const auto first = [&cursors, &order](const Contender& a, const Contender& b) {
            if (a.head != b.head) {
                return a.head < b.head;
            }
            if (a.head2 != b.head2) {
                return a.head2 < b.head2;
            }
            if (a.done || b.done) {
                return !a.done;
            }
            const Cursor& ca = cursors[a.cursor];
            const Cursor& cb = cursors[b.cursor];
            return order(*ca.next, ca.keys, *cb.next, cb.keys);
        };
        std::size_t leaves = 2;
        while (leaves < cursors.size()) {
            leaves *= 2;
        }
        std::vector<Contender> losers(leaves);
        const auto play = [&](const auto& self, std::size_t node) -> Contender {
            if (node >= leaves) {
                return contenderOf(node - leaves);
            }
            const Contender a = self(self, 2 * node);
            const Contender b = self(self, 2 * node + 1);
            const bool bFirst = first(b, a);
            losers[node] = bFirst ? a : b;
            return bFirst ? b : a;
        };
        Contender top = play(play, 1);
        while (!top.done) {
            Cursor& cursor = cursors[top.cursor];
            rows[row++] = cursor.next->index;
            ++cursor.next;
            Contender next = contenderOf(top.cursor);
            for (std::size_t node = (leaves + top.cursor) / 2; node > 0; node /= 2) {
                if (first(losers[node], next)) {
                    std::swap(losers[node], next);
                }
            }
            top = next;
        }
    });
    return rows;
}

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
        const bool ascii = isAscii(name);
        run.plain = run.plain && ascii && !name.starts_with('.');
        if (ascii) {
            addKey(name, nullptr, chunk.first + static_cast<std::uint32_t>(i), run);
        } else {
            const QString display = DisplayName(name);
            addKey(name, &display, chunk.first + static_cast<std::uint32_t>(i), run);
        }
    }
    const auto nameOf = [&chunk](std::uint32_t index) { return chunk[index - chunk.first]; };
    sortRun(ItemOrder<decltype(nameOf)>{nameOf}, run);
}

// Sorts chunks on threads of its own, while the thread that hands them over goes on reading.
class ChunkSorter {
public:
    ChunkSorter() : m_threads(SideBySideThreads() - 1) {}
    ~ChunkSorter() {
        {
            const std::lock_guard lock(m_mutex);
            m_closing = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_workers) {
            thread.join();
        }
    }
    ChunkSorter(const ChunkSorter&) = delete;
    ChunkSorter& operator=(const ChunkSorter&) = delete;

    // Its own and the caller's.
    std::size_t threads() const { return m_threads + 1; }

    void sort(Chunk chunk, SortedRun& run) {
        if (m_threads == 0) {
            sortChunk(chunk, run);
            return;
        }
        if (m_workers.empty()) {
            for (std::size_t t = 0; t < m_threads; ++t) {
                m_workers.emplace_back([this] { work(); });
            }
        }
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back({std::move(chunk), &run});
        }
        m_wake.notify_one();
    }

    // Sorts what is still waiting on this thread too, and returns once every chunk is sorted.
    void finish() {
        std::unique_lock lock(m_mutex);
        while (!m_jobs.empty()) {
            runFirst(lock);
        }
        m_done.wait(lock, [this] { return m_busy == 0; });
        if (m_failure) {
            std::rethrow_exception(std::exchange(m_failure, nullptr));
        }
    }

private:
    struct Job {
        Chunk chunk;
        SortedRun* run;
    };

    void run(Job& job) {
        try {
            sortChunk(job.chunk, *job.run);
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_failure) {
                m_failure = std::current_exception();
            }
        }
        job.chunk = {};
    }

    void work() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
            if (m_closing) {
                return;
            }
            runFirst(lock);
        }
    }

    // Runs the first waiting job without the lock, which it takes again.
    void runFirst(std::unique_lock<std::mutex>& lock) {
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        ++m_busy;
        lock.unlock();
        run(job);
        lock.lock();
        if (--m_busy == 0 && m_jobs.empty()) {
            m_done.notify_all();
        }
    }

    std::size_t m_threads;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Job> m_jobs;
    std::size_t m_busy = 0;
    bool m_closing = false;
    std::exception_ptr m_failure;
};

// A table filled as the directory is read, whose names are sorted a chunk at a time meanwhile.
class SortingTable {
public:
    explicit SortingTable(NameTable& table) : m_table(table) {}

    void add(std::string_view name, ChunkSorter& sorter) {
        m_table.add(name);
        m_chunk.bytes.append(name);
        m_chunk.ends.push_back(static_cast<std::uint32_t>(m_chunk.bytes.size()));
        if (m_chunk.ends.size() == kChunkNames) {
            const auto next = static_cast<std::uint32_t>(m_table.size());
            handOver(std::exchange(m_chunk, Chunk{}), sorter);
            m_chunk.first = next;
            m_chunk.bytes.reserve(kChunkNames * 16);
            m_chunk.ends.reserve(kChunkNames);
        }
    }
    // The last names, once the read has ended: in as many parts as there are threads to sort them.
    void handOverRest(ChunkSorter& sorter) {
        const std::size_t count = m_chunk.ends.size();
        const std::size_t parts = count < kFewToSplit ? 1 : sorter.threads();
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
            handOver(std::move(part), sorter);
        }
        m_chunk = {};
    }

    // Once every chunk is sorted.
    ReadOrder merged() const {
        ReadOrder order;
        std::vector<const SortedRun*> runs;
        for (const SortedRun& run : m_runs) {
            runs.push_back(&run);
            order.plain = order.plain && run.plain;
        }
        if (!runs.empty()) {
            const auto nameOf = [this](std::uint32_t index) { return m_table[index]; };
            order.indices = mergeRuns(runs, ItemOrder<decltype(nameOf)>{nameOf});
        }
        return order;
    }

private:
    void handOver(Chunk chunk, ChunkSorter& sorter) {
        SortedRun& run = m_runs.emplace_back();
        reserveRun(chunk.ends.size(), chunk.bytes.size(), run);
        sorter.sort(std::move(chunk), run);
    }

    static constexpr std::size_t kChunkNames = 65536;
    static constexpr std::size_t kFewToSplit = 4096;
    NameTable& m_table;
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
    int dirfd = -1;
    if (const int error = files.openDirectoryFd(directory, dirfd); error != 0) {
        return error;
    }
    // Without a stamp the reading is still shown; it just cannot stand in for a later one.
    if (TakeStamp(files, dirfd, out.stamp) != 0) {
        out.stamp = DirectoryStamp{};
    }
    // Most volumes give a directory a size that bounds the bytes of its names, and a name at least twenty
    // bytes of it: room reserved for that and not taken costs no memory, and spares copying the table as it
    // grows.
    const auto size = static_cast<std::size_t>(std::clamp<off_t>(out.stamp.size, 0, off_t{1} << 28));
    fileNames->reserve(size / 20, size);
    SortingTable sortedFiles(*fileNames);
    SortingTable sortedDirectories(*directoryNames);
    ChunkSorter sorter;
    // The types are resolved here, on the reading thread; only the sorting goes elsewhere.
    const int error = files.readDirectory(dirfd, [&](std::vector<RawEntry>& batch) {
        for (const RawEntry& entry : batch) {
            const unsigned char type = files.resolvedType(dirfd, entry);
            if (type == DT_REG) {
                sortedFiles.add(entry.name, sorter);
            } else if (type == DT_DIR && !entry.name.starts_with('.')) {
                sortedDirectories.add(entry.name, sorter);
            } else {
                otherNames->add(entry.name);
            }
        }
    });
    files.closeFd(dirfd);
    sortedFiles.handOverRest(sorter);
    sortedDirectories.handOverRest(sorter);
    sorter.finish();
    // The chunks of a large directory, freed by the sorting threads, would stay resident through the merge,
    // which makes the peak.
    if (fileNames->size() + directoryNames->size() >= kSideBySideFrom) {
        ::malloc_trim(0);
    }
    if (error != 0) {
        out.files = std::make_shared<NameTable>();
        out.subdirectories = std::make_shared<NameTable>();
        out.others = std::make_shared<NameTable>();
        return error;
    }
    out.fileOrder = sortedFiles.merged();
    out.subdirectoryOrder = sortedDirectories.merged();
    fileNames->setDistinct();
    directoryNames->setDistinct();
    otherNames->setDistinct();
    return 0;
}

namespace {

// Whether the name's display name matches; names of ASCII characters only are shown as their bytes.
bool displayMatches(std::string_view name, const FilePattern& pattern) {
    const bool ascii = isAscii(name);
    if (ascii && pattern.matchesEveryName() && !name.starts_with('.')) {
        return true;
    }
    return pattern.matches(displayOf(name, ascii));
}

// Keys and sorts the names begin .. end - 1 of the table that match (every one when pattern is null).
template <class NameOf>
void sortRange(const NameTable& table, std::size_t begin, std::size_t end, const FilePattern* pattern,
               const ItemOrder<NameOf>& order, SortedRun& run) {
    for (std::size_t index = begin; index < end; ++index) {
        const std::string_view name = table[index];
        const bool ascii = isAscii(name);
        if (pattern != nullptr && !displayMatches(name, *pattern)) {
            continue;
        }
        if (ascii) {
            addKey(name, nullptr, static_cast<std::uint32_t>(index), run);
        } else {
            const QString display = DisplayName(name);
            addKey(name, &display, static_cast<std::uint32_t>(index), run);
        }
    }
    sortRun(order, run);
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
        const std::size_t ranges = table.size() < kSideBySideFrom ? 1 : SideBySideThreads();
        RunSideBySide(ranges, [&](std::size_t r) {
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
    const ItemOrder<decltype(nameOf)> order{nameOf};
    // Many names are sorted in ranges side by side.
    const std::size_t ranges = table.size() < kSideBySideFrom ? 1 : SideBySideThreads();
    std::vector<SortedRun> runs(ranges);
    std::vector<const SortedRun*> merging;
    for (std::size_t r = 0; r < ranges; ++r) {
        const std::size_t share = table.size() * (r + 1) / ranges - table.size() * r / ranges;
        reserveRun(share, table.bytes() * share / std::max<std::size_t>(table.size(), 1) + 1, runs[r]);
        merging.push_back(&runs[r]);
    }
    RunSideBySide(ranges, [&](std::size_t r) {
        sortRange(table, table.size() * r / ranges, table.size() * (r + 1) / ranges, pattern, order, runs[r]);
    });
    NameRows result;
    result.rows = mergeRuns(merging, order);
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
