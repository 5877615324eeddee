// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the files of the target list; the dates taken come from date reader processes.
#include "FileKeys.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <numeric>
#include <utility>

#include "DateReaderProtocol.h"
#include "ParallelFor.h"

extern char** environ;

namespace ordano {

namespace {

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
constexpr const char* kDateReaderName = "ordano-date-reader";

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

// One date reader process, started when first needed and replaced when it fails. It is handed a few files
// ahead, so that it never waits for the thread that feeds it; the file it is reading has kDateReadTime from
// the moment it started on it, or the reader is killed.
class DateReaderProcess {
public:
    enum class Answer { Dated, NoDate, Cancelled };
    struct Result {
        std::size_t index;
        Answer answer;
        KeyValue taken;
        KeyValue otherwise;  // the key should it have no date taken
    };

    DateReaderProcess(FileLayer& files, std::string program, int cancelFd)
        : m_files(files), m_program(std::move(program)), m_cancelFd(cancelFd) {}
    ~DateReaderProcess() {
        stop();
        for (const Pending& file : m_queue) {
            m_files.closeFd(file.fd);
        }
    }
    DateReaderProcess(const DateReaderProcess&) = delete;
    DateReaderProcess& operator=(const DateReaderProcess&) = delete;

    std::size_t pending() const { return m_queue.size(); }

    // Hands over the open regular file of entry index, which stays open until its answer is collected.
    void submit(std::size_t index, int fd, KeyValue otherwise) {
        m_queue.push_back(Pending{index, fd, otherwise, 0, false});
        if (m_queue.size() == 1) {
            m_headSince = Clock::now();
        }
        if (m_pid > 0 && !sendUnsent()) {
            stop();
        }
    }

    // The answer for the file handed over first.
    Result collect() {
        if (m_unusable) {
            return pop(Answer::NoDate, 0);
        }
        if (m_pid < 0) {
            if (const auto failed = start()) {
                return *failed == Answer::Cancelled ? Result{0, Answer::Cancelled, 0, 0} : pop(*failed, 0);
            }
            for (Pending& file : m_queue) {
                file.sent = false;
            }
            m_headSince = Clock::now();
        }
        if (!sendUnsent()) {
            // Ended: the file it was on is the first.
            stop();
            return pop(Answer::NoDate, 0);
        }
        date_reader::Reply reply{};
        switch (wait(reply, m_queue.front().number, m_headSince + kDateReadTime)) {
            case Wait::Replied:
                return reply.status == date_reader::kDated ? pop(Answer::Dated, reply.value) : pop(Answer::NoDate, 0);
            case Wait::Cancelled:
                stop();
                return Result{0, Answer::Cancelled, 0, 0};
            case Wait::Failed:
                break;
        }
        // Too slow, ended or confused: the files after this one go to a new reader.
        stop();
        return pop(Answer::NoDate, 0);
    }

private:
    using Clock = std::chrono::steady_clock;
    enum class Wait { Replied, Cancelled, Failed };
    struct Pending {
        std::size_t index;
        int fd;
        KeyValue otherwise;
        std::uint64_t number;
        bool sent;
    };

    Result pop(Answer answer, KeyValue taken) {
        const Pending file = m_queue.front();
        m_queue.pop_front();
        m_files.closeFd(file.fd);
        m_headSince = Clock::now();
        return Result{file.index, answer, taken, file.otherwise};
    }

    bool sendUnsent() {
        for (Pending& file : m_queue) {
            if (!file.sent) {
                file.number = ++m_number;
                if (!send(date_reader::Request{file.number}, file.fd)) {
                    return false;
                }
                file.sent = true;
            }
        }
        return true;
    }

    // Starts the reader and waits until it is ready; otherwise what to answer for the file. A reader that cannot
    // be started is not tried again.
    std::optional<Answer> start() {
        m_number = 0;
        int ends[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
            m_unusable = true;
            return Answer::NoDate;
        }
        // The reader's end becomes its descriptor 3, which must not be where it is already: dup2 onto
        // itself would leave it to be closed at exec.
        if (ends[1] == date_reader::kSocketFd) {
            const int moved = ::fcntl(ends[1], F_DUPFD_CLOEXEC, date_reader::kSocketFd + 1);
            ::close(ends[1]);
            ends[1] = moved;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], date_reader::kSocketFd);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t every;
        sigemptyset(&every);
        posix_spawnattr_setsigmask(&attributes, &every);
        sigfillset(&every);
        posix_spawnattr_setsigdefault(&attributes, &every);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        std::array<char*, 2> arguments{const_cast<char*>(kDateReaderName), nullptr};
        // Through vfork and exec at once: nothing of this threaded process runs in the child.
        const int error =
            ends[1] < 0 ? EMFILE
                        : ::posix_spawn(&m_pid, m_program.c_str(), &actions, &attributes, arguments.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (ends[1] >= 0) {
            ::close(ends[1]);
        }
        m_socket = ends[0];
        if (error != 0) {
            m_pid = -1;
            stop();
            m_unusable = true;
            return Answer::NoDate;
        }
        date_reader::Reply ready{};
        switch (wait(ready, 0, Clock::now() + kDateReadTime)) {
            case Wait::Replied:
                if (ready.status == date_reader::kReady) {
                    return std::nullopt;
                }
                break;
            case Wait::Cancelled:
                stop();
                return Answer::Cancelled;
            case Wait::Failed:
                break;
        }
        stop();
        m_unusable = true;
        return Answer::NoDate;
    }

