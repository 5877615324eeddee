// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLayer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace ordano {

namespace {

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

int readEntries(int dirfd, bool withKinds, std::vector<DirectoryEntry>* entries, std::vector<std::string>* names) {
    // A fresh descriptor, so that the caller's one keeps its offset and stays open.
    const int own = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) {
        return errno;
    }
    DIR* dir = ::fdopendir(own);
    if (dir == nullptr) {
        const int error = errno;
        ::close(own);
        return error;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        if (isDotOrDotDot(entry->d_name)) {
            continue;
        }
        if (!withKinds) {
            names->emplace_back(entry->d_name);
            continue;
        }
        EntryKind kind = EntryKind::Other;
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat target {};
            type = ::fstatat(dirfd, entry->d_name, &target, 0) != 0 ? DT_UNKNOWN
                   : S_ISREG(target.st_mode)                        ? DT_REG
                   : S_ISDIR(target.st_mode)                        ? DT_DIR
                                                                    : DT_UNKNOWN;
        }
        if (type == DT_REG) {
            kind = EntryKind::File;
        } else if (type == DT_DIR) {
            kind = EntryKind::Directory;
        }
        entries->push_back(DirectoryEntry{entry->d_name, kind});
    }
    ::closedir(dir);
    return error;
}

}  // namespace

int FileLayer::openDirectory(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

void FileLayer::closeDirectory(int fd) {
    ::close(fd);
}

int FileLayer::readNames(int dirfd, std::vector<std::string>& names) {
    return readEntries(dirfd, false, nullptr, &names);
}

int FileLayer::listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries) {
    OpenDirectory directory(*this, path);
    if (directory.error() != 0) {
        return directory.error();
    }
    return readEntries(directory.fd(), true, &entries, nullptr);
}

long FileLayer::maxNameLength(int dirfd) {
    const long length = ::fpathconf(dirfd, _PC_NAME_MAX);
    return length > 0 ? length : 255;
}

bool FileLayer::directoryRemoved(int dirfd) {
    struct stat status {};
    return ::fstat(dirfd, &status) != 0 || status.st_nlink == 0;
}

int FileLayer::renameNoReplace(int dirfd, const std::string& from, const std::string& to) {
    return ::renameat2(dirfd, from.c_str(), dirfd, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

int FileLayer::link(int dirfd, const std::string& from, const std::string& to) {
    // No AT_SYMLINK_FOLLOW: a symbolic link is linked itself.
    return ::linkat(dirfd, from.c_str(), dirfd, to.c_str(), 0) == 0 ? 0 : errno;
}

int FileLayer::unlink(int dirfd, const std::string& name) {
    return ::unlinkat(dirfd, name.c_str(), 0) == 0 ? 0 : errno;
}

int FileLayer::rename(int dirfd, const std::string& from, const std::string& to) {
    return ::renameat(dirfd, from.c_str(), dirfd, to.c_str()) == 0 ? 0 : errno;
}

int FileLayer::exists(int dirfd, const std::string& name, bool& found) {
    struct stat status {};
    if (::fstatat(dirfd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        found = true;
        return 0;
    }
    found = false;
    return errno == ENOENT ? 0 : errno;
}

int FileLayer::moveWithoutReplacing(int dirfd, const std::string& from, const std::string& to) {
    int error = renameNoReplace(dirfd, from, to);
    if (error != EINVAL && error != ENOSYS) {
        return error;
    }
    error = link(dirfd, from, to);
    if (error == 0) {
        error = unlink(dirfd, from);
        if (error != 0) {
            unlink(dirfd, to);
        }
        return error;
    }
    if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS && error != EMLINK) {
        return error;
    }
    bool taken = false;
    error = exists(dirfd, to, taken);
    if (error != 0) {
        return error;
    }
    return taken ? EEXIST : rename(dirfd, from, to);
}

}  // namespace ordano
