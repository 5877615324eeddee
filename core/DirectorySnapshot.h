// SPDX-License-Identifier: GPL-3.0-or-later
// A snapshot of a directory: its names from one reading, with the stamp that tells whether it is unchanged since.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <vector>

#include "core/FileLayer.h"
#include "core/NameTable.h"

namespace ordano {

// How an open directory looked at one moment. Any change to its entries afterwards changes its times, so a
// listing read just after the stamp still describes the directory while a later stamp is the same; but only
// where the kernel keeps the times of a local volume itself, and the directory last changed before the clock
// tick the stamp was taken in (a change later in that tick could leave the times as they were).
struct DirectoryStamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
    off_t size = 0;
    nlink_t links = 0;
    bool dependable = false;
};

// Returns 0 or an errno value.
[[nodiscard]] int TakeStamp(FileLayer& files, int dirfd, DirectoryStamp& stamp);

// Whether the directory stamped now is the one stamped then, unchanged, by a stamp that can tell.
bool Unchanged(const DirectoryStamp& then, const DirectoryStamp& now);

// A snapshot of a directory: every name but "." and "..", from one reading made just after the stamp; in one
// table or spread over several.
struct DirectorySnapshot {
    DirectoryStamp stamp;
    std::vector<SharedNames> tables;

    std::size_t size() const {
        std::size_t names = 0;
        for (const SharedNames& table : tables) {
            names += table->size();
        }
        return names;
    }
};

// A snapshot of the open directory: stamped, and every name read into one table. Returns 0 or an errno value.
[[nodiscard]] int ReadSnapshot(FileLayer& files, int dirfd, DirectorySnapshot& listing);

}  // namespace ordano
