// SPDX-License-Identifier: GPL-3.0-or-later
// Every call the program makes to the file system, in one class that tests can wrap and fail.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ordano {

enum class EntryKind { File, Directory, Other };

struct DirectoryEntry {
    std::string name;  // native bytes, never re-encoded
    EntryKind kind;    // of what a symbolic link points to
};

// An entry as the directory read gives it.
struct RawEntry {
    std::string name;
    unsigned char type;  // DT_REG, DT_DIR, DT_LNK, ...; DT_UNKNOWN where the file system tells nothing
};

// Takes a batch of entries as the directory read goes on; it may move their names out.
using EntryBatches = std::function<void(std::vector<RawEntry>& batch)>;

// How long a name the directory's volume takes. Volumes of the FAT and NTFS kind and shares count UTF-16
// units, not bytes.
struct NameLimit {
    long length = 255;
    bool countsUtf16 = false;
};

// The ways to rename without replacing, best first. The lower two are for volumes that refuse the one above.
enum class RenameRung { Unknown, NoReplace, LinkThenUnlink, Placeholder };

// Local volumes whose kernel keeps each file's inode number, the times of directories and RENAME_NOREPLACE
// itself: ext2/3/4, tmpfs, XFS, Btrfs and F2FS. FUSE and network volumes may number names rather than files
// and report times from elsewhere or cached; FAT-type volumes keep no inodes and times only to two seconds.
bool IsNativeLocalVolume(unsigned long type);

// Whether the open file's volume makes hard links but shows every name as a file of one link with a number of
// its own (sshfs: SFTP carries neither), so that two names of one file look like two files.
bool ShowsNoLinks(int fd, dev_t device);

// The modification time the placeholder rung gives the empty file it claims a name with, so that the next run
// can tell it from a user's empty file where the volume shows every file with one mode: 1980-01-02 12:34:56
// UTC, a time no clock sets a new file to. A FAT volume keeps it in local time, shifted by whole quarters of
// an hour.
inline constexpr time_t kPlaceholderTime = 315664496;
bool IsPlaceholderTime(time_t modified);

