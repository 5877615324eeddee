// SPDX-License-Identifier: GPL-3.0-or-later
// How many descriptors the process holds open, to show that none is left behind.
#pragma once

#include <filesystem>
#include <iterator>

inline long OpenDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}
