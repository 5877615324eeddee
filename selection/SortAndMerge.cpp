// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting a run of keyed names, and merging sorted runs into one order.
#include "selection/SortAndMerge.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/ParallelFor.h"

namespace ordano {

namespace {

// The buckets of one byte of the heads: how many items have each value there, and where each value's items
// begin once they are in order.
struct Buckets {
    std::size_t sizes[256];
    std::size_t starts[256];
};

// The first depth from depth on, at most 16, where the items' bytes differ; the buckets' sizes at it.
unsigned firstDividingByte(const SortItem* items, std::size_t count, unsigned depth, Buckets& buckets) {
    for (; depth < 16; ++depth) {
        std::fill(std::begin(buckets.sizes), std::end(buckets.sizes), 0);
        for (std::size_t i = 0; i < count; ++i) {
            ++buckets.sizes[HeadByte(items[i], depth)];
        }
        // A byte all items share sorts nothing: on to the next one.
        if (buckets.sizes[HeadByte(items[0], depth)] != count) {
            break;
        }
    }
    return depth;
}

// Puts the items in the order of their bytes at depth, in place: each is swapped straight into the next free
// place of its bucket.
void distribute(SortItem* items, unsigned depth, Buckets& buckets) {
    std::size_t start = 0;
    for (std::size_t b = 0; b < 256; ++b) {
        buckets.starts[b] = start;
        start += buckets.sizes[b];
    }
    std::size_t next[256];
    std::copy(std::begin(buckets.starts), std::end(buckets.starts), std::begin(next));
    for (std::size_t b = 0; b < 256; ++b) {
        const std::size_t end = buckets.starts[b] + buckets.sizes[b];
        while (next[b] < end) {
            const unsigned to = HeadByte(items[next[b]], depth);
            if (to == b) {
                ++next[b];
            } else {
                std::swap(items[next[b]], items[next[to]++]);
            }
        }
    }
}

// Sorts items as before does: by the sixteen bytes of the heads one at a time, each into 256 buckets, and the
// items that all sixteen bytes leave together with before itself. In place, without a second array.
template <class Before>
void sortByHeads(SortItem* items, std::size_t count, unsigned depth, const Before& before) {
    constexpr std::size_t kFewItems = 48;
    Buckets buckets;
    if (count >= kFewItems) {
        depth = firstDividingByte(items, count, depth, buckets);
    }
    if (count < kFewItems || depth == 16) {
        std::sort(items, items + count, before);
        return;
    }
    distribute(items, depth, buckets);
    for (std::size_t b = 0; b < 256; ++b) {
        if (buckets.sizes[b] > 1) {
            sortByHeads(items + buckets.starts[b], buckets.sizes[b], depth + 1, before);
        }
    }
}

// An item of a run, with the keys of its run.
struct Sample {
    const SortItem* item;
    const char* keys;
};

// Items chosen evenly from every run, in order: between them the merge is split into shares of about the same
// size.
std::vector<Sample> samplesOf(const std::vector<const SortedRun*>& runs, const ItemOrder& order) {
    constexpr std::size_t kSamplesPerRun = 16;
    std::vector<Sample> samples;
    for (const SortedRun* run : runs) {
        for (std::size_t s = 0; s < kSamplesPerRun && !run->items.empty(); ++s) {
            samples.push_back({&run->items[run->items.size() * s / kSamplesPerRun], run->keys.data()});
        }
    }
    std::sort(samples.begin(), samples.end(),
              [&order](const Sample& a, const Sample& b) { return order(*a.item, a.keys, *b.item, b.keys); });
    return samples;
}

// Where the shares of the threads begin in each run: starts[t][r] is the first item of run r not before the
// splitter of thread t; starts[threads] are the runs' ends.
using ShareStarts = std::vector<std::vector<std::size_t>>;

ShareStarts shareStarts(const std::vector<const SortedRun*>& runs, std::size_t threads, const ItemOrder& order) {
    const std::vector<Sample> samples = samplesOf(runs, order);
    ShareStarts starts(threads + 1, std::vector<std::size_t>(runs.size()));
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::vector<SortItem>& items = runs[r]->items;
        const char* const keys = runs[r]->keys.data();
        const auto before = [&order, keys](const SortItem& item, const Sample& bound) {
            return order(item, keys, *bound.item, bound.keys);
        };
        for (std::size_t t = 1; t < threads; ++t) {
            const Sample& splitter = samples[samples.size() * t / threads];
            starts[t][r] = static_cast<std::size_t>(std::lower_bound(items.begin(), items.end(), splitter, before) -
                                                    items.begin());
        }
        starts[threads][r] = items.size();
    }
    return starts;
}

// The part of a run a thread merges.
struct Cursor {
    const SortItem* next;
    const SortItem* end;
    const char* keys;
};

// A tree of losers over cursors: each inner node holds the head of the cursor that lost the match there, the
// root's winner is next. The heads decide most matches without a look at the items.
class LoserTree {
public:
    LoserTree(std::vector<Cursor> cursors, const ItemOrder& order) : m_cursors(std::move(cursors)), m_order(order) {
        while (m_leaves < m_cursors.size()) {
            m_leaves *= 2;
        }
        m_losers.resize(m_leaves);
    }