    void stop() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        m_pid = -1;
        if (m_socket >= 0) {
            ::close(m_socket);
        }
        m_socket = -1;
    }

    bool send(const date_reader::Request& request, int fd) const {
        iovec data{const_cast<date_reader::Request*>(&request), sizeof request};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
        ssize_t sent = 0;
        do {
            sent = ::sendmsg(m_socket, &message, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent == static_cast<ssize_t>(sizeof request);
    }

    // The reply numbered number (0 for the reader's first, that it is ready).
    Wait wait(date_reader::Reply& reply, std::uint64_t number, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                return Wait::Failed;
            }
            std::array<pollfd, 2> waits{pollfd{m_socket, POLLIN, 0}, pollfd{m_cancelFd, POLLIN, 0}};
            const int ready = ::poll(waits.data(), waits.size(), static_cast<int>(left));
            if (ready < 0 && errno != EINTR) {
                return Wait::Failed;
            }
            if (waits[1].revents != 0) {
                return Wait::Cancelled;
            }
            if (waits[0].revents == 0) {
                continue;
            }
            const ssize_t got = ::recv(m_socket, &reply, sizeof reply, MSG_DONTWAIT);
            if (got == static_cast<ssize_t>(sizeof reply) && reply.number == number) {
                return Wait::Replied;
            }
            if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
                continue;
            }
            return Wait::Failed;
        }
    }

    FileLayer& m_files;
    std::string m_program;
    int m_cancelFd;
    std::deque<Pending> m_queue;
    Clock::time_point m_headSince;
    pid_t m_pid = -1;
    int m_socket = -1;
    std::uint64_t m_number = 0;
    bool m_unusable = false;
};

// The key of the named file, or, for its date taken, the file opened (fd) for a date reader to read and the key
// should it have none.
KeyValue startKey(FileLayer& files, int dirfd, const std::string& name, FileKey key, int& fd, KeyProgress& progress) {
    fd = -1;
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
    if (S_ISREG(status.st_mode) && files.openFileAt(dirfd, name, fd) == 0) {
        struct stat opened {};
        if (files.statFd(fd, opened) == 0 && S_ISREG(opened.st_mode)) {
            return modificationTime(status);
        }
        files.closeFd(fd);
        fd = -1;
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
            int fd = -1;
            const KeyValue known = startKey(files, dirfd, names[i], key, fd, progress);
            if (fd >= 0) {
                reader.submit(i, fd, known);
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
        DateReaderProcess reader(files, program, progress.cancelFd());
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

KeyProgress::~KeyProgress() {
    if (m_cancelFd >= 0) {
        ::close(m_cancelFd);
    }
}

void KeyProgress::cancel() {
    m_cancelled.store(true, std::memory_order_relaxed);
    if (m_cancelFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_cancelFd, &one, sizeof one);
    }
}

std::optional<std::vector<KeyValue>> ReadFileKeys(FileLayer& files, const std::string& directory,
                                                  const std::vector<std::string>& names, FileKey key,
                                                  KeyProgress& progress) {
    std::vector<KeyValue> keys(names.size(), kUnreadKey);
    int dirfd = -1;
    if (names.empty() || files.openDirectoryFd(directory, dirfd) != 0) {
        progress.countUnread(names.size());
        progress.countRead(names.size());
        return keys;
    }
    const std::string program = key == FileKey::DateTaken ? DateReaderProgram() : std::string();
    constexpr std::size_t kFilesPerThread = 16;
    const std::size_t threads =
        std::clamp<std::size_t>((names.size() + kFilesPerThread - 1) / kFilesPerThread, 1, ParallelThreads());
    SharedReading reading{files, dirfd, names, key, progress, keys};
    ParallelFor(threads, [&](std::size_t) { reading.readPart(program); });
    files.closeFd(dirfd);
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
