// SPDX-License-Identifier: GPL-3.0-or-later
// The volumes a user would browse, from the mount table.
#include "selection/Volumes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "core/FileLayer.h"
#include "selection/NativeNames.h"
#include "selection/NaturalOrder.h"

namespace ordano {

namespace {

// Matched by exact name, and before any other test in browsable(), so a tmpfs mounted under /mnt
// is still left out, and so is a squashfs image even though its source may be a /dev/loop device.
constexpr std::string_view kPseudoTypes[] = {
    "proc",        "sysfs",      "cgroup",          "cgroup2",     "devpts",     "devtmpfs", "mqueue",    "debugfs",
    "tracefs",     "securityfs", "pstore",          "bpf",         "configfs",   "fusectl",  "hugetlbfs", "autofs",
    "binfmt_misc", "efivarfs",   "overlay",         "tmpfs",       "ramfs",      "squashfs", "nsfs",      "rpc_pipefs",
    "nfsd",        "selinuxfs",  "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "rootfs",
};

// These count as volumes whatever their source looks like, which matters for shares and pools that
// have no /dev/ path, such as "host:/dir" on nfs. A type in neither list can still be accepted for
// its source or its mount point.
constexpr std::string_view kVolumeTypes[] = {
    "ext2",      "ext3",           "ext4", "xfs",   "btrfs",       "zfs",         "bcachefs", "f2fs",     "jfs",
    "vfat",      "exfat",          "ntfs", "ntfs3", "fuseblk",     "iso9660",     "udf",      "hfsplus",  "nfs",
    "nfs4",      "cifs",           "smb3", "smbfs", "sshfs",       "fuse.sshfs",  "9p",       "virtiofs", "ceph",
    "glusterfs", "fuse.glusterfs", "afs",  "davfs", "fuse.davfs2", "fuse.rclone",
};

bool isOneOf(std::string_view value, const auto& list) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// True only for a path strictly below directory: "/mnt/usb" is under "/mnt", but "/mnt" itself and
// "/mnt2" are not. With "/" as the directory it would look for a second slash, which is why
// holds() treats the root apart.
bool under(std::string_view path, std::string_view directory) {
    return path.size() > directory.size() && path.starts_with(directory) && path[directory.size()] == '/';
}

bool holds(std::string_view mountPoint, std::string_view path) {
    if (mountPoint == "/") {
        return path.starts_with('/');
    }
    return path == mountPoint || under(path, mountPoint);
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// Mount points escape blanks, tabs, newlines and backslashes as \ooo.
std::string decodeOctal(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs three octal digits after the backslash; anything shorter is copied as it
        // stands. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank.
        if (text[i] == '\\' && i + 3 < text.size() && isOctal(text[i + 1]) && isOctal(text[i + 2]) &&
            isOctal(text[i + 3])) {
            bytes.push_back(
                static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0')));
            // With the loop's own step this passes all four characters, so a decoded backslash
            // never starts another escape: "\134040" becomes the four characters "\040".
            i += 3;
        } else {
            bytes.push_back(text[i]);
        }
    }
    return bytes;
}

// udev escapes the characters of a label that are unsafe in a file name as \xHH.
std::string decodeHex(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Works as decodeOctal() does, with "\x" and two hex digits: "\x20" gives 2 * 16 + 0 = 32.
        // A negative digit value marks a character that is no hex digit, and the backslash is then
        // copied unchanged.
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigitValue(text[i + 2]) >= 0 &&
            HexDigitValue(text[i + 3]) >= 0) {
            bytes.push_back(static_cast<char>(HexDigitValue(text[i + 2]) * 16 + HexDigitValue(text[i + 3])));
            i += 3;
        } else {
            bytes.push_back(text[i]);
        }
    }
    return bytes;
}

// The parts are views into line, so they are valid only as long as the text behind it. A run of
// blanks yields no empty parts.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) {
            result.push_back(line.substr(start, end - start));
        }
        start = end + 1;
    }
    return result;
}

bool isDirectory(FileLayer& files, const std::string& path) {
    struct stat status {};
    // A mount point that cannot be examined stays listed: only a proven file is left out.
    return files.statAt(AT_FDCWD, path, status, true) != 0 || S_ISDIR(status.st_mode);
}

// Refusals come first and win over any sign of a real volume. The root is the part of the file
// system that is mounted; when it is "/", the mount point is accepted without being examined on
// disk.
bool browsable(FileLayer& files, std::string_view root, const std::string& mountPoint, std::string_view type,
               std::string_view source) {
    if (isOneOf(type, kPseudoTypes)) {
        return false;
    }
    // The three directories are compared by themselves as well because under() is false for the
    // directory itself.
    if (mountPoint == "/proc" || mountPoint == "/sys" || mountPoint == "/dev" || under(mountPoint, "/proc") ||
        under(mountPoint, "/sys") || under(mountPoint, "/dev")) {
        return false;
    }
    const bool known = source.starts_with("/dev/") || isOneOf(type, kVolumeTypes) || under(mountPoint, "/media") ||
                       under(mountPoint, "/mnt") || under(mountPoint, "/run/media");
    // Only a bind mount (a root inside the file system) can be a single file.
    return known && (root == "/" || isDirectory(files, mountPoint));
}

// A failure gives an empty string. BrowsableVolumes() never stores a label under an empty key, so
// a source that cannot be resolved simply finds no label.
std::string resolved(FileLayer& files, const std::string& path) {
    std::string result;
    return files.realPath(path, result) == 0 ? result : std::string();
}

}  // namespace

