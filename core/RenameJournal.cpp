// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the rename under way, and putting right what a stopped batch left.
#include "core/RenameJournal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>

#include "core/CaseFold.h"
#include "core/CaseRules.h"
#include "core/FileIdentity.h"
#include "core/Planning.h"
#include "core/VolumeTypes.h"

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
    std::size_t size = 0;  // of its encoding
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
    decoded.size = length + sizeof sum;
    return decoded;
}

// Empty where the machine cannot be named.
std::string hostName() {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) {
        return {};
    }
    return host;
}

// The header's second line: the process and the machine that wrote the journal.
std::string writer() {
    return std::to_string(::getpid()) + " " + hostName() + "\n";
}

constexpr off_t kJournalSize = 3 * kSlotSize;
// The attempts at a fresh journal's or temporary name, as Renaming makes them: <base><pid>-<0..99>.
constexpr long kFreshNames = 100;
// How far the times of what a step made may lie from the journal's last write: before it, by the two seconds
// FAT-type volumes round times to; after it, by the few calls of one step, with room for a loaded machine.
constexpr long kStepBefore = 2;
constexpr long kStepAfter = 10;

std::optional<long> decimal(std::string_view digits, long most) {
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    const long value = std::stol(std::string(digits));
    return value <= most ? std::optional<long>(value) : std::nullopt;
}

