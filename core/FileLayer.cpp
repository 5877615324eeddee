// SPDX-License-Identifier: GPL-3.0-or-later
// Every call the program makes to the file system, one system call each, and the directories it opens.
#include "core/FileLayer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "core/UniqueFd.h"
#include "core/VolumeTypes.h"

namespace ordano {

namespace {

// Wraps the Linux file calls so that failures come back as errno values and results through
// reference arguments. Larger operations such as listDirectory, exists and syncDirectory go
// through the virtual wrappers, so an override takes effect in them too. openDirectory also ties
// the descriptor to the rename rung remembered for its directory, in two maps under one lock, and
// closeDirectory undoes that tie before the descriptor is closed. The volume's type number, with
// /proc/self/mountinfo for FUSE, decides how names are measured and on which rung a directory
// starts.
bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// Volumes whose names are limited in UTF-16 units: FAT, exFAT, NTFS, SMB shares, and FUSE, which carries
// most of them.
bool countsUtf16(unsigned long type) {
    switch (type) {
        case kFatVolume:
        case kExfatVolume:
        case kNtfsVolume:
        case kNtfs3Volume:
        case kFuseVolume:
        case kCifsVolume:
        case kSmb2Volume:
        case kSmbVolume:
            return true;
        default:
            return false;
    }
}

// The file-system type /proc/self/mountinfo gives the mount of a device ("fuse.sshfs", "ext4"); empty when it
// tells nothing.
std::string MountedTypeOf(dev_t device) {
    std::ifstream mounts("/proc/self/mountinfo");
    // The third field of a mountinfo line is the device as major:minor, for example "0:52", so the
    // number is built in the same form.
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::string line;
    // A machine has some hundreds of mounts at most; the bound keeps a strange one from holding the program.
    for (int read = 0; read < 100000 && std::getline(mounts, line); ++read) {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        fields >> id >> parent >> numbers;
        if (numbers != wanted) {
            continue;
        }
        // A varying number of optional fields stands before the separator, so it is searched for
        // rather than counted to. The type is the first word after it: "- fuse.sshfs host:/ rw"
        // gives "fuse.sshfs".
        const std::size_t dash = line.find(" - ");
        if (dash == std::string::npos) {
            return {};
        }
        std::istringstream rest(line.substr(dash + 3));
        std::string type;
        rest >> type;
        return type;
    }
    return {};
}

// SMB through GVfs's FUSE bridge takes RENAME_NOREPLACE, but answers it by looking at the name and then renaming:
// another client's file made in between is replaced. Its O_EXCL creation is the server's own, atomic.
// Whether the open file lies on a FUSE volume that /proc/self/mountinfo names mounted (fuse.<server>).
bool fuseMountedAs(int fd, dev_t device, std::string_view mounted) {
    struct statfs volume {};
    // The order matters for cost: mountinfo is read only once fstatfs has shown a FUSE volume. A
    // failed fstatfs gives false.
    return ::fstatfs(fd, &volume) == 0 && VolumeTypeOf(volume) == kFuseVolume && MountedTypeOf(device) == mounted;
}

// True makes openDirectory start the directory on the placeholder rung, so the rungs above it are
// not tried there.
bool ClaimsOnlyByCreation(int fd, dev_t device) {
    return fuseMountedAs(fd, device, "fuse.gvfsd-fuse");
}

}  // namespace

bool ShowsNoLinks(int fd, dev_t device) {
    return fuseMountedAs(fd, device, "fuse.sshfs");
}

bool IsNativeLocalVolume(unsigned long type) {
    switch (type) {
        case kExtVolume:
        case kTmpfsVolume:
        case kXfsVolume:
        case kBtrfsVolume:
        case kF2fsVolume:
            return true;
        default:
            return false;
    }
}

int FileLayer::openDirectoryFd(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

void FileLayer::closeFd(int fd) {
    ::close(fd);
}

int FileLayer::readDirectory(int dirfd, const EntryBatches& take) {
    // A fresh descriptor, so that the caller's one keeps its offset and stays open.
    const int own = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) {
        return errno;
    }
    // From here the stream owns the descriptor and closedir closes it; only when fdopendir fails
    // must it be closed by hand.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(own), &::closedir);
    if (dir == nullptr) {
        // Saved first, because close may change errno.
        const int error = errno;
        ::close(own);
        return error;
    }
    constexpr std::size_t kBatch = 4096;
    std::vector<RawEntry> batch;
    batch.reserve(kBatch);
    int error = 0;
    for (;;) {
        // readdir returns null both at the end and on failure, and leaves errno alone at the end.
        // Clearing it before each call is what tells the two apart.
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) {
            error = errno;
            break;
        }
        if (!isDotOrDotDot(entry->d_name)) {
            batch.push_back(RawEntry{entry->d_name, entry->d_type});
            if (batch.size() == kBatch) {
                // The receiver may have moved the names out; clear() then empties the batch and
                // keeps its capacity for the next 4096 entries.
                take(batch);
                batch.clear();
            }
        }
    }
    dir.reset();
    // The last, partly filled batch is handed over even after a read error, so a caller can
    // receive entries together with a nonzero result.
    if (!batch.empty()) {
        take(batch);
    }
    return error;
}

