// SPDX-License-Identifier: GPL-3.0-or-later
// What tells a file from the one that later takes its name.
#include "FileIdentity.h"

#include <algorithm>
#include <atomic>

#include "SideBySide.h"

namespace ordano {

// Records device, inode, size and modification time of a file, so that a later look at the same
// name can tell whether it still leads to that file. IdentitiesOf collects the records,
// KeepsInodes finds out which comparison the volume supports, and SameIdentity needs that answer
// to choose between inode and size with time.
FileIdentity IdentityOf(const struct stat& status) {
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool SameIdentity(const FileIdentity& then, const FileIdentity& now, bool keepsInodes) {
    if (then.device != now.device) {
        return false;
    }
    // With lasting inodes an edited file is still the same file; without them, a changed size or
    // time makes it another.
    if (keepsInodes) {
        return then.inode == now.inode;
    }
    return then.size == now.size && then.modified.tv_sec == now.modified.tv_sec &&
           then.modified.tv_nsec == now.modified.tv_nsec;
}

int IdentitiesOf(FileLayer& files, int dirfd, const std::vector<std::string>& names,
                 std::vector<FileIdentity>& identities) {
    identities.assign(names.size(), FileIdentity{});
    const std::size_t parts = names.size() < kSideBySideFrom ? 1 : SideBySideThreads();
    std::atomic<int> firstError{0};
    RunSideBySide(parts, [&](std::size_t part) {
        // Neighbouring parts share their bounds, so each slot has one writer and needs no lock: 10
        // names in 3 parts give 0-3, 3-6 and 6-10.
        const std::size_t end = names.size() * (part + 1) / parts;
        for (std::size_t i = names.size() * part / parts; i < end; ++i) {
            struct stat status {};
            if (const int error = files.statAt(dirfd, names[i], status, false); error != 0) {
                // Only the first error stored replaces the 0. With several parts that is first in
                // time, not in name order.
                int none = 0;
                firstError.compare_exchange_strong(none, error);
                continue;
            }
            identities[i] = IdentityOf(status);
        }
    });
    return firstError.load();
}

bool KeepsInodes(FileLayer& files, int dirfd) {
    unsigned long type = 0;
    // A volume whose type cannot be read counts as not keeping inodes.
    return files.volumeType(dirfd, type) == 0 && IsNativeLocalVolume(type);
}

}  // namespace ordano
