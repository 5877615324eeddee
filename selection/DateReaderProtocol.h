// SPDX-License-Identifier: GPL-3.0-or-later
// What the program and its date reader processes say to each other over a socket pair of packets.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ordano::date_reader {

// The reader's end of the socket; its standard streams lead to /dev/null.
inline constexpr int kSocketFd = 3;

// A request is one packet carrying the descriptor of an open regular file (SCM_RIGHTS) and its number; the
// reader answers each, in turn, with a Reply of the same number. Before the first it sends a Reply of
// kReady. End of file on the socket ends the reader.
enum Status : std::int64_t { kNoDate = 0, kDated = 1, kReady = 2 };

struct Request {
    std::uint64_t number;
};

struct Reply {
    std::uint64_t number;
    std::int64_t status;
    std::int64_t value;  // nanoseconds since the epoch, when kDated
};

// What one file may cost the reader: past this much processor time the kernel ends it, and past this much
// memory of its own its allocations fail. The program kills it sooner, by the clock (FileKeys.cpp).
inline constexpr long kCpuSecondsPerFile = 3;
inline constexpr std::size_t kMemoryBytes = std::size_t{64} << 20;

}  // namespace ordano::date_reader
