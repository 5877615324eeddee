// SPDX-License-Identifier: GPL-3.0-or-later
// Work spread over the processors, for the largest batches and listings.
#pragma once

#include <sched.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace ordano {

// Work on this many items or more is worth spreading over threads.
inline constexpr std::size_t kParallelFrom = std::size_t{1} << 16;

// How many threads work worth spreading goes over: one per processor this thread may run on, at most eight.
// A container or taskset may allow fewer processors than the machine has.
inline std::size_t ParallelThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const std::size_t processors = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0
                                       ? static_cast<std::size_t>(CPU_COUNT(&allowed))
                                       : std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(processors, 1, 8);
}

// Runs work(0) ... work(count - 1) at once, work(0) on this thread; rethrows the first exception.
template <class Work>
void ParallelFor(std::size_t count, Work work) {
    std::vector<std::exception_ptr> failures(count);
    const auto guarded = [&](std::size_t index) {
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(count - 1);
    for (std::size_t index = 1; index < count; ++index) {
        threads.emplace_back(guarded, index);
    }
    guarded(0);
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace ordano
