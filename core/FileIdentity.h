// SPDX-License-Identifier: GPL-3.0-or-later
// What tells a file from the one that later takes its name.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <optional>
#include <string>
#include <vector>

#include "FileLayer.h"

namespace ordano {

// What tells a file from another that later takes its name: its device and inode, and, where the volume's
// inode numbers do not last (FUSE, FAT-type, shares), its size and modification time.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
};

FileIdentity IdentityOf(const struct stat& status);

// Whether now is the file that then described, on a volume that keeps inode numbers or not.
bool SameIdentity(const FileIdentity& then, const FileIdentity& now, bool keepsInodes);

// The identities of the named entries of the open directory, in their order; side by side for many names.
// Returns 0 or the first errno value met.
int IdentitiesOf(FileLayer& files, int dirfd, const std::vector<std::string>& names,
                 std::vector<FileIdentity>& identities);

// Whether the open directory's volume keeps inode numbers for as long as a file lives.
bool KeepsInodes(FileLayer& files, int dirfd);

}  // namespace ordano
