// SPDX-License-Identifier: GPL-3.0-or-later
// A descriptor with one owner, closed when it goes: through the file layer that opened it, or by close(2).
#pragma once

#include <unistd.h>

#include <utility>

#include "core/FileLayer.h"

namespace ordano {

class UniqueFd {
public:
    UniqueFd() = default;
    // Closed through files, as every descriptor a FileLayer call opened must be.
    explicit UniqueFd(FileLayer& files, int fd = -1) : m_files(&files), m_fd(fd) {}
    // Closed by close(2): for a descriptor no FileLayer made (a socket, an eventfd).
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : m_files(other.m_files), m_fd(std::exchange(other.m_fd, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            reset();
            m_files = other.m_files;
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] bool valid() const { return m_fd >= 0; }

    // Closes the descriptor held and gives its place for a call to open the next one into; left -1 where the
    // call fails.
    [[nodiscard]] int& out() {
        reset();
        return m_fd;
    }

    // Closes the descriptor now.
    void reset() {
        if (m_fd < 0) {
            return;
        }
        if (m_files != nullptr) {
            m_files->closeFd(std::exchange(m_fd, -1));
        } else {
            ::close(std::exchange(m_fd, -1));
        }
    }

private:
    FileLayer* m_files = nullptr;
    int m_fd = -1;
};

}  // namespace ordano
