// SPDX-License-Identifier: GPL-3.0-or-later
// One date reader process, as the program drives it: started, handed files, waited for, killed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "core/UniqueFd.h"
#include "selection/DateReaderProtocol.h"
#include "selection/DateTaken.h"

namespace ordano {

// The date reader's program file, and the name it runs under.
inline constexpr const char* kDateReaderName = "ordano-date-reader";

// One date reader process, started when first needed and replaced when it fails. It is handed a few files
// ahead, so that it never waits for the thread that feeds it; the file it is reading has readTime from the
// moment it started on it, or the reader is killed. Cancelled once cancelFd is readable.
class DateReaderProcess {
public:
    enum class Answer { Dated, NoDate, Cancelled };
    struct Result {
        std::size_t index;
        Answer answer;
        KeyValue taken;
        KeyValue otherwise;  // the key should it have no date taken
    };

    DateReaderProcess(std::string program, int cancelFd, std::chrono::milliseconds readTime)
        : m_program(std::move(program)), m_cancelFd(cancelFd), m_readTime(readTime) {}
    ~DateReaderProcess() {
        stop();
        for (Pending& file : m_queue) {
            file.fd.reset();
        }
    }
    DateReaderProcess(const DateReaderProcess&) = delete;
    DateReaderProcess& operator=(const DateReaderProcess&) = delete;

    std::size_t pending() const { return m_queue.size(); }

    // Hands over the open regular file of entry index, which stays open until its answer is collected.
    void submit(std::size_t index, UniqueFd fd, KeyValue otherwise);

    // The answer for the file handed over first.
    [[nodiscard]] Result collect();

private:
    using Clock = std::chrono::steady_clock;
    enum class Wait { Replied, Cancelled, Failed };
    struct Pending {
        std::size_t index;
        UniqueFd fd;
        KeyValue otherwise;
        std::uint64_t number;
        bool sent;
    };

    [[nodiscard]] Result pop(Answer answer, KeyValue taken);
    [[nodiscard]] bool sendUnsent();
    // Starts the reader and waits until it is ready; otherwise what to answer for the file. A reader that cannot
    // be started is not tried again.
    [[nodiscard]] std::optional<Answer> start();
    void stop();
    [[nodiscard]] bool send(const date_reader::Request& request, int fd) const;
    // The reply numbered number (0 for the reader's first, that it is ready).
    Wait wait(date_reader::Reply& reply, std::uint64_t number, Clock::time_point deadline) const;

    std::string m_program;
    int m_cancelFd;
    std::chrono::milliseconds m_readTime;
    std::deque<Pending> m_queue;
    Clock::time_point m_headSince;
    pid_t m_pid = -1;
    UniqueFd m_socket;
    std::uint64_t m_number = 0;
    bool m_unusable = false;
};

}  // namespace ordano
