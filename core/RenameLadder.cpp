// SPDX-License-Identifier: GPL-3.0-or-later
// The rename ladder: moving a file within a directory without ever replacing another, rung by rung.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <mutex>

#include "core/FileLayer.h"
#include "core/UniqueFd.h"

namespace ordano {

namespace {

// The file system refuses RENAME_NOREPLACE itself, whatever the names.
bool refusesNoReplace(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// The file system, or this file, takes no further hard link.
bool refusesLink(int error) {
    return error == EPERM || error == EMLINK || error == EOPNOTSUPP || error == ENOSYS;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool IsPlaceholderTime(time_t modified) {
    constexpr time_t kQuarterHour = time_t{15} * 60;
    constexpr time_t kFarthestZone = time_t{16} * 60 * 60;
    const time_t shift = modified - kPlaceholderTime;
    return shift % kQuarterHour == 0 && shift >= -kFarthestZone && shift <= kFarthestZone;
}

RenameRung FileLayer::rungOf(int dirfd) const {
    const std::lock_guard lock(m_rungsLock);
    const auto open = m_open.find(dirfd);
    return open == m_open.end() ? RenameRung::Unknown : *open->second;
}

RenameRung* FileLayer::rememberedRung(int dirfd, RenameRung& rung) const {
    const std::lock_guard lock(m_rungsLock);
    const auto open = m_open.find(dirfd);
    RenameRung* remembered = open == m_open.end() ? nullptr : open->second;
    rung = remembered != nullptr ? *remembered : RenameRung::Unknown;
    return remembered;
}

void FileLayer::remember(RenameRung* remembered, RenameRung rung) {
    if (remembered != nullptr) {
        const std::lock_guard lock(m_rungsLock);
        *remembered = rung;
    }
}

int FileLayer::moveWithoutReplacing(int dirfd, const std::string& from, const std::string& to) {
    RenameRung rung = RenameRung::Unknown;
    RenameRung* remembered = rememberedRung(dirfd, rung);
    const int error = climbDown(dirfd, rung, from, to);
    remember(remembered, rung);
    return error;
}

int FileLayer::moveOnTopRung(int dirfd, const std::string& from, const std::string& to, bool& refused) {
    RenameRung rung = RenameRung::Unknown;
    RenameRung* remembered = rememberedRung(dirfd, rung);
    refused = rung != RenameRung::Unknown && rung != RenameRung::NoReplace;
    if (refused) {
        return 0;
    }
    const int error = renameNoReplace(dirfd, from, to);
    if (error == 0 && rung != RenameRung::NoReplace) {
        remember(remembered, RenameRung::NoReplace);
    }
    refused = rung == RenameRung::Unknown && refusesNoReplace(error);
    return refused ? 0 : error;
}

// From the rung known to work (or the top), down to the first one the volume does not refuse; rung becomes
// the one that renamed.
int FileLayer::climbDown(int dirfd, RenameRung& rung, const std::string& from, const std::string& to) {
    const bool probing = rung == RenameRung::Unknown;
    if (probing || rung == RenameRung::NoReplace) {
        const int error = renameNoReplace(dirfd, from, to);
        // Where the flag is known to work, EINVAL is the volume's answer to these names.
        if (error == 0 || !probing || !refusesNoReplace(error)) {
            if (error == 0) {
                rung = RenameRung::NoReplace;
            }
            return error;
        }
    }
    if (probing || rung == RenameRung::LinkThenUnlink) {
        const int error = linkThenUnlink(dirfd, from, to);
        if (error == 0 || !refusesLink(error)) {
            if (error == 0) {
                rung = RenameRung::LinkThenUnlink;
            }
            return error;
        }
    }
    const int error = ontoPlaceholder(dirfd, from, to);
    if (error == 0) {
        rung = RenameRung::Placeholder;
    }
    return error;
}

int FileLayer::linkThenUnlink(int dirfd, const std::string& from, const std::string& to) {
    if (const int error = link(dirfd, from, to); error != 0) {
        return error;
    }
    const int error = unlink(dirfd, from);
    if (error == 0) {
        return 0;
    }
    // The file has two names now, unless the old one went meanwhile: then it lives on under the new one only,
    // and removing that would lose it.
    struct stat old {};
    struct stat renamed {};
    const int oldError = statAt(dirfd, from, old, false);
    if (oldError == ENOENT) {
        return 0;
    }
    if (oldError != 0 || statAt(dirfd, to, renamed, false) != 0) {
        return error;
    }
    if (!sameFile(old, renamed)) {
        return 0;  // another file took the old name; ours has the new one
    }
    // Best effort: the unlink's error is the one told either way.
    static_cast<void>(unlink(dirfd, to));
    return error;
}

int FileLayer::claimName(int dirfd, const std::string& name, struct stat& made, bool& marked) {
    UniqueFd fd(*this);
    if (const int error = createExclusive(dirfd, name, fd.out()); error != 0) {
        return error;
    }
    const int error = statFd(fd.get(), made);
    fd.reset();
    if (error != 0) {
        // Best effort: the claim failed already, and an empty placeholder holds nothing to lose.
        static_cast<void>(unlink(dirfd, name));
        return error;
    }
    // Without its time the placeholder is still safe to rename onto; only a stop would leave it for the next
    // run to tell of rather than remove.
    marked = setTimesAt(dirfd, name, kPlaceholderTime) == 0;
    return 0;
}

int FileLayer::ontoPlaceholder(int dirfd, const std::string& from, const std::string& to) {
    struct stat made {};
    bool marked = false;
    if (const int error = claimName(dirfd, to, made, marked); error != 0) {
        return error;
    }
    const auto same = [](const statx_timestamp& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    // Still ours, as the volume itself answers for the name: nothing wrote into it, truncated it or took the
    // name from it. Giving the time asked the volume by the name, and the kernel keeps its answer: asked again
    // at once, it gives that; otherwise it must ask past what it holds.
    const auto untouched = [&](Attributes attributes) {
        struct statx named {};
        constexpr unsigned kNeeded = STATX_TYPE | STATX_INO | STATX_NLINK | STATX_SIZE | STATX_MTIME | STATX_CTIME;
        return statxAt(dirfd, to, named, attributes) == 0 && (named.stx_mask & kNeeded) == kNeeded &&
               S_ISREG(named.stx_mode) && makedev(named.stx_dev_major, named.stx_dev_minor) == made.st_dev &&
               named.stx_ino == made.st_ino && named.stx_nlink == made.st_nlink && named.stx_size == 0 &&
               (marked ? IsPlaceholderTime(named.stx_mtime.tv_sec)
                       : same(named.stx_mtime, made.st_mtim) && same(named.stx_ctime, made.st_ctim));
    };
    if (!untouched(marked ? Attributes::AsStat : Attributes::Fresh)) {
        return EEXIST;
    }
    const int error = rename(dirfd, from, to);
    if (error != 0 && untouched(Attributes::Fresh)) {
        // Best effort: the rename's error is the one told.
        static_cast<void>(unlink(dirfd, to));
    }
    return error;
}

}  // namespace ordano
