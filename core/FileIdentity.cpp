// SPDX-License-Identifier: GPL-3.0-or-later
// What tells a file from the one that later takes its name.
#include "core/FileIdentity.h"

#include <sys/sysmacros.h>

#include <mutex>

#include "core/ParallelFor.h"

namespace ordano {

namespace {

// Reduces statx results to the few values that tell files apart, and compares such records later.
// IdentitiesOf collects them for a list of names, on several threads when the list is long, each
// result landing at the index of its name. KeepsInodes gives the flag SameIdentity needs to decide
// how much weight an inode number carries.
timespec timeOf(const statx_timestamp& t) {
    return timespec{static_cast<time_t>(t.tv_sec), static_cast<long>(t.tv_nsec)};
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool known(const timespec& t) {
    return t.tv_sec != 0 || t.tv_nsec != 0;
}

}  // namespace

FileIdentity IdentityOf(const struct statx& status) {
    FileIdentity identity;
    identity.device = makedev(status.stx_dev_major, status.stx_dev_minor);
    identity.inode = status.stx_ino;
    identity.size = static_cast<off_t>(status.stx_size);
    identity.modified = timeOf(status.stx_mtime);
    // The kernel sets this bit only when it filled in the birth time; otherwise born stays {0, 0},
    // which known() reads as absent.
    if ((status.stx_mask & STATX_BTIME) != 0) {
        identity.born = timeOf(status.stx_btime);
    }
    return identity;
}

bool SameIdentity(const FileIdentity& then, const FileIdentity& now, bool keepsInodes) {
    if (then.device != now.device || then.inode != now.inode) {
        return false;
    }
    const bool bothBorn = known(then.born) && known(now.born);
    if (bothBorn && !sameTime(then.born, now.born)) {
        return false;
    }
    // Size and modification time are left out here, so a file edited in between still matches.
    if (keepsInodes && bothBorn) {
        return true;
    }
    return then.size == now.size && sameTime(then.modified, now.modified);
}

int IdentitiesOf(FileLayer& files, int dirfd, const std::vector<std::string>& names,
                 std::vector<FileIdentity>& identities, std::size_t* failedAt) {
    identities.assign(names.size(), FileIdentity{});
    const std::size_t parts = names.size() < kParallelFrom ? 1 : ParallelThreads();
    std::mutex firstLock;
    std::size_t first = names.size();
    int firstError = 0;
    ParallelFor(parts, [&](std::size_t part) {
        // Neighbouring parts use the same formula for their common border, so no name is skipped
        // or done twice: 10 names in 4 parts give 0-2, 2-5, 5-7 and 7-10, ends excluded.
        const std::size_t end = names.size() * (part + 1) / parts;
        for (std::size_t i = names.size() * part / parts; i < end; ++i) {
            struct statx status {};
            if (const int error = files.statxAt(dirfd, names[i], status, FileLayer::Attributes::AsStat); error != 0) {
                const std::lock_guard<std::mutex> lock(firstLock);
                // Threads may fail in any order; keeping the lowest index makes the reported error
                // the one a sequential run would meet first.
                if (i < first) {
                    first = i;
                    firstError = error;
                }
                continue;
            }
            identities[i] = IdentityOf(status);
        }
    });
    if (failedAt != nullptr) {
        *failedAt = first;
    }
    return firstError;
}

bool KeepsInodes(FileLayer& files, int dirfd) {
    unsigned long type = 0;
    // A volume whose type cannot be read counts as not keeping inodes, which selects the stricter
    // comparison.
    return files.volumeType(dirfd, type) == 0 && IsNativeLocalVolume(type);
}

}  // namespace ordano
