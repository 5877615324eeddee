// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of volume the program tells apart, by the type number statfs gives (f_type).
#pragma once

#include <linux/magic.h>
#include <sys/statfs.h>

namespace ordano {

inline constexpr unsigned long kExtVolume = EXT4_SUPER_MAGIC;  // ext2, ext3 and ext4 alike
inline constexpr unsigned long kTmpfsVolume = TMPFS_MAGIC;
inline constexpr unsigned long kXfsVolume = XFS_SUPER_MAGIC;
inline constexpr unsigned long kBtrfsVolume = BTRFS_SUPER_MAGIC;
inline constexpr unsigned long kF2fsVolume = F2FS_SUPER_MAGIC;
inline constexpr unsigned long kFatVolume = MSDOS_SUPER_MAGIC;  // vfat and msdos alike
inline constexpr unsigned long kExfatVolume = EXFAT_SUPER_MAGIC;
// The NTFS drivers' numbers are not in <linux/magic.h>: "NTFS" for the old driver, "ntfs" for ntfs3.
inline constexpr unsigned long kNtfsVolume = 0x5346544e;
inline constexpr unsigned long kNtfs3Volume = 0x7366746e;
inline constexpr unsigned long kFuseVolume = FUSE_SUPER_MAGIC;  // fuse and fuseblk alike, whatever serves them
inline constexpr unsigned long kCifsVolume = CIFS_SUPER_MAGIC;
inline constexpr unsigned long kSmb2Volume = SMB2_SUPER_MAGIC;
inline constexpr unsigned long kSmbVolume = SMB_SUPER_MAGIC;

// The type of a volume statfs describes, as the constants above give it.
inline unsigned long VolumeTypeOf(const struct statfs& volume) {
    return static_cast<unsigned long>(volume.f_type);
}

}  // namespace ordano
