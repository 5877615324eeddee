// SPDX-License-Identifier: GPL-3.0-or-later
// A directory shown again through bindfs: a FUSE volume that keeps modes and hard links, whose locks do not
// meet those of the directory itself or of another such mount.
#pragma once

#include <sys/vfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/VolumeTypes.h"
#include "tests/support/TempDir.h"

// Mounts source through bindfs at a fresh directory for the object's lifetime. Where the machine refuses,
// mounted() is false and why() says what is missing, for a test to print after "needs a mount: ".
class BindfsMount {
public:
    explicit BindfsMount(const std::string& source) {
        if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_why = "bindfs through FUSE, as root with /dev/fuse";
            return;
        }
        if (std::system("command -v bindfs >/dev/null 2>&1") != 0) {
            m_why = "bindfs through FUSE, but bindfs is not installed";
            return;
        }
        m_path = m_dir.file("mount");
        std::filesystem::create_directory(m_path);
        if (std::system(("bindfs '" + source + "' '" + m_path + "' >/dev/null 2>&1").c_str()) != 0) {
            m_why = "bindfs through FUSE, but the mount failed";
            return;
        }
        struct statfs volume {};
        m_mounted = ::statfs(m_path.c_str(), &volume) == 0 && ordano::VolumeTypeOf(volume) == ordano::kFuseVolume;
        if (!m_mounted) {
            m_why = "bindfs through FUSE, but the mount did not appear";
        }
    }
    ~BindfsMount() {
        if (m_mounted && std::system(("fusermount -u '" + m_path + "' >/dev/null 2>&1").c_str()) != 0 &&
            std::system(("umount -l '" + m_path + "' >/dev/null 2>&1").c_str()) != 0) {
            m_mounted = false;  // nothing more to try
        }
    }
    BindfsMount(const BindfsMount&) = delete;
    BindfsMount& operator=(const BindfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& why() const { return m_why; }
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    TempDir m_dir;
    std::string m_path;
    std::string m_why;
    bool m_mounted = false;
};
