// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A fresh directory under $TMPDIR (or /tmp) holding an empty file for each name.
inline std::string FreshDirectory(const std::vector<std::string>& names) {
    const char* base = std::getenv("TMPDIR");
    std::string path = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/ordano-bench-XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const int dirfd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    for (const auto& name : names) {
        ::close(::openat(dirfd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644));
    }
    ::close(dirfd);
    return path;
}
