// SPDX-License-Identifier: GPL-3.0-or-later
// What tells a file from the one that later takes its name.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <string>
#include <vector>

#include "core/FileLayer.h"

namespace ordano {

// What tells a file from another that later takes its name. The same file is, on every volume, the same
// device and the same inode number, and where the volume reports both times, the same birth time; further:
//  - where inode numbers last (IsNativeLocalVolume: ext4, tmpfs, XFS, Btrfs, F2FS), the kernel gives a freed
//    number to the next file made, so the number alone is not the file. The birth time (statx) tells them
//    apart; a file may be edited and stays the same. Where the volume reports no birth time, its size and
//    modification time must be unchanged as well.
//  - where they do not (FUSE, FAT-type volumes, shares), the number is what the driver or daemon gives out:
//    exFAT through FUSE numbers each name anew as the kernel looks it up, so a file made later, in the same
//    second and of the same size, has another number; a daemon that passes a disk's own numbers on (bindfs)
//    reuses them as that disk does. There the size and the modification time must be unchanged too, to the
//    nanosecond the volume keeps, and the birth time where the volume reports one. A stranger that reuses a
//    passed-on number and is given the same size and modification time is not told apart where the volume
//    reports no birth time. A file whose number the daemon dropped (when the kernel forgot it, or the volume
//    was mounted again) counts as a stranger: undo then refuses rather than move a file it cannot vouch for.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec born{};  // {0, 0} where the volume reports no birth time
};

FileIdentity IdentityOf(const struct statx& status);

// Whether now is the file that then described, on a volume whose inode numbers last or not.
bool SameIdentity(const FileIdentity& then, const FileIdentity& now, bool keepsInodes);

// The identities of the named entries of the open directory, in their order; side by side for many names.
// An entry that cannot be looked up keeps an empty identity. Returns 0 or the first errno value met, with
// the index of its name in failedAt when given.
[[nodiscard]] int IdentitiesOf(FileLayer& files, int dirfd, const std::vector<std::string>& names,
                               std::vector<FileIdentity>& identities, std::size_t* failedAt = nullptr);

// Whether the open directory's volume keeps inode numbers for as long as a file lives.
bool KeepsInodes(FileLayer& files, int dirfd);

}  // namespace ordano
