// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the rename under way, and putting right what a stopped batch left.
#include "RenameJournal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include "FileIdentity.h"
#include "Naming.h"

namespace ordano {

namespace {

constexpr std::string_view kPrefix = ".ordano-journal-";
constexpr std::string_view kMagic = "ORDANO RENAME JOURNAL 1\n";
// The header, then two slots that the steps take in turn, so that a step torn by a pulled card leaves the one
// before it readable.
constexpr off_t kSlotSize = 4096;
constexpr std::uint32_t kStepMark = 0x4F524431;

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (const char c : bytes) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return h;
}

template <class Number>
void put(std::string& out, Number value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class Number>
bool take(std::string_view& in, Number& value) {
    if (in.size() < sizeof value) {
        return false;
    }
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return true;
}

bool takeName(std::string_view& in, std::string& name) {
    std::uint32_t size = 0;
    if (!take(in, size) || in.size() < size) {
        return false;
    }
    name.assign(in.substr(0, size));
    in.remove_prefix(size);
    return true;
}

std::string encode(const JournalStep& step, std::uint64_t sequence) {
    std::string out;
    put(out, kStepMark);
    put(out, sequence);
    put(out, static_cast<std::uint8_t>(step.kind));
    for (const std::string* name : {&step.from, &step.to, &step.aside}) {
        put(out, static_cast<std::uint32_t>(name->size()));
        out += *name;
    }
    put(out, checksum(out));
    return out;
}

struct Decoded {
    std::uint64_t sequence = 0;
    JournalStep step;
};

std::optional<Decoded> decode(std::string_view slot) {
    const std::string_view whole = slot;
    Decoded decoded;
    std::uint32_t mark = 0;
    std::uint8_t kind = 0;
    if (!take(slot, mark) || mark != kStepMark || !take(slot, decoded.sequence) || !take(slot, kind) ||
        !takeName(slot, decoded.step.from) || !takeName(slot, decoded.step.to) || !takeName(slot, decoded.step.aside)) {
        return std::nullopt;
    }
    const std::size_t length = whole.size() - slot.size();
    std::uint64_t sum = 0;
    if (!take(slot, sum) || sum != checksum(whole.substr(0, length)) ||
        (kind != static_cast<std::uint8_t>(JournalStep::Kind::Move) &&
         kind != static_cast<std::uint8_t>(JournalStep::Kind::CaseOnly))) {
        return std::nullopt;
    }
    decoded.step.kind = static_cast<JournalStep::Kind>(kind);
    return decoded;
}

std::string hostName() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

// The header's second line: the process and the machine that wrote the journal.
std::string writer() {
    return std::to_string(::getpid()) + " " + hostName() + "\n";
}

// A journal another process of this machine is still writing, where the volume keeps no locks to tell.
bool writerAlive(std::string_view content) {
    if (content.substr(0, kMagic.size()) != kMagic) {
        return false;
    }
    content.remove_prefix(kMagic.size());
    const std::size_t blank = content.find(' ');
    const std::size_t end = content.find('\n');
    if (blank == std::string_view::npos || end == std::string_view::npos || end < blank) {
        return false;
    }
    if (content.substr(blank + 1, end - blank - 1) != hostName()) {
        return false;
    }
    const long pid = std::strtol(std::string(content.substr(0, blank)).c_str(), nullptr, 10);
    return pid > 0 && pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// A journal of the program's: its header, or nothing yet where a stop came before the header was written
// into a file the program named.
bool ours(std::string_view name, std::string_view content) {
    if (content.substr(0, kMagic.size()) == kMagic) {
        return true;
    }
    if (!content.empty()) {
        return false;
    }
    std::string_view rest = name.substr(kPrefix.size());
    const std::size_t dash = rest.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string_view::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

// The step under way when the journal was last written: the later of the two slots that read whole.
std::optional<JournalStep> lastStep(std::string_view content) {
    std::optional<Decoded> latest;
    for (off_t slot = 1; slot <= 2; ++slot) {
        const auto begin = static_cast<std::size_t>(slot * kSlotSize);
        if (content.size() <= begin) {
            continue;
        }
        const auto decoded = decode(content.substr(begin, static_cast<std::size_t>(kSlotSize)));
        if (decoded && (!latest || decoded->sequence > latest->sequence)) {
            latest = decoded;
        }
    }
    if (!latest) {
        return std::nullopt;
    }
    return latest->step;
}

struct Found {
    bool present = false;
    struct stat status {};
};

Found look(FileLayer& files, int dirfd, const std::string& name) {
    Found found;
    found.present = files.statAt(dirfd, name, found.status, false) == 0;
    return found;
}

bool emptyFile(const Found& found) {
    return found.present && S_ISREG(found.status.st_mode) && found.status.st_size == 0;
}

// Two names of one file, as a link leaves them. Where the volume numbers its names rather than its files, the
// file's links, size and times tell.
bool oneFile(const Found& a, const Found& b, bool keepsInodes) {
    if (!a.present || !b.present || a.status.st_dev != b.status.st_dev) {
        return false;
    }
    if (keepsInodes) {
        return a.status.st_ino == b.status.st_ino;
    }
    return a.status.st_nlink >= 2 && b.status.st_nlink >= 2 && a.status.st_size == b.status.st_size &&
           a.status.st_mtim.tv_sec == b.status.st_mtim.tv_sec && a.status.st_mtim.tv_nsec == b.status.st_mtim.tv_nsec &&
           S_ISREG(a.status.st_mode) == S_ISREG(b.status.st_mode);
}

bool earlier(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

enum class Outcome { Nothing, PutRight, StillHidden };

// A move from from to to: a second link or an empty placeholder under to, while from still holds the file.
Outcome repairMove(FileLayer& files, int dirfd, const JournalStep& step, bool keepsInodes) {
    const Found from = look(files, dirfd, step.from);
    const Found to = look(files, dirfd, step.to);
    if (!from.present || !to.present) {
        return Outcome::Nothing;
    }
    // A placeholder is made after its source last changed; an empty file older than the source is not one.
    const bool placeholder =
        emptyFile(to) && to.status.st_nlink == 1 && !earlier(to.status.st_mtim, from.status.st_mtim);
    if (oneFile(from, to, keepsInodes) || placeholder) {
        return files.unlink(dirfd, step.to) == 0 ? Outcome::PutRight : Outcome::Nothing;
    }
    return Outcome::Nothing;
}

// A case-only rename from from through aside to to, in a directory that takes from and to for one name.
Outcome repairCaseOnly(FileLayer& files, int dirfd, const JournalStep& step, bool keepsInodes) {
    const Found aside = look(files, dirfd, step.aside);
    if (!aside.present) {
        return Outcome::Nothing;
    }
    const Found slot = look(files, dirfd, step.from);
    if (slot.present) {
        // A second link of either step, or the first step's placeholder: the file has its name already.
        if (oneFile(slot, aside, keepsInodes) || emptyFile(aside)) {
            return files.unlink(dirfd, step.aside) == 0 ? Outcome::PutRight : Outcome::Nothing;
        }
        // The second step's placeholder goes, and the file comes back from aside.
        if (!emptyFile(slot) || files.unlink(dirfd, step.from) != 0) {
            return Outcome::StillHidden;
        }
    }
    return files.moveWithoutReplacing(dirfd, step.aside, step.from) == 0 ? Outcome::PutRight : Outcome::StillHidden;
}

}  // namespace

bool IsJournalName(std::string_view name) {
    return name.size() > kPrefix.size() && name.substr(0, kPrefix.size()) == kPrefix;
}

std::vector<std::string> JournalNamesIn(const HeldListing& listing) {
    std::vector<std::string> journals;
    for (const SharedNames& table : listing.tables) {
        for (std::size_t i = 0; i < table->size(); ++i) {
            const std::string_view name = (*table)[i];
            if (name.front() == '.' && IsJournalName(name)) {
                journals.emplace_back(name);
            }
        }
    }
    return journals;
}

RenameJournal::~RenameJournal() {
    if (m_fd >= 0) {
        m_files.closeFd(m_fd);
    }
}

int RenameJournal::open() {
    const std::string base = std::string(kPrefix) + std::to_string(::getpid()) + "-";
    int error = EEXIST;
    for (int n = 0; n < 100 && error == EEXIST; ++n) {
        m_name = base + std::to_string(n);
        error = m_files.createOwnFile(m_dirfd, m_name, m_fd);
    }
    if (error != 0) {
        m_fd = -1;
        return error;
    }
    // Both slots are taken now, so that no later step needs room the volume may not have.
    std::string header = std::string(kMagic) + writer();
    header.resize(static_cast<std::size_t>(3 * kSlotSize), '\0');
    error = m_files.writeAt(m_fd, header, 0);
    if (error == 0) {
        error = m_files.lockFile(m_fd);
        // A volume without locks leaves the process number in the header to tell.
        if (error == ENOLCK || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
            error = 0;
        }
    }
    if (error == 0) {
        error = m_files.syncFd(m_fd);
    }
    if (error == 0) {
        error = m_files.syncDirectory(m_dirfd);
    }
    if (error != 0) {
        remove();
    }
    return error;
}

int RenameJournal::record(const JournalStep& step) {
    ++m_sequence;
    const std::string bytes = encode(step, m_sequence);
    if (bytes.size() > static_cast<std::size_t>(kSlotSize)) {
        return ENAMETOOLONG;
    }
    return m_files.writeAt(m_fd, bytes, kSlotSize * static_cast<off_t>(1 + m_sequence % 2));
}

void RenameJournal::remove() {
    if (m_fd < 0) {
        return;
    }
    m_files.unlink(m_dirfd, m_name);
    m_files.closeFd(m_fd);
    m_fd = -1;
}

void RenameJournal::keep() {
    if (m_fd >= 0) {
        m_files.closeFd(m_fd);
        m_fd = -1;
    }
}

Repair RepairStoppedRuns(FileLayer& files, const std::string& directory, const std::vector<std::string>& names) {
    Repair repair;
    OpenDirectory dir(files, directory);
    if (dir.error() != 0) {
        return repair;
    }
    const bool keepsInodes = KeepsInodes(files, dir.fd());
    bool changed = false;
    for (const std::string& name : names) {
        if (!IsJournalName(name)) {
            continue;
        }
        const std::string path = SharedCode::JoinPath(directory, name);
        int fd = -1;
        if (files.openFile(path, fd) != 0) {
            continue;
        }
        const int locked = files.lockFile(fd);
        std::string content;
        const bool readable = locked != EWOULDBLOCK && files.readFile(path, content) == 0;
        if (!readable || (locked != 0 && writerAlive(content))) {
            files.closeFd(fd);
            continue;
        }
        // A file that merely has a journal's name stays; so does one whose writer still runs.
        if (!ours(name, content)) {
            files.closeFd(fd);
            continue;
        }
        const std::optional<JournalStep> step = lastStep(content);
        Outcome outcome = Outcome::Nothing;
        if (step) {
            outcome = step->kind == JournalStep::Kind::Move ? repairMove(files, dir.fd(), *step, keepsInodes)
                                                            : repairCaseOnly(files, dir.fd(), *step, keepsInodes);
        }
        if (outcome == Outcome::PutRight) {
            repair.putRight.push_back(step->from);
        }
        if (outcome == Outcome::StillHidden) {
            repair.stillHidden.emplace_back(step->from, step->aside);
        } else {
            files.unlink(dir.fd(), name);
        }
        files.closeFd(fd);
        changed = true;
    }
    if (changed) {
        files.syncDirectory(dir.fd());
    }
    return repair;
}

}  // namespace ordano
