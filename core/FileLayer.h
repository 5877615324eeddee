// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace ordano {

enum class EntryKind { File, Directory, Other };

struct DirectoryEntry {
    std::string name;  // native bytes, never re-encoded
    EntryKind kind;    // of what a symbolic link points to
};

// The program's one seam to the file system. Every call returns 0 or an errno value. Tests derive from it
// to fail a chosen call; the rest stays real.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    virtual int openDirectory(const std::string& path, int& fd);
    virtual void closeDirectory(int fd);
    // Every name in the directory but "." and "..".
    virtual int readNames(int dirfd, std::vector<std::string>& names);
    virtual int listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries);
    virtual long maxNameLength(int dirfd);
    // True when the open directory has been removed meanwhile.
    virtual bool directoryRemoved(int dirfd);

    virtual int renameNoReplace(int dirfd, const std::string& from, const std::string& to);
    virtual int link(int dirfd, const std::string& from, const std::string& to);
    virtual int unlink(int dirfd, const std::string& name);
    virtual int rename(int dirfd, const std::string& from, const std::string& to);
    virtual int exists(int dirfd, const std::string& name, bool& found);

    // Renames within the directory, never replacing an existing name (EEXIST). Symbolic links are renamed
    // themselves. Falls back to link + unlink where the file system refuses RENAME_NOREPLACE, and to a check
    // followed by a plain rename where it refuses hard links too.
    int moveWithoutReplacing(int dirfd, const std::string& from, const std::string& to);
};

// Closes the directory when it goes out of scope.
class OpenDirectory {
public:
    OpenDirectory(FileLayer& files, const std::string& path) : m_files(files) {
        m_error = files.openDirectory(path, m_fd);
    }
    ~OpenDirectory() {
        if (m_error == 0) {
            m_files.closeDirectory(m_fd);
        }
    }
    OpenDirectory(const OpenDirectory&) = delete;
    OpenDirectory& operator=(const OpenDirectory&) = delete;

    int error() const { return m_error; }
    int fd() const { return m_fd; }

private:
    FileLayer& m_files;
    int m_fd = -1;
    int m_error = 0;
};

}  // namespace ordano
