// SPDX-License-Identifier: GPL-3.0-or-later
// A real exFAT volume for the tests.
#pragma once

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/VolumeTypes.h"
#include "tests/support/TempDir.h"

// A fresh exFAT volume mounted through FUSE from a loop image: case-insensitive, without RENAME_NOREPLACE
// and without hard links. Where the machine refuses the mount, mounted() is false and why() says what is
// missing; a test then prints kSkipMarker and why() on stdout and skips.
class ExfatVolume {
public:
    static constexpr const char* kSkipMarker = "needs a mount: ";

    // Each step that fails sets m_why and returns with m_mounted still false. What was obtained by
    // then stays in the members, so the destructor can release a loop device even when the mount
    // failed.
    explicit ExfatVolume(long megabytes = 64) {
        if (::geteuid() != 0) {
            // Not tried: losetup and the FUSE mount of a loop device are root's.
            m_why = "exFAT through FUSE: mounting needs root, and this runs as uid " + std::to_string(::geteuid());
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_why = "exFAT through FUSE, but /dev/fuse is not there";
            return;
        }
        if (!run("command -v mkfs.exfat && command -v mount.exfat-fuse && command -v losetup")) {
            m_why = "exFAT through FUSE, but mkfs.exfat, mount.exfat-fuse or losetup is not installed";
            return;
        }
        const std::string image = m_dir.file("exfat.img");
        const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // The shift turns megabytes into bytes: 64 << 20 is 67,108,864. Testing fd first keeps
        // ftruncate off a failed open.
        const bool sized = fd >= 0 && ::ftruncate(fd, megabytes << 20) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        if (!sized || !run("mkfs.exfat " + quoted(image))) {
            m_why = "exFAT through FUSE, but the image could not be made";
            return;
        }
        // With --show, losetup prints the device it chose; an empty text stands for failure.
        m_loop = output("losetup -f --show " + quoted(image));
        if (m_loop.empty()) {
            m_why = "exFAT through FUSE, but no loop device could be had";
            return;
        }
        m_path = m_dir.file("volume");
        std::filesystem::create_directory(m_path);
        if (!run("mount.exfat-fuse " + quoted(m_loop) + " " + quoted(m_path))) {
            m_why = "exFAT through FUSE, but mount.exfat-fuse failed";
            return;
        }
        struct statfs volume {};
        // An exit status of 0 is not taken as proof: without a mount, statfs would describe the
        // file system below the directory, so the type must be FUSE.
        m_mounted = ::statfs(m_path.c_str(), &volume) == 0 && ordano::VolumeTypeOf(volume) == ordano::kFuseVolume;
        if (!m_mounted) {
            m_why = "exFAT through FUSE, but the mount did not appear";
        }
    }
    // The volume is unmounted before its loop device is detached, because the mount still uses the
    // device. The lazy umount is tried only if fusermount fails. The image outlasts both steps, as
    // m_dir is destroyed after this body.
    ~ExfatVolume() {
        if (m_mounted && !run("fusermount -u " + quoted(m_path))) {
            run("umount -l " + quoted(m_path));
        }
        if (!m_loop.empty()) {
            run("losetup -d " + quoted(m_loop));
        }
    }
    // A copy would unmount the same path and detach the same device a second time.
    ExfatVolume(const ExfatVolume&) = delete;
    ExfatVolume& operator=(const ExfatVolume&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& why() const { return m_why; }
    // The volume's root directory.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    // Makes one shell word of any text. A single quote closes the quoting, adds an escaped quote
    // and reopens it: a'b becomes 'a'\''b'.
    static std::string quoted(const std::string& text) {
        std::string result = "'";
        for (const char c : text) {
            result += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        return result + "'";
    }
    // The braces make the redirection cover a whole chain of commands, not just its last one. True
    // means exit status 0.
    static bool run(const std::string& command) {
        return std::system(("{ " + command + "; } >/dev/null 2>&1").c_str()) == 0;
    }
    static std::string output(const std::string& command) {
        std::string text;
        if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
                text += buffer;
            }
            // Output of a failed command is dropped, so that a partial line is not taken for a
            // device name.
            if (::pclose(pipe) != 0) {
                text.clear();
            }
        }
        // The trailing newline would otherwise end up inside the quoted device name.
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
            text.pop_back();
        }
        return text;
    }

    TempDir m_dir;
    // Not empty means there is a device to detach, whether or not the volume was mounted.
    std::string m_loop;
    std::string m_path;
    std::string m_why;
    bool m_mounted = false;
};