int FileLayer::statAt(int dirfd, const std::string& name, struct stat& status, bool followLinks) {
    return ::fstatat(dirfd, name.c_str(), &status, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int FileLayer::statFd(int fd, struct stat& status) {
    return ::fstat(fd, &status) == 0 ? 0 : errno;
}

int FileLayer::statxAt(int dirfd, const std::string& name, struct statx& status, Attributes attributes) {
    const int sync = attributes == Attributes::Fresh  ? AT_STATX_FORCE_SYNC
                     : attributes == Attributes::Held ? AT_STATX_DONT_SYNC
                                                      : AT_STATX_SYNC_AS_STAT;
    const int flags = AT_SYMLINK_NOFOLLOW | sync;
    // Asking for the birth time does not make the call fail where the volume has none; the bit is
    // then missing from stx_mask, which IdentityOf checks.
    return ::statx(dirfd, name.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME, &status) == 0 ? 0 : errno;
}

int FileLayer::nameLimit(int dirfd, NameLimit& limit) {
    // fpathconf returns -1 both for an error and for "no limit"; only an errno cleared beforehand
    // separates them. No limit becomes 255 below.
    errno = 0;
    const long length = ::fpathconf(dirfd, _PC_NAME_MAX);
    if (length < 0 && errno != 0) {
        return errno;
    }
    struct statfs volume {};
    if (::fstatfs(dirfd, &volume) != 0) {
        return errno;
    }
    limit.length = length > 0 ? length : 255;
    limit.countsUtf16 = countsUtf16(VolumeTypeOf(volume));
    return 0;
}

int FileLayer::volumeType(int fd, unsigned long& type) {
    struct statfs volume {};
    if (::fstatfs(fd, &volume) != 0) {
        return errno;
    }
    type = VolumeTypeOf(volume);
    return 0;
}

int FileLayer::renameNoReplace(int dirfd, const std::string& from, const std::string& to) {
    return ::renameat2(dirfd, from.c_str(), dirfd, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

int FileLayer::link(int dirfd, const std::string& from, const std::string& to) {
    // No AT_SYMLINK_FOLLOW: a symbolic link is linked itself.
    return ::linkat(dirfd, from.c_str(), dirfd, to.c_str(), 0) == 0 ? 0 : errno;
}

int FileLayer::unlink(int dirfd, const std::string& name) {
    // With flags 0 this removes files and links but refuses directories.
    return ::unlinkat(dirfd, name.c_str(), 0) == 0 ? 0 : errno;
}

int FileLayer::rename(int dirfd, const std::string& from, const std::string& to) {
    // Unlike renameNoReplace, this silently replaces an existing target, so the caller must have
    // settled that the target may go.
    return ::renameat(dirfd, from.c_str(), dirfd, to.c_str()) == 0 ? 0 : errno;
}

int FileLayer::createExclusive(int dirfd, const std::string& name, int& fd) {
    // Mode 0 bars later opens by ordinary users, not this descriptor, which stays writable. O_EXCL
    // also fails on a dangling symbolic link of that name.
    fd = ::openat(dirfd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0);
    return fd < 0 ? errno : 0;
}

int FileLayer::createOwnFile(int dirfd, const std::string& name, int& fd) {
    fd = ::openat(dirfd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0);
    return fd < 0 ? errno : 0;
}

// pwrite may take fewer bytes than given, so the rest is written from where it stopped: 10 bytes
// at offset 100, of which 4 are taken, leave 6 for offset 104. After an error the earlier bytes
// remain in the file.
int FileLayer::writeAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return 0;
}

int FileLayer::syncFd(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

int FileLayer::syncVolume(int fd) {
    return ::syncfs(fd) == 0 ? 0 : errno;
}

int FileLayer::lockFile(int fd) {
    // LOCK_NB returns at once instead of waiting for the other holder.
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

int FileLayer::currentDirectory(std::string& path) {
    std::string buffer(PATH_MAX, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means the path is longer than the buffer, which is then doubled and tried again;
        // other errors end the call with path unchanged.
        if (errno != ERANGE) {
            return errno;
        }
        buffer.resize(buffer.size() * 2);
    }
    // Cuts the string at the terminating zero, or it would keep the buffer's padding.
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    path = std::move(buffer);
    return 0;
}

int FileLayer::realPath(const std::string& path, std::string& resolved) {
    // With a null second argument realpath allocates the result itself, so it has to be freed
    // after the copy.
    char* result = ::realpath(path.c_str(), nullptr);
    if (result == nullptr) {
        return errno;
    }
    resolved = result;
    std::free(result);
    return 0;
}

int FileLayer::readFile(const std::string& path, std::string& content) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        return errno;
    }
    content.clear();
    char buffer[16384];
    int error = 0;
    for (;;) {
        // An interrupted read matches none of the branches below and is simply repeated. On a real
        // error, content keeps what was read so far.
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n > 0) {
            content.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    return error;
}

int FileLayer::openFile(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int FileLayer::openFileAt(int dirfd, const std::string& name, int& fd) {
    // O_NONBLOCK keeps a FIFO without a writer from blocking the open, and O_NOCTTY keeps a
    // terminal from becoming the controlling one. A symbolic link fails with ELOOP.
    fd = ::openat(dirfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int FileLayer::readAt(int fd, std::string& bytes, off_t offset, std::size_t size) {
    bytes.assign(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        // A short read is continued from done. Asking for 100 bytes where 60 are left gives 60,
        // then 0, and bytes is cut to 60 with result 0; a caller learns of the file's end from the
        // length.
        const ssize_t n = ::pread(fd, bytes.data() + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            bytes.clear();
            return errno;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return 0;
}

int FileLayer::setTimesAt(int dirfd, const std::string& name, time_t time) {
    const timespec times[2] = {{time, 0}, {time, 0}};
    return ::utimensat(dirfd, name.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int FileLayer::changeMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

int FileLayer::mayWrite(int dirfd) {
    // AT_EACCESS checks with the effective user and group, as creating an entry would; by default
    // faccessat uses the real ones.
    return ::faccessat(dirfd, ".", W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int FileLayer::openDirectory(const std::string& path, int& fd) {
    if (const int error = openDirectoryFd(path, fd); error != 0) {
        return error;
    }
    struct stat status {};
    // If this fails the directory is still open and 0 is returned; it only has no entry in m_open,
    // so no rung is tied to it.
    if (statFd(fd, status) == 0) {
        const DirectoryId id{status.st_dev, status.st_ino};
        bool fresh = false;
        {
            // The lock is released after this look because ClaimsOnlyByCreation asks the volume. A
            // directory already known skips that question.
            const std::lock_guard lock(m_rungsLock);
            fresh = !m_rungs.contains(id);
        }
        const RenameRung first =
            fresh && ClaimsOnlyByCreation(fd, status.st_dev) ? RenameRung::Placeholder : RenameRung::Unknown;
        const std::lock_guard lock(m_rungsLock);
        // Another thread may have added the directory since the first look; try_emplace then keeps
        // the rung already stored. The pointer stays valid because std::map does not move its
        // elements on insertion.
        m_open[fd] = &m_rungs.try_emplace(id, first).first->second;
    }
    return 0;
}

void FileLayer::closeDirectory(int fd) {
    {
        // The entry must go before the descriptor is closed: once closed, its number can be given
        // to another thread's openDirectory, whose new entry would be erased instead.
        const std::lock_guard lock(m_rungsLock);
        m_open.erase(fd);
    }
    closeFd(fd);
}

// Entries are appended to what the vector holds, and those read before an error stay in it.
int FileLayer::readEntries(int dirfd, std::vector<RawEntry>& entries) {
    return readDirectory(dirfd, [&entries](std::vector<RawEntry>& batch) {
        entries.insert(entries.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    });
}

int FileLayer::readNames(int dirfd, std::vector<std::string>& names) {
    std::vector<RawEntry> entries;
    const int error = readEntries(dirfd, entries);
    names.reserve(names.size() + entries.size());
    for (RawEntry& entry : entries) {
        names.push_back(std::move(entry.name));
    }
    return error;
}

int FileLayer::listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries) {
    UniqueFd dirfd(*this);
    // Opened without openDirectory, since a listing renames nothing and needs no rung.
    if (const int error = openDirectoryFd(path, dirfd.out()); error != 0) {
        return error;
    }
    std::vector<RawEntry> raw;
    const int error = readEntries(dirfd.get(), raw);
    entries.reserve(entries.size() + raw.size());
    for (RawEntry& entry : raw) {
        // Must run before the name is moved out below, as a link or an entry of unknown type is
        // looked up by that name.
        const unsigned char type = resolvedType(dirfd.get(), entry);
        const EntryKind kind = type == DT_REG   ? EntryKind::File
                               : type == DT_DIR ? EntryKind::Directory
                                                : EntryKind::Other;
        entries.push_back(DirectoryEntry{std::move(entry.name), kind});
    }
    dirfd.reset();
    return error;
}

unsigned char FileLayer::resolvedType(int dirfd, const RawEntry& entry) {
    // Only links and entries of unknown type cost a stat. A dangling link fails it and gives
    // DT_UNKNOWN, which listDirectory turns into EntryKind::Other.
    if (entry.type != DT_LNK && entry.type != DT_UNKNOWN) {
        return entry.type == DT_REG || entry.type == DT_DIR ? entry.type : static_cast<unsigned char>(DT_UNKNOWN);
    }
    struct stat target {};
    return statAt(dirfd, entry.name, target, true) != 0 ? DT_UNKNOWN
           : S_ISREG(target.st_mode)                    ? DT_REG
           : S_ISDIR(target.st_mode)                    ? DT_DIR
                                                        : DT_UNKNOWN;
}

bool FileLayer::directoryRemoved(int dirfd) {
    struct stat status {};
    // A removed directory that is still held open has a link count of 0. A failed fstat counts as
    // removed too.
    return statFd(dirfd, status) != 0 || status.st_nlink == 0;
}

int FileLayer::exists(int dirfd, const std::string& name, bool& found) {
    struct stat status {};
    // Links are not followed, so a dangling one counts as an existing name.
    const int error = statAt(dirfd, name, status, false);
    found = error == 0;
    // ENOENT is the answer "not there", not a failure. For any other error found is false as well,
    // so the result has to be checked first.
    return error == ENOENT ? 0 : error;
}

int FileLayer::syncDirectory(int dirfd) {
    const int error = syncFd(dirfd);
    // These values mean that the volume does not support fsync on a directory. Others, such as
    // EIO, are real write failures and are returned without trying syncfs.
    return error == EINVAL || error == EROFS || error == ENOTSUP || error == ENOSYS ? syncVolume(dirfd) : error;
}

}  // namespace ordano
