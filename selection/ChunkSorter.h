// SPDX-License-Identifier: GPL-3.0-or-later
// A pool of threads that key and sort chunks of a table's names while the directory is still being read.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "SortKeys.h"

namespace ordano {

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

// Sorts chunks on threads of its own, while the thread that hands them over goes on reading.
class ChunkSorter {
public:
    ChunkSorter();
    ~ChunkSorter();
    ChunkSorter(const ChunkSorter&) = delete;
    ChunkSorter& operator=(const ChunkSorter&) = delete;

    // Its own and the caller's.
    std::size_t threads() const { return m_threads + 1; }

    // Keys and sorts the chunk's names into the run, which must stay in place until finish returns.
    void sort(Chunk chunk, SortedRun& run);

    // Sorts what is still waiting on this thread too, and returns once every chunk is sorted; rethrows the first
    // exception a sort threw.
    void finish();

private:
    struct Job {
        Chunk chunk;
        SortedRun* run;
    };

    void run(Job& job);
    void work();
    void runFirst(std::unique_lock<std::mutex>& lock);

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

}  // namespace ordano
