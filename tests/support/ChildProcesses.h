// SPDX-License-Identifier: GPL-3.0-or-later
// The processes this one has started and not yet reaped.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The children of this process, those that have ended but are not reaped (zombies) too.
inline std::vector<pid_t> ChildProcesses() {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // "pid (name) state ppid ...", where the name may hold anything but its last parenthesis.
        const auto nameEnd = line.rfind(')');
        if (nameEnd == std::string::npos) {
            continue;
        }
        std::istringstream rest(line.substr(nameEnd + 1));
        char state = 0;
        pid_t parent = 0;
        if (rest >> state >> parent && parent == ::getpid()) {
            children.push_back(std::stoi(name));
        }
    }
    return children;
}

// A line of what /proc says of a process's limits, as "Max data size  67108864  67108864  bytes".
inline std::string ProcessLimit(pid_t pid, const std::string& limit) {
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with(limit)) {
            return line;
        }
    }
    return {};
}
