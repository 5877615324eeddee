// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the files of the target list, read side by side; the dates taken through date reader processes.
#include "selection/FileKeys.h"

#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <numeric>
#include <utility>

#include "core/ParallelFor.h"
#include "selection/DateReaderProcess.h"

namespace ordano {

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

// The program set by UseDateReader; made on first use, so that it may be set while statics are made.
struct ChosenProgram {
    std::mutex lock;
    std::string program;
};
ChosenProgram& chosenProgram() {
    static ChosenProgram chosen;
    return chosen;
}

KeyValue modificationTime(const struct stat& status) {
    return static_cast<KeyValue>(status.st_mtim.tv_sec) * kNanosPerSecond + status.st_mtim.tv_nsec;
}

// The key of the named file, or, for its date taken, the file opened (fd) for a date reader to read and the key
// should it have none.
KeyValue startKey(FileLayer& files, int dirfd, const std::string& name, FileKey key, UniqueFd& fd,
                  KeyProgress& progress) {
    struct stat status {};
    if (files.statAt(dirfd, name, status, true) != 0) {
        progress.countUnread();
        return kUnreadKey;
    }
    switch (key) {
        case FileKey::Size:
            return static_cast<KeyValue>(status.st_size);
        case FileKey::DateModified:
            return modificationTime(status);
        case FileKey::DateTaken:
            break;
    }
    // Only a plain file is opened, and only what was opened is read: a pipe would wait for a writer, a
    // device may act on being opened.
    if (S_ISREG(status.st_mode) && files.openFileAt(dirfd, name, fd.out()) == 0) {
        struct stat opened {};
        if (files.statFd(fd.get(), opened) == 0 && S_ISREG(opened.st_mode)) {
            return modificationTime(status);
        }
        fd.reset();
    }
    progress.countWithoutDateTaken();
    return modificationTime(status);
}

// Files handed to a date reader before the first of them is answered.
constexpr std::size_t kFilesAhead = 2;

// What the threads of one reading share: each takes the next file still unread, so a slow file holds up only
// its own thread, and writes only the keys of the files it took.
struct SharedReading {
    FileLayer& files;
    int dirfd;
    const std::vector<std::string>& names;
    FileKey key;
    KeyProgress& progress;
    std::vector<KeyValue>& keys;
    std::atomic<std::size_t> next{0};

    // Takes files until the reader holds kFilesAhead, keying at once those it need not read; false once every
    // file is taken.
    bool feed(DateReaderProcess& reader) {
        while (reader.pending() < kFilesAhead && !progress.cancelled()) {
            const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= names.size()) {
                return false;
            }
            UniqueFd fd(files);
            const KeyValue known = startKey(files, dirfd, names[i], key, fd, progress);
            if (fd.valid()) {
                reader.submit(i, std::move(fd), known);
            } else {
                keys[i] = known;
                progress.countRead();
            }
        }
        return true;
    }

    // Keeps a reader's answer; false where the reading was cancelled.
    bool keep(const DateReaderProcess::Result& result) {
        if (result.answer == DateReaderProcess::Answer::Cancelled) {
            return false;
        }
        if (result.answer == DateReaderProcess::Answer::Dated) {
            keys[result.index] = result.taken;
        } else {
            keys[result.index] = result.otherwise;
            progress.countWithoutDateTaken();
        }
        progress.countRead();
        return true;
    }

    // One thread's part, with a date reader of its own.
    void readPart(const std::string& program) {
        DateReaderProcess reader(program, progress.cancelFd(), kDateReadTime);
        bool more = true;
        while (!progress.cancelled()) {
            more = more && feed(reader);
            if (reader.pending() == 0) {
                if (!more) {
                    return;
                }
                continue;
            }
            if (!keep(reader.collect())) {
                return;
            }
        }
    }
};

}  // namespace

std::string DateReaderProgram() {
    {
        ChosenProgram& chosen = chosenProgram();
        const std::lock_guard lock(chosen.lock);
        if (!chosen.program.empty()) {
            return chosen.program;
        }
    }
    std::array<char, 4096> self{};
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length > 0) {
        std::string beside(self.data(), static_cast<std::size_t>(length));
        beside.erase(beside.rfind('/') + 1);
        beside += kDateReaderName;
        if (::access(beside.c_str(), X_OK) == 0) {
            return beside;
        }
    }
    return ORDANO_DATE_READER_INSTALLED;
}

void UseDateReader(std::string program) {
    ChosenProgram& chosen = chosenProgram();
    const std::lock_guard lock(chosen.lock);
    chosen.program = std::move(program);
}

KeyProgress::KeyProgress() : m_cancelFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void KeyProgress::cancel() {
    m_cancelled.store(true, std::memory_order_relaxed);
    if (m_cancelFd.valid()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_cancelFd.get(), &one, sizeof one);
    }
}

std::optional<std::vector<KeyValue>> ReadFileKeys(FileLayer& files, const std::string& directory,
                                                  const std::vector<std::string>& names, FileKey key,
                                                  KeyProgress& progress) {
    std::vector<KeyValue> keys(names.size(), kUnreadKey);
    UniqueFd dirfd(files);
    if (names.empty() || files.openDirectoryFd(directory, dirfd.out()) != 0) {
        progress.countUnread(names.size());
        progress.countRead(names.size());
        return keys;
    }
    const std::string program = key == FileKey::DateTaken ? DateReaderProgram() : std::string();
    constexpr std::size_t kFilesPerThread = 16;
    const std::size_t threads =
        std::clamp<std::size_t>((names.size() + kFilesPerThread - 1) / kFilesPerThread, 1, ParallelThreads());
    SharedReading reading{files, dirfd.get(), names, key, progress, keys};
    ParallelFor(threads, [&](std::size_t) { reading.readPart(program); });
    dirfd.reset();
    if (progress.cancelled()) {
        return std::nullopt;
    }
    return keys;
}

std::vector<std::size_t> OrderOfKeys(const std::vector<KeyValue>& keys) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

FileKeyReading::FileKeyReading(FileLayer& files, std::string directory, std::vector<std::string> names, FileKey key,
                               QObject* parent)
    : QObject(parent), m_files(files), m_directory(std::move(directory)), m_names(std::move(names)), m_key(key) {
    connect(
        this, &FileKeyReading::threadEnded, this,
        [this] {
            // The thread's keys are this thread's only once it has ended.
            m_thread.join();
            m_keys = m_progress.cancelled() ? std::nullopt : std::move(m_read);
            emit finished();
        },
        Qt::QueuedConnection);
    m_thread = std::thread([this] {
        m_read = ReadFileKeys(m_files, m_directory, m_names, m_key, m_progress);
        emit threadEnded(QPrivateSignal());
    });
}

FileKeyReading::~FileKeyReading() {
    cancel();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

}  // namespace ordano
