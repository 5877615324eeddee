// SPDX-License-Identifier: GPL-3.0-or-later
// The pool of threads a listing sorts and merges on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "selection/SortingPool.h"
#include "tests/support/FewerProcessors.h"

namespace {

// Checks that the pool runs each job it is given exactly once, reports a failure to its caller and
// stays usable afterwards. Jobs go in through post() and are awaited by finish(), or are handed
// out by index through parallelFor(), which returns when the shares are done. The jobs report
// through atomic counters that live in the test, so the counters may be read only after one of
// those waits. Each test is repeated for every count processorCounts() returns, with a new pool
// each time.
constexpr std::size_t kJobs = 200;

// Each processor count once alone too, where the pool has no thread of its own.
std::vector<std::size_t> processorCounts() {
    std::vector<std::size_t> counts{1};
    counts.insert(counts.end(), std::begin(kProcessorCounts), std::end(kProcessorCounts));
    return counts;
}

TEST(SortingPoolTest, EveryJobRunsOnceBeforeFinishReturns) {
    for (const std::size_t processors : processorCounts()) {
        // Declared before the pool, so the limit is in place when the pool is constructed and
        // still holds while it is destroyed.
        const FewerProcessors fewer(processors);
        ordano::SortingPool pool;
        std::vector<std::atomic<int>> runs(kJobs);
        for (std::size_t job = 0; job < kJobs; ++job) {
            pool.post([&runs, job] { runs[job].fetch_add(1); });
        }
        pool.finish();
        for (std::size_t job = 0; job < kJobs; ++job) {
            EXPECT_EQ(runs[job].load(), 1) << "job " << job << " on " << processors << " processors";
        }
    }
}

TEST(SortingPoolTest, ParallelForRunsEachIndexOnceTheFirstOnTheCaller) {
    for (const std::size_t processors : processorCounts()) {
        const FewerProcessors fewer(processors);
        ordano::SortingPool pool;
        // Twice: the threads of the first round serve the second.
        for (int round = 0; round < 2; ++round) {
            std::vector<std::atomic<int>> runs(pool.threads());
            std::thread::id first;
            pool.parallelFor(pool.threads(), [&](std::size_t index) {
                runs[index].fetch_add(1);
                // Only index 0 writes this plain variable, and it is read after parallelFor() has
                // returned, so it needs no atomic.
                if (index == 0) {
                    first = std::this_thread::get_id();
                }
            });
            for (std::size_t index = 0; index < runs.size(); ++index) {
                EXPECT_EQ(runs[index].load(), 1) << "index " << index << " on " << processors << " processors";
            }
            EXPECT_EQ(first, std::this_thread::get_id());
        }
    }
}

TEST(SortingPoolTest, AJobsExceptionReachesTheCallerOnceTheOthersHaveRun) {
    for (const std::size_t processors : processorCounts()) {
        const FewerProcessors fewer(processors);
        ordano::SortingPool pool;
        std::atomic<std::size_t> done = 0;
        for (std::size_t job = 0; job < kJobs; ++job) {
            pool.post([&done, job] {
                if (job == kJobs / 2) {
                    throw std::runtime_error("job failed");
                }
                done.fetch_add(1);
            });
        }
        EXPECT_THROW(pool.finish(), std::runtime_error) << processors << " processors";
        // Job 100 throws before it counts, so 199 of the 200 jobs are counted; the job posted next
        // brings the number back to 200.
        EXPECT_EQ(done.load(), kJobs - 1);
        // Told once; the pool goes on serving.
        pool.post([&done] { done.fetch_add(1); });
        EXPECT_NO_THROW(pool.finish());
        EXPECT_EQ(done.load(), kJobs);
    }
}

// Its own share failing, the caller still waits for the others, which use what it holds.
TEST(SortingPoolTest, ParallelForWaitsForTheOthersWhenTheCallersShareFails) {
    for (const std::size_t processors : processorCounts()) {
        const FewerProcessors fewer(processors);
        ordano::SortingPool pool;
        std::vector<std::atomic<int>> runs(pool.threads());
        EXPECT_THROW(pool.parallelFor(pool.threads(),
                                      [&runs](std::size_t index) {
                                          if (index == 0) {
                                              throw std::runtime_error("first failed");
                                          }
                                          // The delay keeps the other shares busy when index 0
                                          // throws. If parallelFor() passed the exception on at
                                          // once, the counters below would still be 0, and the
                                          // shares would go on using a vector about to be
                                          // destroyed.
                                          std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                          runs[index].fetch_add(1);
                                      }),
                     std::runtime_error);
        // Starts at 1 because index 0 throws without counting.
        for (std::size_t index = 1; index < runs.size(); ++index) {
            EXPECT_EQ(runs[index].load(), 1) << "index " << index << " on " << processors << " processors";
        }
    }
}

}  // namespace
