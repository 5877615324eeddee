// SPDX-License-Identifier: GPL-3.0-or-later
// The threads a listing sorts and merges on, kept from its first job until the listing is done.
#include "selection/SortingPool.h"

#include <utility>

#include "core/ParallelFor.h"

namespace ordano {

SortingPool::SortingPool() : m_threads(ParallelThreads() - 1) {}

SortingPool::~SortingPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_workers) {
        thread.join();
    }
}

void SortingPool::post(std::function<void()> job) {
    if (m_threads == 0) {
        std::unique_lock lock(m_mutex);
        m_jobs.push_back(std::move(job));
        runFirst(lock);
        return;
    }
    // All at once, while the first job is still young: started later, they would hold up the end of a listing.
    if (m_workers.empty()) {
        for (std::size_t t = 0; t < m_threads; ++t) {
            m_workers.emplace_back([this] { work(); });
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SortingPool::finish() {
    std::unique_lock lock(m_mutex);
    while (!m_jobs.empty()) {
        runFirst(lock);
    }
    m_done.wait(lock, [this] { return m_busy == 0; });
    if (m_failure) {
        std::rethrow_exception(std::exchange(m_failure, nullptr));
    }
}

void SortingPool::parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    for (std::size_t index = 1; index < count; ++index) {
        post([&work, index] { work(index); });
    }
    std::exception_ptr failure;
    try {
        work(0);
    } catch (...) {
        failure = std::current_exception();
    }
    // The others use what this thread holds: they end before it goes on.
    finish();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void SortingPool::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
        if (m_closing) {
            return;
        }
        runFirst(lock);
    }
}

// Runs the first waiting job without the lock, which it takes again. What the job holds is released on this
// thread, before the job counts as done.
void SortingPool::runFirst(std::unique_lock<std::mutex>& lock) {
    std::function<void()> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    ++m_busy;
    lock.unlock();
    std::exception_ptr failure;
    try {
        job();
    } catch (...) {
        failure = std::current_exception();
    }
    job = nullptr;
    lock.lock();
    if (failure && !m_failure) {
        m_failure = failure;
    }
    if (--m_busy == 0 && m_jobs.empty()) {
        m_done.notify_all();
    }
}

}  // namespace ordano