QString Volume::text() const {
    const QString shown = DisplayName(mountPoint);
    return label.isEmpty() ? shown : shown + QStringLiteral(" [") + label + QLatin1Char(']');
}

// Reads the table line by line in mount order and keeps the state that the last line for each
// mount point leaves. The file layer is used only to examine mounts whose root lies inside a file
// system.
std::vector<Volume> ParseVolumes(const QByteArray& mountinfo, FileLayer& files) {
    // Made before any line is read, so that the result holds "/" even for an empty or malformed
    // text; its source then stays empty.
    Volume root{"/", QString(), std::string()};
    std::map<std::string, std::string> others;  // mount point -> source; a later mount hides an earlier one
    const std::string_view text(mountinfo.constData(), static_cast<std::size_t>(mountinfo.size()));
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> parts = fields(text.substr(start, end - start));
        start = end + 1;
        // id parent major:minor root mount-point options [optional fields] - type source super-options
        const auto separator = std::find(parts.begin(), parts.end(), std::string_view("-"));
        // Guarantees the indexes used below: six fields before the dash cover parts[3] and
        // parts[4], and two after it cover the type and the source. In "36 35 8:1 / /mnt/a rw -
        // ext4 /dev/sda1 rw" the dash is at 6 with four parts left from there, so the line passes.
        if (parts.size() < 6 || separator == parts.end() || parts.end() - separator < 3 ||
            separator - parts.begin() < 6) {
            continue;
        }
        // Decoded only after the split, so a blank inside a mount point does not break the line
        // into the wrong fields.
        const std::string mountPoint = decodeOctal(parts[4]);
        const std::string_view type = separator[1];
        const std::string source = decodeOctal(separator[2]);
        // The root skips browsable(), so it is listed even when its type is one of the pseudo
        // types, such as overlay.
        if (mountPoint == "/") {
            root.source = source;
        } else if (!mountPoint.starts_with('/')) {
            continue;
        } else if (browsable(files, parts[3], mountPoint, type, source)) {
            others[mountPoint] = source;
        } else {
            // A mount that is not browsable also covers what was mounted there before: a disk at
            // /mnt/a followed by a tmpfs at /mnt/a leaves no entry.
            others.erase(mountPoint);
        }
    }
    std::vector<Volume> volumes;
    volumes.reserve(others.size() + 1);
    volumes.push_back(std::move(root));
    for (auto& [mountPoint, source] : others) {
        volumes.push_back({mountPoint, QString(), source});
    }
    // Starts after the first element to keep "/" in front. Names that compare equal as shown are
    // ordered by their bytes, which keeps the order definite.
    std::sort(volumes.begin() + 1, volumes.end(), [](const Volume& a, const Volume& b) {
        const int order = NaturalCompare(DisplayName(a.mountPoint), DisplayName(b.mountPoint));
        return order != 0 ? order < 0 : a.mountPoint < b.mountPoint;
    });
    return volumes;
}

std::vector<Volume> BrowsableVolumes(FileLayer& files) {
    std::string table;
    if (files.readFile("/proc/self/mountinfo", table) != 0) {
        // An empty table still goes through the parser, which then returns just "/".
        return ParseVolumes(QByteArray(), files);
    }
    std::vector<Volume> volumes = ParseVolumes(QByteArray::fromStdString(table), files);

    const std::string labels = "/dev/disk/by-label";
    std::vector<DirectoryEntry> entries;
    if (files.listDirectory(labels, entries) != 0) {
        // Labels are an extra: without their directory the volumes are returned unlabelled.
        return volumes;
    }
    std::map<std::string, QString> labelOfDevice;
    for (const DirectoryEntry& entry : entries) {
        // Both the label entries and the mount sources are resolved to real paths, so that two
        // different links to one device meet at the same key.
        const std::string device = resolved(files, labels + "/" + entry.name);
        if (!device.empty()) {
            // emplace keeps the first label when several entries lead to the same device.
            labelOfDevice.emplace(device, DisplayName(decodeHex(entry.name)));
        }
    }
    for (Volume& volume : volumes) {
        if (!volume.source.starts_with("/dev/")) {
            continue;
        }
        if (const auto found = labelOfDevice.find(resolved(files, volume.source)); found != labelOfDevice.end()) {
            volume.label = found->second;
        }
    }
    return volumes;
}

// The longest match wins: with "/" and "/mnt/a", the path "/mnt/a/x" goes to "/mnt/a" (6
// characters against 1), while "/mnt/ab" goes to "/".
std::size_t VolumeHolding(const std::vector<Volume>& volumes, const std::string& path) {
    std::size_t best = 0;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const std::string& mountPoint = volumes[i].mountPoint;
        if (mountPoint.size() > bestLength && holds(mountPoint, path)) {
            best = i;
            bestLength = mountPoint.size();
        }
    }
    return best;
}

std::string CurrentDirectoryOn(const std::vector<Volume>& volumes, std::size_t index, const std::string& processCwd) {
    const Volume& volume = volumes.at(index);
    // VolumeHolding() also answers 0 when no volume holds the path, so holds() has to confirm the
    // match. An index out of range has already thrown in at().
    const bool holding = holds(volume.mountPoint, processCwd) && VolumeHolding(volumes, processCwd) == index;
    return holding ? processCwd : volume.mountPoint;
}

std::string ProcessDirectory(FileLayer& files) {
    std::string path;
    return files.currentDirectory(path) == 0 ? path : std::string("/");
}

}  // namespace ordano
