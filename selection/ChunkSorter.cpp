// SPDX-License-Identifier: GPL-3.0-or-later
// A pool of threads that key and sort chunks of a table's names while the directory is still being read.
#include "ChunkSorter.h"

#include <utility>

#include "SideBySide.h"
#include "SortAndMerge.h"

namespace ordano {

namespace {

// Sorts chunks of names on worker threads that share one queue with the calling thread. A job
// leaves the queue under m_mutex, runs without it and is counted in m_busy meanwhile, so an empty
// queue with a zero count means that all is sorted. The caller hands its chunks to sort, then
// calls finish, which works through the queue itself before it waits for the workers.
void sortChunk(const Chunk& chunk, SortedRun& run) {
    for (std::size_t i = 0; i < chunk.ends.size(); ++i) {
        const std::string_view name = chunk[i];
        const bool ascii = IsAscii(name);
        run.plain = run.plain && ascii && !name.starts_with('.');
        AddKey(name, ascii, chunk.first + static_cast<std::uint32_t>(i), run);
    }
    // The run holds indices of the table, not of the chunk: with chunk.first 1000, index 1003 is
    // chunk[3].
    const auto nameOf = [&chunk](std::uint32_t index) { return chunk[index - chunk.first]; };
    SortRun(ItemOrder(nameOf), run);
}

}  // namespace

ChunkSorter::ChunkSorter() : m_threads(SideBySideThreads() - 1) {}

ChunkSorter::~ChunkSorter() {
    {
        const std::lock_guard lock(m_mutex);
        // Jobs still waiting are dropped, as work checks this flag first; those already running
        // are finished before join returns.
        m_closing = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_workers) {
        thread.join();
    }
}

void ChunkSorter::sort(Chunk chunk, SortedRun& run) {
    if (m_threads == 0) {
        sortChunk(chunk, run);
        return;
    }
    // Read without the lock, so sort must be called from one thread at a time.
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

void ChunkSorter::finish() {
    std::unique_lock lock(m_mutex);
    while (!m_jobs.empty()) {
        runFirst(lock);
    }
    m_done.wait(lock, [this] { return m_busy == 0; });
    if (m_failure) {
        // Emptied as it is thrown, so that the next finish does not throw it again.
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    }
}

void ChunkSorter::run(Job& job) {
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

void ChunkSorter::work() {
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
void ChunkSorter::runFirst(std::unique_lock<std::mutex>& lock) {
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Counted before the lock is let go, or finish could find nothing waiting and nothing busy
    // while this job runs.
    ++m_busy;
    lock.unlock();
    run(job);
    lock.lock();
    if (--m_busy == 0 && m_jobs.empty()) {
        m_done.notify_all();
    }
}

}  // namespace ordano