// The program's one seam to the file system. Every virtual call is one system call (or one read of a
// directory or a file), returns 0 or an errno value, and may be overridden by a test to fail; the other
// members are built on them only.
//
// Threads: the virtual calls and the members built on them alone keep nothing of their own, and may run on
// any number of threads at once; the listing, the pre-check, the identities and the date reading call them
// from worker threads, so an override must be as safe (FailingFileLayer counts atomically). Only the members
// of the rename ladder remember something (which rung works in each directory: openDirectory,
// closeDirectory, moveWithoutReplacing, moveOnTopRung, rungOf); a lock keeps those maps whole, never held
// across a call to the volume, so a directory is best renamed in by one thread at a time, as a batch does.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    [[nodiscard]] virtual int openDirectoryFd(const std::string& path, int& fd);
    virtual void closeFd(int fd);
    // Every entry of the open directory but "." and "..", handed to take a batch at a time while the read goes
    // on, all on this thread.
    [[nodiscard]] virtual int readDirectory(int dirfd, const EntryBatches& take);
    [[nodiscard]] virtual int statAt(int dirfd, const std::string& name, struct stat& status, bool followLinks);
    [[nodiscard]] virtual int statFd(int fd, struct stat& status);
    // statx of the entry itself, never through a link. FUSE and network volumes answer from the attributes the
    // kernel holds for a while: Fresh asks the volume past them (AT_STATX_FORCE_SYNC), Held takes them even when
    // their time is up (AT_STATX_DONT_SYNC), costing the volume no round trip where the name was looked up.
    enum class Attributes { AsStat, Fresh, Held };
    [[nodiscard]] virtual int statxAt(int dirfd, const std::string& name, struct statx& status, Attributes attributes);
    [[nodiscard]] virtual int nameLimit(int dirfd, NameLimit& limit);
    // The magic number of the volume that holds the open file (statfs f_type).
    [[nodiscard]] virtual int volumeType(int fd, unsigned long& type);
    [[nodiscard]] virtual int renameNoReplace(int dirfd, const std::string& from, const std::string& to);
    [[nodiscard]] virtual int link(int dirfd, const std::string& from, const std::string& to);
    [[nodiscard]] virtual int unlink(int dirfd, const std::string& name);
    [[nodiscard]] virtual int rename(int dirfd, const std::string& from, const std::string& to);
    // Creates an empty file of mode 0 that must not exist yet (O_CREAT | O_EXCL) and opens it for writing; the
    // descriptor is closed with closeFd.
    [[nodiscard]] virtual int createExclusive(int dirfd, const std::string& name, int& fd);
    // The same for a file of the program's own that it reads and writes; it too is made of mode 0, which marks
    // it as one not yet written, until changeMode gives it its mode.
    [[nodiscard]] virtual int createOwnFile(int dirfd, const std::string& name, int& fd);
    // Writes all of bytes at offset.
    [[nodiscard]] virtual int writeAt(int fd, std::string_view bytes, off_t offset);
    [[nodiscard]] virtual int syncFd(int fd);
    // Writes out everything of the volume that holds the open file (syncfs).
    [[nodiscard]] virtual int syncVolume(int fd);
    // An exclusive lock on the open file (flock) that ends when it is closed; EWOULDBLOCK while another
    // descriptor holds it.
    [[nodiscard]] virtual int lockFile(int fd);
    [[nodiscard]] virtual int currentDirectory(std::string& path);
    [[nodiscard]] virtual int realPath(const std::string& path, std::string& resolved);
    [[nodiscard]] virtual int readFile(const std::string& path, std::string& content);
    // A descriptor for reading the file, to be closed with closeFd: for a file that is watched, not read.
    [[nodiscard]] virtual int openFile(const std::string& path, int& fd);
    // A descriptor for reading the entry of the open directory, never through a symbolic link and without
    // waiting (O_NOFOLLOW | O_NONBLOCK), to be closed with closeFd.
    [[nodiscard]] virtual int openFileAt(int dirfd, const std::string& name, int& fd);
    // Reads at most size bytes from offset into bytes, fewer only where the file ends.
    [[nodiscard]] virtual int readAt(int fd, std::string& bytes, off_t offset, std::size_t size);
    // Gives the open file the permissions mode (fchmod).
    [[nodiscard]] virtual int changeMode(int fd, mode_t mode);
    // Sets the entry's access and modification times, never through a link (utimensat).
    [[nodiscard]] virtual int setTimesAt(int dirfd, const std::string& name, time_t time);
    // 0 when this process may create and remove entries of the open directory (faccessat W_OK | X_OK).
    [[nodiscard]] virtual int mayWrite(int dirfd);

    // A directory opened here remembers which rung of the rename ladder works in it until it is closed, and
    // so does the layer, for the next time the same directory is opened.
    [[nodiscard]] int openDirectory(const std::string& path, int& fd);
    void closeDirectory(int fd);

    // Every entry of the open directory but "." and "..", appended at once.
    [[nodiscard]] int readEntries(int dirfd, std::vector<RawEntry>& entries);
    [[nodiscard]] int readNames(int dirfd, std::vector<std::string>& names);
    // What the entry leads to, through a symbolic link and where the read gave no type: DT_REG, DT_DIR, or
    // DT_UNKNOWN for anything else.
    unsigned char resolvedType(int dirfd, const RawEntry& entry);
    // The entries with their kinds; where the directory read gives no type, each entry is examined.
    [[nodiscard]] int listDirectory(const std::string& path, std::vector<DirectoryEntry>& entries);
    // True when the open directory has been removed meanwhile.
    bool directoryRemoved(int dirfd);
    [[nodiscard]] int exists(int dirfd, const std::string& name, bool& found);
    // Makes the renames within the open directory durable: fsync on it, or syncfs where the volume refuses that.
    [[nodiscard]] int syncDirectory(int dirfd);

    // Renames within the directory, never replacing an existing name (EEXIST); a symbolic link is renamed
    // itself. The ladder, best first:
    //  1. renameat2(RENAME_NOREPLACE);
    //  2. where the volume refuses that flag (FUSE, network shares): link the new name, then unlink the old;
    //  3. where it refuses hard links too (FAT, exFAT, NTFS through FUSE): claim the new name with an empty
    //     placeholder of mode 0 made by openat(O_CREAT | O_EXCL), close it, give it kPlaceholderTime by its
    //     name, and rename the file onto it; a failed rename removes the placeholder again, while it is still
    //     ours. Closed first, the placeholder is gone with the rename: FUSE keeps a replaced file that is still
    //     open under a hidden name of its own, for good when the daemon or the power goes first.
    // A program that creates the name with O_EXCL or renames onto it without replacing can never lose its
    // file: on every rung the name is taken atomically or the call fails with EEXIST. On the third rung a
    // program may also open the claimed name without O_EXCL (O_CREAT | O_TRUNC, as a shell's "> file" and most
    // editors do) or rename onto it with a plain rename. Just before the rename, the name is asked of the volume
    // itself, past the kernel's attribute cache: still the placeholder made (same inode, one link), still empty,
    // with its time. If not, the move fails with EEXIST and leaves the other program's file alone. The cache
    // must not answer: on a volume that folds case, FUSE holds each spelling as a file of its own, so a writer
    // through "untitled0003.txt" changes nothing the kernel holds for "UNTITLED0003.txt" for up to a second.
    // Giving the time asks the volume: it goes to the volume by the name, and the kernel keeps the volume's
    // answer, which a look-up at once then gives (where the volume refuses the time, the look-up goes past the
    // cache itself). What is left is the moment between that answer and the rename (a round trip to the daemon
    // and its look-up of the names: 0.1 to 0.3 ms measured on exFAT through FUSE at 10,000 files), and what no
    // attribute shows: a writer that opened the placeholder with O_TRUNC and has not written yet, or another
    // empty file of kPlaceholderTime renamed onto it. No call closes that on such a volume: the only atomic
    // claim it offers is O_EXCL creation, and none moves a file onto a name only while that name still holds a
    // given file.
    [[nodiscard]] int moveWithoutReplacing(int dirfd, const std::string& from, const std::string& to);
    // The third rung's claim: an empty file of mode 0 under name, closed, then given kPlaceholderTime (marked
    // tells whether the volume took it).
    [[nodiscard]] int claimName(int dirfd, const std::string& name, struct stat& made, bool& marked);
    // The top rung alone: renames without replacing where the volume takes RENAME_NOREPLACE; where it refuses
    // the flag, or a lower rung is known to be needed, nothing happens and refused is set.
    [[nodiscard]] int moveOnTopRung(int dirfd, const std::string& from, const std::string& to, bool& refused);
    // The rung that worked last in the open directory; Unknown before its first rename.
    RenameRung rungOf(int dirfd) const;

private:
    using DirectoryId = std::pair<dev_t, ino_t>;
    [[nodiscard]] int climbDown(int dirfd, RenameRung& rung, const std::string& from, const std::string& to);
    [[nodiscard]] int linkThenUnlink(int dirfd, const std::string& from, const std::string& to);
    [[nodiscard]] int ontoPlaceholder(int dirfd, const std::string& from, const std::string& to);
    // The rung remembered for the open directory (nullptr for one not opened by openDirectory), its value in
    // rung; and the rung to remember there.
    RenameRung* rememberedRung(int dirfd, RenameRung& rung) const;
    void remember(RenameRung* remembered, RenameRung rung);

    mutable std::mutex m_rungsLock;             // over m_rungs and m_open, never held across a call to the volume
    std::map<DirectoryId, RenameRung> m_rungs;  // never shrinks: m_open points into it
    std::map<int, RenameRung*> m_open;          // open directory descriptor -> the rung of its directory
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
