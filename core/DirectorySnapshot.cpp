// SPDX-License-Identifier: GPL-3.0-or-later
// A snapshot of a directory: its names from one reading, with the stamp that tells whether it is unchanged since.
#include "core/DirectorySnapshot.h"

#include <memory>
#include <string>

namespace ordano {

namespace {

bool earlier(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

bool same(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

int TakeStamp(FileLayer& files, int dirfd, DirectoryStamp& stamp) {
    // File times are taken from this clock, so a change after this reading is stamped no earlier than it.
    timespec now{};
    const bool clockRead = ::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0;
    struct stat status {};
    if (const int error = files.statFd(dirfd, status); error != 0) {
        return error;
    }
    unsigned long type = 0;
    if (const int error = files.volumeType(dirfd, type); error != 0) {
        return error;
    }
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.modified = status.st_mtim;
    stamp.changed = status.st_ctim;
    stamp.size = status.st_size;
    stamp.links = status.st_nlink;
    stamp.dependable =
        clockRead && IsNativeLocalVolume(type) && earlier(status.st_mtim, now) && earlier(status.st_ctim, now);
    return 0;
}

bool Unchanged(const DirectoryStamp& then, const DirectoryStamp& now) {
    return then.dependable && then.device == now.device && then.inode == now.inode &&
           same(then.modified, now.modified) && same(then.changed, now.changed) && then.size == now.size &&
           then.links == now.links;
}

int ReadSnapshot(FileLayer& files, int dirfd, DirectorySnapshot& listing) {
    listing = DirectorySnapshot{};
    if (const int error = TakeStamp(files, dirfd, listing.stamp); error != 0) {
        return error;
    }
    std::vector<std::string> names;
    if (const int error = files.readNames(dirfd, names); error != 0) {
        return error;
    }
    auto table = std::make_shared<NameTable>();
    for (const std::string& name : names) {
        table->add(name);
    }
    table->setDistinct();
    listing.tables.push_back(std::move(table));
    return 0;
}

}  // namespace ordano
