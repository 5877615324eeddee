// SPDX-License-Identifier: GPL-3.0-or-later
// One date reader process, as the program drives it: started, handed files, waited for, killed.
#include "selection/DateReaderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

// Drives a child process that reads one file after another, over a socket pair. Files wait in
// m_queue in the order they were handed over; submit only sends to a reader that is already
// running, while collect starts one if needed and answers for the front of the queue. As replies
// come in that same order, the front is the file the reader is on, and it alone is answered
// without a date when the reader fails. The rest stay queued, their descriptors still open, and
// are sent again to the next reader.
extern char** environ;

namespace ordano {

void DateReaderProcess::submit(std::size_t index, UniqueFd fd, KeyValue otherwise) {
    m_queue.push_back(Pending{index, std::move(fd), otherwise, 0, false});
    if (m_queue.size() == 1) {
        m_headSince = Clock::now();
    }
    // Without a reader the file just waits for collect. After a failed send nothing is lost
    // either: collect starts a new reader and sends the whole queue again.
    if (m_pid > 0 && !sendUnsent()) {
        stop();
    }
}

// The queue must not be empty. A cancelled call takes no file off it, and the index 0 in its
// result names none.
DateReaderProcess::Result DateReaderProcess::collect() {
    if (m_unusable) {
        return pop(Answer::NoDate, 0);
    }
    if (m_pid < 0) {
        if (const auto failed = start()) {
            return *failed == Answer::Cancelled ? Result{0, Answer::Cancelled, 0, 0} : pop(*failed, 0);
        }
        // The new reader has seen none of these. If files 1, 2 and 3 were sent and 1 ran out of
        // time, 2 and 3 go out again as 1 and 2, since start sets the count back.
        for (Pending& file : m_queue) {
            file.sent = false;
        }
        // The time the reader took to start is not charged to the first file.
        m_headSince = Clock::now();
    }
    if (!sendUnsent()) {
        // Ended: the file it was on is the first.
        stop();
        return pop(Answer::NoDate, 0);
    }
    date_reader::Reply reply{};
    switch (wait(reply, m_queue.front().number, m_headSince + m_readTime)) {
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

DateReaderProcess::Result DateReaderProcess::pop(Answer answer, KeyValue taken) {
    Pending file = std::move(m_queue.front());
    m_queue.pop_front();
    file.fd.reset();
    // The time of the next file counts from here.
    m_headSince = Clock::now();
    return Result{file.index, answer, taken, file.otherwise};
}

bool DateReaderProcess::sendUnsent() {
    for (Pending& file : m_queue) {
        if (!file.sent) {
            // Counted up before use, so files begin at 1 and 0 is left for the reader's first
            // reply, that it is ready.
            file.number = ++m_number;
            if (!send(date_reader::Request{file.number}, file.fd.get())) {
                return false;
            }
            file.sent = true;
        }
    }
    return true;
}

std::optional<DateReaderProcess::Answer> DateReaderProcess::start() {
    m_number = 0;
    int ends[2] = {-1, -1};
    // Packets keep each request and reply whole. Close-on-exec keeps both ends out of other
    // programs started meanwhile, where a copy of the reader's end would hide that the reader has
    // ended.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        m_unusable = true;
        return Answer::NoDate;
    }
    UniqueFd readerEnd(ends[1]);
    // The reader's end becomes its descriptor 3, which must not be where it is already: dup2 onto
    // itself would leave it to be closed at exec.
    if (readerEnd.get() == date_reader::kSocketFd) {
        readerEnd = UniqueFd(::fcntl(readerEnd.get(), F_DUPFD_CLOEXEC, date_reader::kSocketFd + 1));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Must come before the opens, as the actions run in this order: were the reader's end
    // descriptor 0, 1 or 2, /dev/null would replace it first.
    posix_spawn_file_actions_adddup2(&actions, readerEnd.get(), date_reader::kSocketFd);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t every;
    // Blocked and ignored signals are passed on through exec. With SIGXCPU among them, the
    // reader's soft limit on processor time would not end it.
    sigemptyset(&every);
    posix_spawnattr_setsigmask(&attributes, &every);
    sigfillset(&every);
    posix_spawnattr_setsigdefault(&attributes, &every);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::array<char*, 2> arguments{const_cast<char*>(kDateReaderName), nullptr};
    // Through vfork and exec at once: nothing of this threaded process runs in the child.
    const int error = !readerEnd.valid()
                          ? EMFILE
                          : ::posix_spawn(&m_pid, m_program.c_str(), &actions, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // With a copy left open here, the end of the reader would not show as end of file on m_socket.
    readerEnd.reset();
    m_socket = UniqueFd(ends[0]);
    if (error != 0) {
        // A failed spawn may leave any value here, and stop would kill the process of that number.
        m_pid = -1;
        stop();
        m_unusable = true;
        return Answer::NoDate;
    }
    date_reader::Reply ready{};
    switch (wait(ready, 0, Clock::now() + m_readTime)) {
        case Wait::Replied:
            if (ready.status == date_reader::kReady) {
                return std::nullopt;
            }
            break;
        case Wait::Cancelled:
            // Not marked unusable, as being cancelled says nothing about the reader.
            stop();
            return Answer::Cancelled;
        case Wait::Failed:
            break;
    }
    stop();
    m_unusable = true;
    return Answer::NoDate;
}

void DateReaderProcess::stop() {
    // Zero or a negative number would make kill signal a whole group of processes or more.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        // Until it is waited for, the killed child keeps its process number, so the number cannot
        // have passed to another process.
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    m_pid = -1;
    m_socket.reset();
}

bool DateReaderProcess::send(const date_reader::Request& request, int fd) const {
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
    // The reader gets a duplicate; this one stays open, which is what lets the file be sent again.
    std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    ssize_t sent = 0;
    do {
        // With MSG_NOSIGNAL a reader that has ended gives an error here, not a SIGPIPE that could
        // end the program.
        sent = ::sendmsg(m_socket.get(), &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(sizeof request);
}

DateReaderProcess::Wait DateReaderProcess::wait(date_reader::Reply& reply, std::uint64_t number,
                                                Clock::time_point deadline) const {
    for (;;) {
        // Rounded up, so that 0.3 ms left waits 1 ms and does not count as run out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return Wait::Failed;
        }
        std::array<pollfd, 2> waits{pollfd{m_socket.get(), POLLIN, 0}, pollfd{m_cancelFd, POLLIN, 0}};
        const int ready = ::poll(waits.data(), waits.size(), static_cast<int>(left));
        if (ready < 0 && errno != EINTR) {
            return Wait::Failed;
        }
        // Looked at first, so cancelling wins over a reply that came at the same moment.
        if (waits[1].revents != 0) {
            return Wait::Cancelled;
        }
        // Timed out or interrupted: the next round works out what is left and fails once that is
        // nothing.
        if (waits[0].revents == 0) {
            continue;
        }
        const ssize_t got = ::recv(m_socket.get(), &reply, sizeof reply, MSG_DONTWAIT);
        // End of file (0 bytes), a packet of another size or another number all fall through to
        // Failed, as replies can then no longer be matched to files.
        if (got == static_cast<ssize_t>(sizeof reply) && reply.number == number) {
            return Wait::Replied;
        }
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        return Wait::Failed;
    }
}

}  // namespace ordano
