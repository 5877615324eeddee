// SPDX-License-Identifier: GPL-3.0-or-later
// The directories of empty files the benchmarks read.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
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

// count names made by format from 0, 1, 2, ... in an order shuffled by seed: a file system that hands back
// names in their creation order must not give the sort a sorted input.
inline std::vector<std::string> ShuffledNames(std::size_t count, const char* format, unsigned seed) {
    std::vector<std::string> names;
    names.reserve(count);
    char name[64];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(name, sizeof name, format, i);
        names.emplace_back(name);
    }
    std::mt19937 random(seed);
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

inline Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}
