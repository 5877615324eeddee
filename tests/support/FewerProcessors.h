// SPDX-License-Identifier: GPL-3.0-or-later
// Fewer processors for a test, so that the work spread over them can be checked at each count.
#pragma once

#include <sched.h>

#include <cstddef>
#include <stdexcept>

// While it lives, the calling thread and the threads it starts may run on the first `count` of the processors
// they were allowed (on all of them where there are no more), as under taskset or in a container.
class FewerProcessors {
public:
    explicit FewerProcessors(std::size_t count) {
        if (::sched_getaffinity(0, sizeof m_allowed, &m_allowed) != 0) {
            throw std::runtime_error("sched_getaffinity failed");
        }
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        std::size_t taken = 0;
        for (std::size_t cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
            if (CPU_ISSET(cpu, &m_allowed)) {
                CPU_SET(cpu, &fewer);
                ++taken;
            }
        }
        if (::sched_setaffinity(0, sizeof fewer, &fewer) != 0) {
            throw std::runtime_error("sched_setaffinity failed");
        }
    }
    ~FewerProcessors() { ::sched_setaffinity(0, sizeof m_allowed, &m_allowed); }
    FewerProcessors(const FewerProcessors&) = delete;
    FewerProcessors& operator=(const FewerProcessors&) = delete;

private:
    cpu_set_t m_allowed;
};

// Work spread over threads is tried on three and six processors, which split it unevenly, and on all there are.
inline constexpr std::size_t kProcessorCounts[] = {3, 6, CPU_SETSIZE};
