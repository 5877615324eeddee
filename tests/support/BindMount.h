// SPDX-License-Identifier: GPL-3.0-or-later
// A bind mount for the tests, as a volume that comes and goes.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

// Mounts a directory over another for the object's lifetime, the way a volume appears and goes while the
// program runs. Needs root; error() says why a mount was refused, after the "needs a mount:" of a skipped test.
class BindMount {
public:
    BindMount(const std::string& source, const std::string& target) : m_target(target) {
        if (::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            m_error = std::string("needs a mount: cannot bind-mount ") + source + ": " + std::strerror(errno);
        } else {
            m_mounted = true;
        }
    }
    ~BindMount() { unmount(); }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& error() const { return m_error; }
    bool unmount() {
        if (m_mounted && ::umount2(m_target.c_str(), MNT_DETACH) == 0) {
            m_mounted = false;
        }
        return !m_mounted;
    }

private:
    std::string m_target;
    std::string m_error;
    bool m_mounted = false;
};
