// SPDX-License-Identifier: GPL-3.0-or-later
// The threads a listing sorts and merges on, kept from its first job until the listing is done.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ordano {

// Runs jobs on threads of its own while the thread that posts them goes on. The threads start with the first job
// and serve every later one, the merge's too: a fresh thread for each step would set up its memory arena anew.
class SortingPool {
public:
    SortingPool();
    ~SortingPool();  // waits for the jobs that run; drops those still waiting
    SortingPool(const SortingPool&) = delete;
    SortingPool& operator=(const SortingPool&) = delete;

    // Its own and the caller's: one per processor this thread may run on, at most eight.
    std::size_t threads() const { return m_threads + 1; }

    void post(std::function<void()> job);

    // Runs what is still waiting on this thread too, and returns once every job has run; rethrows the first
    // exception a job threw.
    void finish();

    // Runs work(0) ... work(count - 1) at once, work(0) on this thread, and returns once all have run; rethrows
    // the first exception.
    void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

private:
    void work();
    void runFirst(std::unique_lock<std::mutex>& lock);

    std::size_t m_threads;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_jobs;
    std::size_t m_busy = 0;
    bool m_closing = false;
    std::exception_ptr m_failure;
};

}  // namespace ordano
