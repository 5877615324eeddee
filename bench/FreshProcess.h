// SPDX-License-Identifier: GPL-3.0-or-later
// Rounds of a benchmark each in a fresh process of its own, so that none finds the heap, the caches of the
// libraries or the threads that an earlier round left behind.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// The directory, removed when this program ends: also when a failed round ends it early.
inline std::string RemovedAtExit(const std::string& directory) {
    static std::vector<std::string> directories;
    if (directories.empty()) {
        std::atexit([] {
            for (const std::string& made : directories) {
                std::error_code ignored;
                std::filesystem::remove_all(made, ignored);
            }
        });
    }
    directories.push_back(directory);
    return directory;
}

// The numbers that this program, started afresh with the arguments, prints on its standard output. Ends this
// process when that one fails.
inline std::vector<double> FreshRound(const std::vector<std::string>& arguments) {
    int out[2];
    if (::pipe(out) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::vector<std::string> words{"/proc/self/exe"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (error != 0) {
        std::fprintf(stderr, "cannot start a round: error %d\n", error);
        std::exit(1);
    }
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "a round failed (status %d)\n", status);
        std::exit(1);
    }
    std::vector<double> numbers;
    std::istringstream in(text);
    for (double number = 0; in >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}
