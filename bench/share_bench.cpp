// SPDX-License-Identifier: GPL-3.0-or-later
// One round of renaming a directory's files on a share, in a process of its own: the program's batch, or a bare
// loop of one way to rename. bench/share_run.sh serves the shares across a delayed link and calls it.
//
//   share_bench make DIR N       makes N empty files IMG_0000000.jpg ... in DIR (run where DIR is local)
//   share_bench batch DIR N      the batch, through the program's own entry point, over those N files
//                                (the bare loops below read the directory first, untimed, as the batch does)
//   share_bench link DIR N       a bare loop of link then unlink, the safe rung on sshfs
//   share_bench claim DIR N      a bare loop of an exclusive create, close and rename onto it
//   share_bench noreplace DIR N  a bare loop of renameat2(RENAME_NOREPLACE)
//   share_bench rename DIR N     a bare loop of rename(2), which replaces
//
// Prints "<kind> <N> files: <seconds> s" for the timed part only.

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/FileErrors.h"

namespace {

std::string nameOf(const char* format, std::size_t i) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, i);
    return buffer;
}

void fail(const char* what, std::size_t i) {
    std::fprintf(stderr, "%s failed at file %zu: %s\n", what, i, std::strerror(errno));
    std::exit(1);
}

// Renames file i to its new name the bare way kind names.
void bareRename(const std::string& kind, int dirfd, std::size_t i) {
    const std::string from = nameOf("IMG_%07zu.jpg", i);
    const std::string to = nameOf("UNTITLED%07zu.jpg", i + 1);
    if (kind == "link") {
        if (::linkat(dirfd, from.c_str(), dirfd, to.c_str(), 0) != 0 || ::unlinkat(dirfd, from.c_str(), 0) != 0) {
            fail("link and unlink", i);
        }
    } else if (kind == "claim") {
        const int fd = ::openat(dirfd, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
        if (fd < 0 || ::close(fd) != 0 || ::renameat(dirfd, from.c_str(), dirfd, to.c_str()) != 0) {
            fail("claim and rename", i);
        }
    } else if (kind == "noreplace") {
        if (::renameat2(dirfd, from.c_str(), dirfd, to.c_str(), RENAME_NOREPLACE) != 0) {
            fail("renameat2", i);
        }
    } else if (::renameat(dirfd, from.c_str(), dirfd, to.c_str()) != 0) {
        fail("rename", i);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: share_bench make|batch|link|claim|noreplace|rename DIR N\n");
        return 2;
    }
    const std::string kind = argv[1];
    const std::string directory = argv[2];
    const auto count = static_cast<std::size_t>(std::strtoul(argv[3], nullptr, 10));
    const int dirfd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0) {
        fail("opening the directory", 0);
    }
    if (kind == "make") {
        for (std::size_t i = 0; i < count; ++i) {
            const int fd = ::openat(dirfd, nameOf("IMG_%07zu.jpg", i).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0 || ::close(fd) != 0) {
                fail("make", i);
            }
        }
        return 0;
    }
    std::vector<std::string> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(nameOf("IMG_%07zu.jpg", i));
    }
    if (kind != "batch") {
        // The batch reads the directory before it renames, and a FUSE client answers later look-ups from what
        // the reading gave it; the bare loops are given the same start, untimed.
        std::size_t listed = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
            ++listed;
        }
        if (listed != count) {
            std::fprintf(stderr, "the directory holds %zu files, not %zu\n", listed, count);
            return 1;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    if (kind == "batch") {
        const ordano::BatchRequest request{"UNTITLED", "0000001", "1", "*", directory, entries, {}};
        ordano::FileLayer files;
        const ordano::BatchResult result = ordano::RunBatch(request, files);
        if (result.failure || result.renamed != count) {
            std::fprintf(stderr, "the batch failed after %zu files: %s\n", result.renamed,
                         result.failure ? SharedCode::FileErrorText(*result.failure).c_str() : "");
            return 1;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            bareRename(kind, dirfd, i);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(dirfd);
    std::printf("%s %zu files: %.3f s\n", kind.c_str(), count, seconds);
    return 0;
}
