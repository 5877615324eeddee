// SPDX-License-Identifier: GPL-3.0-or-later
// The date reader: a process the program starts to read the dates taken of the files it hands over, one at a
// time, so that a file that makes the library loop or grow costs only this process, which the program kills.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "selection/DateReaderProtocol.h"
#include "selection/DateTaken.h"

namespace {

using namespace ordano::date_reader;

// A sanitizer's run-time maps its shadow memory as it goes and writes its reports where it is told: in a
// build with one, the reader's memory and files are not limited.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Sets the soft limit, or both, within the hard limit the process was given.
void limit(int resource, rlim_t most, bool hardToo = true) {
    rlimit value{};
    if (::getrlimit(resource, &value) == 0) {
        value.rlim_cur = value.rlim_max == RLIM_INFINITY ? most : std::min(most, value.rlim_max);
        if (hardToo) {
            value.rlim_max = value.rlim_cur;
        }
        ::setrlimit(resource, &value);
    }
}

// The processor time this process has used so far, in whole seconds, rounded up.
rlim_t secondsUsed() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const timeval& user = usage.ru_utime;
    const timeval& system = usage.ru_stime;
    return static_cast<rlim_t>(user.tv_sec + system.tv_sec + 1);
}

// The next request and the descriptor it carries (-1 for none); false at the end of the socket.
bool receive(Request& request, int& fd) {
    fd = -1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
    iovec data{&request, sizeof request};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got = 0;
    do {
        got = ::recvmsg(kSocketFd, &message, MSG_CMSG_CLOEXEC);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        return false;
    }
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS &&
            header->cmsg_len == CMSG_LEN(sizeof(int))) {
            std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
        }
    }
    if (static_cast<std::size_t>(got) != sizeof request) {
        request.number = 0;
    }
    return true;
}

bool send(const Reply& reply) {
    ssize_t sent = 0;
    do {
        sent = ::send(kSocketFd, &reply, sizeof reply, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(sizeof reply);
}

}  // namespace

int main() {
    // Nothing but the standard streams and the socket stays open, whatever the program had open.
    ::close_range(kSocketFd + 1, ~0U, 0);
    // Memory of its own (the library's allocations, not the read-only mappings of the file it reads), no
    // file written, no core left by a crash, few files open.
    if (!kSanitized) {
        limit(RLIMIT_DATA, kMemoryBytes);
        limit(RLIMIT_FSIZE, 0);
    }
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_NOFILE, 16);
    if (!send(Reply{0, kReady, 0})) {
        return 1;
    }
    Request request{};
    int fd = -1;
    while (receive(request, fd)) {
        Reply reply{request.number, kNoDate, 0};
        if (fd >= 0) {
            // Should the program be gone, a file that loops ends here all the same.
            limit(RLIMIT_CPU, secondsUsed() + kCpuSecondsPerFile, false);
            // The file as it was opened, never a name that could have been changed meanwhile.
            if (const auto taken = ordano::ReadDateTaken("/proc/self/fd/" + std::to_string(fd))) {
                reply.status = kDated;
                reply.value = *taken;
            }
            ::close(fd);
        }
        if (!send(reply)) {
            return 1;
        }
    }
    return 0;
}