    // Every item's index, in order, from rows on.
    void drainInto(std::uint32_t* rows) {
        Contender top = play(1);
        while (!top.done) {
            Cursor& cursor = m_cursors[top.cursor];
            *rows++ = cursor.next->index;
            ++cursor.next;
            top = replay(top.cursor);
        }
    }

private:
    struct Contender {
        std::uint64_t head;
        std::uint64_t head2;
        std::size_t cursor;
        bool done;  // its cursor is at its end
    };

    Contender contenderOf(std::size_t c) const {
        if (c >= m_cursors.size() || m_cursors[c].next == m_cursors[c].end) {
            return Contender{~std::uint64_t{0}, ~std::uint64_t{0}, c, true};
        }
        return Contender{m_cursors[c].next->head, m_cursors[c].next->head2, c, false};
    }

    bool first(const Contender& a, const Contender& b) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.head2 != b.head2) {
            return a.head2 < b.head2;
        }
        if (a.done || b.done) {
            return !a.done;
        }
        const Cursor& ca = m_cursors[a.cursor];
        const Cursor& cb = m_cursors[b.cursor];
        return m_order(*ca.next, ca.keys, *cb.next, cb.keys);
    }

    // The winner below the node, whose losers it records.
    Contender play(std::size_t node) {
        if (node >= m_leaves) {
            return contenderOf(node - m_leaves);
        }
        const Contender a = play(2 * node);
        const Contender b = play(2 * node + 1);
        const bool bFirst = first(b, a);
        m_losers[node] = bFirst ? a : b;
        return bFirst ? b : a;
    }

    // The winner once the cursor has moved on: its new head plays its way up against the losers.
    Contender replay(std::size_t cursor) {
        Contender next = contenderOf(cursor);
        for (std::size_t node = (m_leaves + cursor) / 2; node > 0; node /= 2) {
            if (first(m_losers[node], next)) {
                std::swap(m_losers[node], next);
            }
        }
        return next;
    }

    std::vector<Cursor> m_cursors;
    const ItemOrder& m_order;
    std::size_t m_leaves = 2;
    std::vector<Contender> m_losers;
};

// Merges the share of thread t into its place in rows, which comes after the items of every earlier share.
void mergeShare(const std::vector<const SortedRun*>& runs, const ShareStarts& starts, std::size_t t,
                const ItemOrder& order, std::vector<std::uint32_t>& rows) {
    std::vector<Cursor> cursors;
    std::size_t row = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        row += starts[t][r];
        if (starts[t][r] < starts[t + 1][r]) {
            const SortItem* const items = runs[r]->items.data();
            cursors.push_back({items + starts[t][r], items + starts[t + 1][r], runs[r]->keys.data()});
        }
    }
    LoserTree(std::move(cursors), order).drainInto(rows.data() + row);
}

}  // namespace

void SortRun(const ItemOrder& order, SortedRun& run) {
    const char* const keys = run.keys.data();
    sortByHeads(run.items.data(), run.items.size(), 0,
                [&order, keys](const SortItem& a, const SortItem& b) { return order(a, keys, b, keys); });
}

// Each thread makes the rows between two splitters: the items of every run from its first one not before the
// one splitter to the first not before the next. The splitters are chosen from a sample of every run, so that
// the threads get shares of about the same size.
std::vector<std::uint32_t> MergeRuns(const std::vector<const SortedRun*>& runs, const ItemOrder& order,
                                     SortingPool& pool) {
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
    const std::size_t threads = total < kParallelFrom ? 1 : pool.threads();
    const ShareStarts starts = shareStarts(runs, threads, order);
    rows.resize(total);
    pool.parallelFor(threads, [&](std::size_t t) { mergeShare(runs, starts, t, order, rows); });
    return rows;
}

}  // namespace ordano