// The process number in a name of the form <base><pid>-<n>, as the program makes its own names.
std::optional<long> processOf(std::string_view name, std::string_view base) {
    if (name.substr(0, base.size()) != base) {
        return std::nullopt;
    }
    name.remove_prefix(base.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto pid = decimal(name.substr(0, dash), std::numeric_limits<pid_t>::max());
    if (!pid || *pid == 0 || !decimal(name.substr(dash + 1), kFreshNames - 1)) {
        return std::nullopt;
    }
    return pid;
}

struct Writer {
    long pid = 0;
    std::string host;
};

bool zeros(std::string_view bytes) {
    return bytes.find_first_not_of('\0') == std::string_view::npos;
}

std::optional<Writer> headerOf(std::string_view slot) {
    if (slot.substr(0, kMagic.size()) != kMagic) {
        return std::nullopt;
    }
    slot.remove_prefix(kMagic.size());
    const std::size_t blank = slot.find(' ');
    const std::size_t end = slot.find('\n');
    if (blank == std::string_view::npos || end == std::string_view::npos || end < blank ||
        !zeros(slot.substr(end + 1))) {
        return std::nullopt;
    }
    const auto pid = decimal(slot.substr(0, blank), std::numeric_limits<pid_t>::max());
    const std::string_view host = slot.substr(blank + 1, end - blank - 1);
    const bool hostWhole = !host.empty() && host.size() < 256 &&
                           std::all_of(host.begin(), host.end(), [](char c) { return c > ' ' && c != 0x7f; });
    if (!pid || *pid == 0 || !hostWhole) {
        return std::nullopt;
    }
    return Writer{*pid, std::string(host)};
}

// A name the step may touch: one entry of this directory, never a journal.
bool entryName(const std::string& name, const NameLimit& limit) {
    return IsLegalName(name, limit) && !IsJournalName(name);
}

bool stepWhole(const JournalStep& step, const Writer& writer, const NameLimit& limit) {
    if (!entryName(step.from, limit) || !entryName(step.to, limit) || step.from == step.to) {
        return false;
    }
    const auto temporary = [](const std::string& name) { return processOf(name, ".ordano-").has_value(); };
    if (step.kind == JournalStep::Kind::Move) {
        return step.aside.empty() && !temporary(step.from) && !temporary(step.to);
    }
    return FoldCase(step.from) == FoldCase(step.to) && processOf(step.aside, ".ordano-") == writer.pid &&
           entryName(step.aside, limit) && !temporary(step.from) && !temporary(step.to);
}

struct Contents {
    Writer writer;
    std::vector<JournalStep> steps;  // none when no step was recorded yet
};

// The steps a slot holds: the first, and the moves recorded ahead with it, each of the same sequence number;
// what follows them is what an earlier record left, or nothing.
std::optional<std::vector<Decoded>> stepsOf(std::string_view slot, const Writer& writer, const NameLimit& limit) {
    std::vector<Decoded> steps;
    while (!slot.empty() && steps.size() < kMostStepsAhead) {
        std::optional<Decoded> decoded = decode(slot);
        if (!decoded || (!steps.empty() && decoded->sequence != steps.front().sequence)) {
            break;
        }
        if (!stepWhole(decoded->step, writer, limit) ||
            (!steps.empty() &&
             (decoded->step.kind != JournalStep::Kind::Move || steps.front().step.kind != JournalStep::Kind::Move))) {
            return std::nullopt;
        }
        slot.remove_prefix(decoded->size);
        steps.push_back(std::move(*decoded));
    }
    if (steps.empty()) {
        return std::nullopt;
    }
    return steps;
}

// The journal's contents when every part of it is whole: the header, and each slot either never written or a
// step whose sequence number fits its place and the other slot's; the step is the later one.
std::optional<Contents> contentsOf(std::string_view content, const NameLimit& limit) {
    if (content.size() != static_cast<std::size_t>(kJournalSize)) {
        return std::nullopt;
    }
    const auto slot = [&](off_t n) {
        return content.substr(static_cast<std::size_t>(n * kSlotSize), static_cast<std::size_t>(kSlotSize));
    };
    const std::optional<Writer> writer = headerOf(slot(0));
    if (!writer) {
        return std::nullopt;
    }
    Contents contents{*writer, {}};
    std::optional<std::vector<Decoded>> slots[2];
    for (off_t n = 1; n <= 2; ++n) {
        if (zeros(slot(n))) {
            continue;
        }
        auto steps = stepsOf(slot(n), *writer, limit);
        if (!steps || steps->front().sequence == 0 || static_cast<off_t>(1 + steps->front().sequence % 2) != n) {
            return std::nullopt;
        }
        slots[n - 1] = std::move(steps);
    }
    const std::vector<Decoded>* later = nullptr;
    if (slots[0] && slots[1]) {
        const std::uint64_t a = slots[0]->front().sequence;
        const std::uint64_t b = slots[1]->front().sequence;
        if (a + 1 != b && b + 1 != a) {
            return std::nullopt;
        }
        later = a > b ? &*slots[0] : &*slots[1];
    } else if (slots[0] || slots[1]) {
        later = slots[0] ? &*slots[0] : &*slots[1];
        // The first record goes to the second slot; a later one alone means the other was cleared by someone else.
        if (later->front().sequence != 1) {
            return std::nullopt;
        }
    }
    if (later != nullptr) {
        for (const Decoded& decoded : *later) {
            contents.steps.push_back(decoded.step);
        }
    }
    return contents;
}

// Whether the process that wrote the journal is shown to be gone: it ran on this machine, and no process of its
// number runs now (this one runs no batch while it shows a directory).
bool writerGone(long pid) {
    if (pid == ::getpid()) {
        return true;
    }
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

struct Found {
    bool present = false;
    struct stat status {};
};

// What the name itself holds (never through a link).
Found look(FileLayer& files, int dirfd, const std::string& name) {
    Found found;
    found.present = files.statAt(dirfd, name, found.status, false) == 0;
    return found;
}

// What the repair knows of the directory and the journal it acts for.
struct Scene {
    int dirfd = -1;
    dev_t device = 0;
    bool keepsInodes = false;
    bool keepsModes = true;
    bool showsNoLinks = false;  // two names of one file look like two files
    timespec journalWritten{};  // the journal's last change: its last step
};

bool regularHere(const Found& found, const Scene& scene) {
    return found.present && S_ISREG(found.status.st_mode) && found.status.st_dev == scene.device;
}

// Whether the time lies within the step the journal last recorded.
bool ofTheStep(const timespec& time, const Scene& scene) {
    return time.tv_sec >= scene.journalWritten.tv_sec - kStepBefore &&
           time.tv_sec <= scene.journalWritten.tv_sec + kStepAfter;
}

// An empty file of one link that the program made to claim a name: by the time it gives it, which no user's
// empty file carries, or, stopped before the time was given, by the mode 0 it was made with, where the volume
// keeps modes (a stranger cannot give a user's file that mode), during the step. Where the volume keeps no
// modes, a claim stopped before its time is left and told of.
bool placeholder(const Found& found, const Scene& scene) {
    if (!regularHere(found, scene) || found.status.st_size != 0 || found.status.st_nlink != 1) {
        return false;
    }
    return IsPlaceholderTime(found.status.st_mtim.tv_sec) ||
           (scene.keepsModes && (found.status.st_mode & 07777) == 0 && ofTheStep(found.status.st_mtim, scene));
}

// A case-only rename's claims, where the file would otherwise stay hidden: also a claim stopped before it was
// marked, by its making during the step.
bool claimOfTheStep(const Found& found, const Scene& scene) {
    return placeholder(found, scene) || (regularHere(found, scene) && found.status.st_size == 0 &&
                                         found.status.st_nlink == 1 && ofTheStep(found.status.st_mtim, scene));
}

bool sameFile(const Found& a, const Found& b, const Scene& scene) {
    if (scene.keepsInodes) {
        return a.status.st_ino == b.status.st_ino;
    }
    // Where the volume numbers its names rather than its files, the file's links, size and times tell.
    return a.status.st_size == b.status.st_size && a.status.st_mtim.tv_sec == b.status.st_mtim.tv_sec &&
           a.status.st_mtim.tv_nsec == b.status.st_mtim.tv_nsec && a.status.st_ctim.tv_sec == b.status.st_ctim.tv_sec &&
           a.status.st_ctim.tv_nsec == b.status.st_ctim.tv_nsec;
}

// Two names of one file that has no other, the second made by the step: a link's change time is its making.
bool linkedByTheStep(const Found& a, const Found& b, const Scene& scene) {
    return regularHere(a, scene) && regularHere(b, scene) && a.status.st_nlink == 2 && b.status.st_nlink == 2 &&
           sameFile(a, b, scene) && ofTheStep(a.status.st_ctim, scene);
}

// The most of each file read to tell two names of one file apart where the volume shows no links.
constexpr off_t kMostCompared = off_t{64} << 20;

// Where the volume shows no links, the two names a link of the step left: each a file of one link in all the
// volume shows, of the same size and time, holding the same bytes (read no further than kMostCompared).
bool linkedUnseen(FileLayer& files, const Scene& scene, const JournalStep& step, const Found& from, const Found& to) {
    if (!scene.showsNoLinks || !regularHere(from, scene) || !regularHere(to, scene) || from.status.st_nlink != 1 ||
        to.status.st_nlink != 1 || from.status.st_size != to.status.st_size || from.status.st_size > kMostCompared ||
        from.status.st_mtim.tv_sec != to.status.st_mtim.tv_sec ||
        from.status.st_mtim.tv_nsec != to.status.st_mtim.tv_nsec) {
        return false;
    }
    UniqueFd a(files);
    UniqueFd b(files);
    bool same =
        files.openFileAt(scene.dirfd, step.from, a.out()) == 0 && files.openFileAt(scene.dirfd, step.to, b.out()) == 0;
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    std::string first;
    std::string second;
    for (off_t at = 0; same && at < from.status.st_size; at += static_cast<off_t>(kChunk)) {
        same = files.readAt(a.get(), first, at, kChunk) == 0 && files.readAt(b.get(), second, at, kChunk) == 0 &&
               !first.empty() && first == second;
    }
    return same;
}

// A file set aside under a temporary name: a regular file of one name.
bool setAside(const Found& found, const Scene& scene) {
    return regularHere(found, scene) && found.status.st_nlink == 1;
}

enum class Outcome { Nothing, PutRight, StillHidden, Unaccounted };

struct Done {
    Outcome outcome = Outcome::Nothing;
    std::string name;  // the file's name now, or the name left unaccounted for
};

// What a move leaves while it is under way, put right: its claim under to goes; of to linked to from, from goes
// (finished, not taken back: a batch still at work on another mount unlinks from next and finds it gone, which
// leaves the file where it was going). Nothing when the names hold neither.
[[nodiscard]] std::optional<Done> finishUnderWay(FileLayer& files, const Scene& scene, const JournalStep& step,
                                                 const Found& from, const Found& to) {
    if (placeholder(to, scene)) {
        if (files.unlink(scene.dirfd, step.to) != 0) {
            return Done{Outcome::Unaccounted, step.to};
        }
        return from.present ? Done{Outcome::PutRight, step.from} : Done{Outcome::Unaccounted, step.from};
    }
    if (from.present && to.present &&
        (linkedByTheStep(from, to, scene) || linkedUnseen(files, scene, step, from, to))) {
        return files.unlink(scene.dirfd, step.from) == 0 ? Done{Outcome::PutRight, step.to}
                                                         : Done{Outcome::Unaccounted, step.to};
    }
    return std::nullopt;
}

// A move from from to to that stopped after its claim: a placeholder under to, or to linked to from.
[[nodiscard]] Done repairMove(FileLayer& files, const Scene& scene, const JournalStep& step) {
    const Found from = look(files, scene.dirfd, step.from);
    const Found to = look(files, scene.dirfd, step.to);
    if (std::optional<Done> done = finishUnderWay(files, scene, step, from, to)) {
        return *done;
    }
    if (from.present && to.present && regularHere(from, scene) && from.status.st_nlink == 2 && regularHere(to, scene) &&
        sameFile(from, to, scene)) {
        return {Outcome::Unaccounted, step.to};  // two names that the step cannot be shown to have made
    }
    if (!from.present && !to.present) {
        return {Outcome::Unaccounted, step.from};
    }
    // A file under to that the step did not make: no rename of the program's replaces one.
    if (from.present && to.present && !sameFile(from, to, scene)) {
        return {Outcome::Unaccounted, step.to};
    }
    // An empty file with from gone: the file itself renamed, or a claim stopped before it was marked.
    if (!from.present && regularHere(to, scene) && (to.status.st_nlink > 1 || to.status.st_size == 0)) {
        return {Outcome::Unaccounted, step.to};
    }
    return {};
}

// A move recorded ahead with others: the batch took those before the one it stopped in, and none after it.
// Only what that step leaves is looked for, as names may pass from one step to another; and an empty file
// without the mark under the target is named only when made during the step, as other steps' files may be
// empty.
[[nodiscard]] Done repairMoveAhead(FileLayer& files, const Scene& scene, const JournalStep& step) {
    const Found from = look(files, scene.dirfd, step.from);
    const Found to = look(files, scene.dirfd, step.to);
    if (std::optional<Done> done = finishUnderWay(files, scene, step, from, to)) {
        return *done;
    }
    if (from.present && to.present && regularHere(from, scene) && from.status.st_nlink == 2 && regularHere(to, scene) &&
        to.status.st_nlink == 2 && sameFile(from, to, scene)) {
        return {Outcome::Unaccounted, step.to};
    }
    // A second link the step made, its first name moved on meanwhile.
    if (!from.present && regularHere(to, scene) && to.status.st_nlink > 1 && ofTheStep(to.status.st_ctim, scene)) {
        return {Outcome::Unaccounted, step.to};
    }
    if (regularHere(to, scene) && to.status.st_size == 0 && to.status.st_nlink == 1 &&
        ofTheStep(to.status.st_mtim, scene) && !(from.present && sameFile(from, to, scene))) {
        return {Outcome::Unaccounted, step.to};
    }
    return {};
}

// A case-only rename from from through aside to to, in a directory that takes from and to for one name.
[[nodiscard]] Done repairCaseOnly(FileLayer& files, const Scene& scene, const JournalStep& step) {
    const Found aside = look(files, scene.dirfd, step.aside);
    const Found slot = look(files, scene.dirfd, step.from);
    if (!aside.present) {
        return slot.present ? Done{} : Done{Outcome::Unaccounted, step.from};
    }
    // The first step's claim, or a second name of the file from either step: the file has its name already.
    // With the name empty, an empty file aside is the file itself.
    if (slot.present && (claimOfTheStep(aside, scene) || linkedByTheStep(slot, aside, scene))) {
        return files.unlink(scene.dirfd, step.aside) == 0 ? Done{Outcome::PutRight, step.from}
                                                          : Done{Outcome::Unaccounted, step.aside};
    }
    if (!setAside(aside, scene)) {
        return {Outcome::Unaccounted, step.aside};
    }
    if (slot.present) {
        // The second step's claim goes; any other file under the name is a newcomer's, and stays.
        if (!claimOfTheStep(slot, scene) || files.unlink(scene.dirfd, step.from) != 0) {
            return {Outcome::StillHidden, step.aside};
        }
    }
    return files.moveWithoutReplacing(scene.dirfd, step.aside, step.from) == 0 ? Done{Outcome::PutRight, step.from}
                                                                               : Done{Outcome::StillHidden, step.aside};
}

// Volumes whose files all show the mode the mount gives: FAT, exFAT and NTFS in the kernel, and FUSE volumes
// on a block device (exFAT, FAT and NTFS through FUSE), whose device number is the device's.
bool keepsModes(unsigned long type, dev_t device) {
    switch (type) {
        case kFatVolume:
        case kExfatVolume:
        case kNtfsVolume:
        case kNtfs3Volume:
            return false;
        case kFuseVolume:
            return major(device) == 0;
        default:
            return true;
    }
}

enum class Verdict { Stranger, Held, Waiting, Act };

struct Reading {
    Verdict verdict = Verdict::Stranger;
    std::vector<JournalStep> steps;
    struct stat status {};
};

bool stillFor(const struct stat& status, long seconds) {
    return static_cast<long>(std::time(nullptr)) - status.st_mtim.tv_sec >= seconds;
}

// A journal whose header a stop cut short: the start of what the program writes there, for the process its
// name gives, and nothing after it.
bool headerBegun(std::string_view content, long pid) {
    const std::string begun = std::string(kMagic) + std::to_string(pid) + " ";
    const std::size_t common = std::min(content.size(), begun.size());
    if (content.substr(0, common) != std::string_view(begun).substr(0, common)) {
        return false;
    }
    content.remove_prefix(common);
    const std::size_t end = std::min(content.find('\n'), content.size());
    const std::string_view host = content.substr(0, end);
    return std::all_of(host.begin(), host.end(), [](char c) { return c > ' ' && c != 0x7f; }) &&
           (end == content.size() || zeros(content.substr(end + 1)));
}

// What the open journal holds, read no further than the size seen for its name and checked whole: a journal
// of the process pid, or the start of its header.
[[nodiscard]] std::optional<Contents> openedContents(FileLayer& files, int fd, const struct stat& seen, long pid,
                                                     const NameLimit& limit) {
    struct stat opened {};
    std::string content;
    if (files.statFd(fd, opened) != 0 || opened.st_ino != seen.st_ino || opened.st_dev != seen.st_dev ||
        opened.st_size != seen.st_size || files.readAt(fd, content, 0, static_cast<std::size_t>(seen.st_size)) != 0) {
        return std::nullopt;
    }
    if (content.size() < static_cast<std::size_t>(kJournalSize)) {
        return headerBegun(content, pid) ? std::optional<Contents>(Contents{Writer{pid, {}}, {}}) : std::nullopt;
    }
    std::optional<Contents> contents = contentsOf(content, limit);
    if (!contents || contents->writer.pid != pid) {
        return std::nullopt;
    }
    return contents;
}

// Reads and checks the journal, holding fd open on it; decides whether it may be acted on now.
[[nodiscard]] Reading readJournal(FileLayer& files, const Scene& scene, const std::string& name, const NameLimit& limit,
                                  UniqueFd& fd) {
    Reading reading;
    const std::optional<long> named = processOf(name, kPrefix);
    struct stat& seen = reading.status;
    if (!named || files.statAt(scene.dirfd, name, seen, false) != 0 || !S_ISREG(seen.st_mode) || seen.st_nlink != 1 ||
        seen.st_dev != scene.device || seen.st_size < 0 || seen.st_size > kJournalSize) {
        return reading;
    }
    // Stopped before its first step: still of the mode 0 it is made with; where the volume keeps no modes, empty
    // or with its header cut short.
    const bool modeZero = scene.keepsModes && (seen.st_mode & 07777) == 0;
    if (scene.keepsModes && !modeZero && seen.st_size < kJournalSize) {
        return reading;
    }
    const bool early = modeZero || seen.st_size < kJournalSize;
    Writer writer{*named, {}};
    if (files.openFileAt(scene.dirfd, name, fd.out()) == 0) {
        std::optional<Contents> contents = openedContents(files, fd.get(), seen, *named, limit);
        if (!contents || (early && !contents->steps.empty())) {
            return reading;
        }
        writer = contents->writer;
        reading.steps = std::move(contents->steps);
        if (files.lockFile(fd.get()) == EWOULDBLOCK) {
            reading.verdict = Verdict::Held;
            return reading;
        }
    } else if (!modeZero) {
        return reading;
    }
    // A journal without its machine's name is taken for this machine's.
    const bool gone = (writer.host.empty() || writer.host == hostName()) && writerGone(writer.pid);
    reading.verdict = gone || stillFor(seen, kJournalStillForSeconds) ? Verdict::Act : Verdict::Waiting;
    return reading;
}

}  // namespace

bool IsJournalName(std::string_view name) {
    return name.size() > kPrefix.size() && name.substr(0, kPrefix.size()) == kPrefix;
}

std::vector<std::string> JournalNamesIn(const DirectorySnapshot& listing) {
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

int RenameJournal::open() {
    const std::string base = std::string(kPrefix) + std::to_string(::getpid()) + "-";
    int error = EEXIST;
    for (long n = 0; n < kFreshNames && error == EEXIST; ++n) {
        m_name = base + std::to_string(n);
        error = m_files.createOwnFile(m_dirfd, m_name, m_fd.out());
    }
    if (error != 0) {
        return error;
    }
    // Both slots are taken now, so that no later step needs room the volume may not have.
    std::string header = std::string(kMagic) + writer();
    header.resize(static_cast<std::size_t>(kJournalSize), '\0');
    error = m_files.writeAt(m_fd.get(), header, 0);
    if (error == 0) {
        // Of mode 0 until now, the mark of a journal stopped before its header; a volume that keeps no modes
        // ignores or refuses this, and loses nothing by it.
        static_cast<void>(m_files.changeMode(m_fd.get(), 0600));
        error = m_files.lockFile(m_fd.get());
        // A volume without locks leaves the process number in the header to tell.
        if (error == ENOLCK || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
            error = 0;
        }
    }
    if (error == 0) {
        error = m_files.syncFd(m_fd.get());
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
    std::size_t taken = 0;
    return recordAhead({&step, 1}, taken);
}

int RenameJournal::recordAhead(std::span<const JournalStep> steps, std::size_t& taken) {
    ++m_sequence;
    std::string bytes;
    taken = 0;
    for (const JournalStep& step : steps.first(std::min(steps.size(), kMostStepsAhead))) {
        const std::string encoded = encode(step, m_sequence);
        if (bytes.size() + encoded.size() > static_cast<std::size_t>(kSlotSize) ||
            (taken > 0 && step.kind != JournalStep::Kind::Move)) {
            break;
        }
        bytes += encoded;
        ++taken;
    }
    if (taken == 0) {
        return ENAMETOOLONG;
    }
    // The whole slot, so that nothing of an earlier record follows this one.
    bytes.resize(static_cast<std::size_t>(kSlotSize), '\0');
    return m_files.writeAt(m_fd.get(), bytes, kSlotSize * static_cast<off_t>(1 + m_sequence % 2));
}

void RenameJournal::remove() {
    if (!m_fd.valid()) {
        return;
    }
    struct stat own {};
    struct stat named {};
    const bool known = m_files.statFd(m_fd.get(), own) == 0;
    const bool inPlace = known && m_files.statAt(m_dirfd, m_name, named, false) == 0 && named.st_dev == own.st_dev &&
                         named.st_ino == own.st_ino;
    // Another program moved it, with the files or the directory: it goes from where it is now.
    std::string moved;
    struct stat there {};
    if (!inPlace && known && own.st_nlink > 0 &&
        (m_files.realPath("/proc/self/fd/" + std::to_string(m_fd.get()), moved) != 0 ||
         m_files.statAt(AT_FDCWD, moved, there, false) != 0 || there.st_dev != own.st_dev ||
         there.st_ino != own.st_ino)) {
        moved.clear();
    }
    // Closed first: a FUSE volume keeps an open file that is unlinked under a hidden name of its own until it
    // is closed, and a stop in between would leave that name for good.
    m_fd.reset();
    // A journal that stays is one whose writer is gone: the next run's repair removes it.
    if (inPlace) {
        static_cast<void>(m_files.unlink(m_dirfd, m_name));
    } else if (!moved.empty()) {
        static_cast<void>(m_files.unlink(AT_FDCWD, moved));
    }
}

void RenameJournal::keep() {
    m_fd.reset();
}

namespace {

// Whether a journal can be in the directory at all: everywhere but on the native local volumes, where a batch
// writes one only in a directory that folds case. The journal's own name tells, spelled in the other case.
bool mayHoldJournals(FileLayer& files, int dirfd, unsigned long type, const std::string& journal) {
    return !IsNativeLocalVolume(type) ||
           RuleFromSample(files, dirfd, FlipAsciiCase(journal), false) == CaseRule::Folded;
}

void tell(Repair& repair, const Done& done, const JournalStep& step) {
    switch (done.outcome) {
        case Outcome::PutRight:
            repair.putRight.push_back(done.name);
            break;
        case Outcome::StillHidden:
            repair.stillHidden.emplace_back(step.from, done.name);
            break;
        case Outcome::Unaccounted:
            repair.unaccounted.push_back(done.name);
            break;
        case Outcome::Nothing:
            break;
    }
}

}  // namespace

namespace {

// Puts right the rename the journal records, whose writer is gone, and removes the journal unless a file stays
// hidden.
void actOn(FileLayer& files, const Scene& scene, const std::string& name, const Reading& reading, UniqueFd& fd,
           Repair& repair) {
    Done done;
    if (reading.steps.size() == 1) {
        const JournalStep& step = reading.steps.front();
        done =
            step.kind == JournalStep::Kind::Move ? repairMove(files, scene, step) : repairCaseOnly(files, scene, step);
        tell(repair, done, step);
    } else {
        for (const JournalStep& step : reading.steps) {
            done = repairMoveAhead(files, scene, step);
            tell(repair, done, step);
        }
    }
    // Closed before it goes, as the batch does with its own.
    fd.reset();
    struct stat now {};
    if (done.outcome != Outcome::StillHidden && files.statAt(scene.dirfd, name, now, false) == 0 &&
        now.st_ino == reading.status.st_ino && now.st_dev == reading.status.st_dev) {
        // A journal left in place is read again by the next run, which finds nothing more to do.
        static_cast<void>(files.unlink(scene.dirfd, name));
    }
}

}  // namespace

Repair RepairStoppedRuns(FileLayer& files, const std::string& directory, const std::vector<std::string>& names) {
    Repair repair;
    OpenDirectory dir(files, directory);
    if (dir.error() != 0 || names.empty()) {
        return repair;
    }
    unsigned long type = 0;
    struct stat self {};
    NameLimit limit;
    if (files.volumeType(dir.fd(), type) != 0 || files.statFd(dir.fd(), self) != 0 || files.mayWrite(dir.fd()) != 0 ||
        files.nameLimit(dir.fd(), limit) != 0) {
        return repair;
    }
    Scene scene;
    scene.dirfd = dir.fd();
    scene.device = self.st_dev;
    scene.keepsInodes = KeepsInodes(files, dir.fd());
    scene.keepsModes = keepsModes(type, self.st_dev);
    scene.showsNoLinks = ShowsNoLinks(dir.fd(), self.st_dev);
    bool changed = false;
    for (const std::string& name : names) {
        if (!IsJournalName(name) || !mayHoldJournals(files, dir.fd(), type, name)) {
            continue;
        }
        UniqueFd fd(files);
        const Reading reading = readJournal(files, scene, name, limit, fd);
        if (reading.verdict == Verdict::Stranger) {
            repair.strangers.push_back(name);
        } else if (reading.verdict == Verdict::Waiting) {
            repair.waiting.push_back(name);
        } else if (reading.verdict == Verdict::Act) {
            scene.journalWritten = reading.status.st_mtim;
            actOn(files, scene, name, reading, fd, repair);
            changed = true;
        }
    }
    if (changed) {
        // Best effort: a repair lost with the volume is made again by the next run, from the journal.
        static_cast<void>(files.syncDirectory(dir.fd()));
    }
    return repair;
}

}  // namespace ordano
