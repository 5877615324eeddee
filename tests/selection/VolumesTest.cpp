// SPDX-License-Identifier: GPL-3.0-or-later
// The volumes read from the mount table.
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "selection/Volumes.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/TempDir.h"

using Names = std::vector<std::string>;
using namespace Qt::StringLiterals;

namespace {

// Keeps the order and any repeats, so comparing the result with a list checks sorting and
// duplicates as well as membership. Labels and devices are dropped and go unchecked here.
Names mountPointsOf(const std::vector<ordano::Volume>& volumes) {
    Names names;
    for (const auto& volume : volumes) {
        names.push_back(volume.mountPoint);
    }
    return names;
}

// Parses table text given by the test, but with the real file layer, so what exists on disk at a
// listed path can count; the single-file bind mount test relies on this.
Names parsed(const std::string& lines) {
    ordano::FileLayer files;
    return mountPointsOf(ordano::ParseVolumes(QByteArray::fromStdString(lines), files));
}

// One table and the mount points it must yield, in that order; rule is printed when the row fails.
struct Row {
    const char* rule;
    std::string mountinfo;
    Names expected;
};

TEST(VolumesTest, ParsesTheMountTableIntoBrowsableVolumes) {
    // The fifth field is the mount point; the type and source come after the lone "-", and
    // optional fields may stand before it.
    const std::string root = "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n";
    // Order is part of each expectation: /data9 comes before /data10, though a plain byte
    // comparison would put "1" before "9", and caf comes before My Disk although a capital M is
    // the smaller byte. The doubled backslashes put a literal \040 into the table, which must come
    // back as a blank; \351 must become the single byte 0xe9, which is not valid UTF-8 there, so
    // mount points are compared as bytes. In the malformed row, the /home line lacks the "-"
    // separator and must not produce a volume.
    const Row rows[] = {
        {"an empty table still has the root", "", {"/"}},
        {"the root alone", root, {"/"}},
        {"pseudo file systems are left out",
         root + "22 28 0:21 / /proc rw - proc proc rw\n"
                "23 28 0:22 / /sys rw - sysfs sysfs rw\n"
                "24 28 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
                "27 24 0:25 / /dev/pts rw - devpts devpts rw\n"
                "33 32 0:30 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n"
                "42 32 0:39 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n"
                "43 28 0:40 / /proc/sys/fs/binfmt_misc rw - autofs systemd-1 rw\n"
                "44 28 0:41 / /sys/kernel/debug rw - debugfs debugfs rw\n"
                "45 28 0:42 / /dev/mqueue rw - mqueue mqueue rw\n"
                "46 28 0:43 / /dev/hugepages rw - hugetlbfs hugetlbfs rw\n"
                "47 28 0:44 / /sys/firmware/efi/efivars rw - efivarfs efivarfs rw\n"
                "48 28 0:45 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n",
         {"/"}},
        {"memory file systems are left out, even under /mnt",
         root + "26 24 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
                "29 28 0:26 / /run rw - tmpfs tmpfs rw\n"
                "30 28 0:27 / /mnt/scratch rw - tmpfs tmpfs rw\n"
                "31 28 0:28 / /mnt/ram rw - ramfs ramfs rw\n",
         {"/"}},
        {"snaps are left out", root + "60 28 7:1 / /snap/core/100 ro - squashfs /dev/loop1 ro\n", {"/"}},
        {"disks, removable media and shares in natural order",
         root + "50 28 8:1 / /home rw - ext4 /dev/sda1 rw\n"
                "51 28 259:2 / /data10 rw - xfs /dev/nvme0n1p2 rw\n"
                "52 28 259:3 / /data9 rw - btrfs /dev/nvme0n1p3 rw\n"
                "53 28 179:1 / /media/ann/CARD rw - vfat /dev/mmcblk0p1 rw\n"
                "54 28 0:50 / /net/nfs rw - nfs4 server:/export rw\n"
                "55 28 0:51 / /net/smb rw - cifs //server/share rw\n"
                "56 28 0:52 / /net/ssh rw - fuse.sshfs ann@host: rw\n"
                "57 28 0:53 / /run/media/ann/stick rw - exfat stick rw\n"
                "58 28 0:54 / /shared rw - 9p hostshare rw\n",
         {"/", "/data9", "/data10", "/home", "/media/ann/CARD", "/net/nfs", "/net/smb", "/net/ssh",
          "/run/media/ann/stick", "/shared"}},
        {"an overlay or tmpfs root stays",
         "70 1 0:60 / / rw - overlay overlay rw,lowerdir=/a\n"
         "71 70 0:61 / /var/lib/overlay rw - overlay overlay rw\n",
         {"/"}},
        {"optional fields before the separator",
         root + "50 28 8:1 / /home rw shared:1 master:2 - ext4 /dev/sda1 rw\n",
         {"/", "/home"}},
        {"octal escapes are decoded to bytes",
         root + "53 28 8:17 / /media/My\\040Disk rw - ext4 /dev/sdb1 rw\n"
                "54 28 8:18 / /media/tab\\011and\\134back rw - ext4 /dev/sdb2 rw\n"
                "55 28 8:19 / /media/caf\\351 rw - ext4 /dev/sdb3 rw\n",
         {"/", "/media/caf\xe9", "/media/My Disk", "/media/tab\tand\\back"}},
        {"a mount point mounted twice is listed once",
         root +
             "50 28 8:1 / /home rw - ext4 /dev/sda1 rw\n"
             "51 28 8:1 / /home rw - ext4 /dev/sda1 rw\n" +
             root,
         {"/", "/home"}},
        {"a later memory mount hides a disk",
         root + "50 28 8:1 / /mnt/disk rw - ext4 /dev/sda1 rw\n51 28 0:9 / /mnt/disk rw - tmpfs tmpfs rw\n",
         {"/"}},
        {"unknown sources outside the media folders are left out",
         root + "80 28 0:70 / /run/user/1000/doc rw - fuse.portal portal rw\n",
         {"/"}},
        {"malformed lines are skipped", root + "garbage\n50 28 8:1 / /home rw ext4 /dev/sda1 rw\n\n", {"/"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(parsed(row.mountinfo), row.expected) << row.rule;
    }
}

// Both bind mounts have the same type, device and source, and both show a path below the root of
// their file system. What tells them apart is that one target is a file and the other a directory,
// so both must exist before the table is parsed.
TEST(VolumesTest, LeavesOutBindMountsOfSingleFiles) {
    TempDir dir;
    dir.touch("hosts");
    dir.mkdir("project");
    // The temporary paths go in unescaped, so they must hold no blank or backslash, which a mount
    // table writes as octal.
    const std::string table =
        "28 1 254:0 / / rw - ext4 /dev/vda rw\n"
        "90 28 254:0 /containers/1/hosts " +
        dir.file("hosts") +
        " rw - ext4 /dev/vda rw\n"
        "91 28 254:0 /srv/project " +
        dir.file("project") + " rw - ext4 /dev/vda rw\n";
    // The outer parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(parsed(table), (Names{"/", dir.file("project")}));
}

// Without a label, the brackets and the blank before them go too. The device never shows in the
// text.
TEST(VolumesTest, ShowsTheLabelInBrackets) {
    EXPECT_EQ((ordano::Volume{"/media/x", u"BACKUP"_s, "/dev/sdb1"}.text()), u"/media/x [BACKUP]"_s);
    EXPECT_EQ((ordano::Volume{"/", {}, "/dev/vda"}.text()), u"/"_s);
}

// Reads the mount table of the machine running the test, so it checks just what holds whatever is
// mounted there.
TEST(VolumesTest, BrowsableVolumesStartAtTheRoot) {
    ordano::FileLayer files;
    const std::vector<ordano::Volume> volumes = ordano::BrowsableVolumes(files);
    // Stops the test here on an empty list, since front() on one is undefined.
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.front().mountPoint, "/");
}

// Each failure is set for the first call alone, so a later call of the same kind reaches the real
// system.
TEST(VolumesTest, WhatCannotBeReadFallsBackToTheRoot) {
    FailingFileLayer files;
    files.fail(FailingFileLayer::Call::ReadFile, EIO);
    files.fail(FailingFileLayer::Call::CurrentDirectory, ENOENT);
    EXPECT_EQ(mountPointsOf(ordano::BrowsableVolumes(files)), (Names{"/"}));
    // A failed call is counted too, so 1 means the read was neither repeated nor tried on another
    // file.
    EXPECT_EQ(files.calls(FailingFileLayer::Call::ReadFile), 1);
    EXPECT_EQ(ordano::ProcessDirectory(files), "/");
    // Holds only when the tests are started from a directory other than "/".
    EXPECT_NE(ordano::ProcessDirectory(files), "/") << "the second call is real";
}

// The result is an index into volumes. The deepest mount point that matches whole components wins:
// /mnt/ab belongs to /mnt (3), not to /mnt/a (1). A path that matches none, such as "relative",
// gives 0.
TEST(VolumesTest, FindsTheVolumeHoldingAPathByWholeComponents) {
    // The list is not sorted by depth: /mnt comes last, so for /mnt/a/b/c the first match would
    // give 0 and the last would give 3, where 2 is expected.
    const std::vector<ordano::Volume> volumes{
        {"/", {}, {}}, {"/mnt/a", {}, {}}, {"/mnt/a/b", {}, {}}, {"/mnt", {}, {}}};
    const struct {
        const char* path;
        std::size_t expected;
    } cases[] = {
        {"/", 0},        {"/etc", 0},       {"/mnt", 3},      {"/mnt/ab", 3},  {"/mnt/a", 1},
        {"/mnt/a/c", 1}, {"/mnt/a/b/c", 2}, {"/mnt/a/bc", 1}, {"relative", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ordano::VolumeHolding(volumes, c.path), c.expected) << c.path;
    }
}

// The directory is returned only for the volume that holds it; for another index the result is
// that volume's mount point. The path /home/ann/photos also lies below "/", yet index 0 gives "/"
// because /home is the deeper match.
TEST(VolumesTest, TheCurrentDirectoryCountsOnlyOnTheVolumeHoldingIt) {
    const std::vector<ordano::Volume> volumes{{"/", {}, {}}, {"/home", {}, {}}, {"/media/usb", {}, {}}};
    EXPECT_EQ(ordano::CurrentDirectoryOn(volumes, 1, "/home/ann/photos"), "/home/ann/photos");
    EXPECT_EQ(ordano::CurrentDirectoryOn(volumes, 0, "/home/ann/photos"), "/");
    EXPECT_EQ(ordano::CurrentDirectoryOn(volumes, 2, "/home/ann/photos"), "/media/usb");
    EXPECT_EQ(ordano::CurrentDirectoryOn(volumes, 0, "/etc"), "/etc");
    // The root holds /homework, as /home matches only part of its first component, so index 1
    // falls back to its mount point.
    EXPECT_EQ(ordano::CurrentDirectoryOn(volumes, 1, "/homework"), "/home");
}

}  // namespace
