// SPDX-License-Identifier: GPL-3.0-or-later
// Renames 100,000 empty files through the batch renamer, and the same names through a bare renameat2 loop,
// alternately; prints the median of each and their ratio.

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BatchRenamer.h"
#include "BatchState.h"

#include "BenchFiles.h"

namespace {

constexpr int kFiles = 100000;
constexpr int kRounds = 9;

std::vector<std::string> sourceNames() {
    std::vector<std::string> names;
    names.reserve(kFiles);
    char buffer[48];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(buffer, sizeof buffer, "IMG_%06d.jpg", (i * 7919) % kFiles);
        names.emplace_back(buffer);
    }
    return names;
}

// Freeing 100,000 directory entries leaves the kernel deferred work; let it finish before the next timing.
void removeAndSettle(const std::string& directory) {
    std::filesystem::remove_all(directory);
    ::sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

struct Silent : SharedCode::MessageService {
    void showMessage(std::string_view title, std::string_view text) override {
        std::fprintf(stderr, "%.*s: %.*s\n", int(title.size()), title.data(), int(text.size()), text.data());
    }
    bool askYesNo(std::string_view, std::string_view) override { return false; }
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double timeBatch(const std::vector<std::string>& names) {
    ordano::BatchRequest request{"UNTITLED", "000001", "1", "*", FreshDirectory(names), names};
    ordano::FileLayer files;
    Silent messages;
    SharedCode::BatchCompleted = true;
    const auto start = std::chrono::steady_clock::now();
    const auto result = ordano::RunBatch(request, files, messages);
    const double elapsed = seconds(std::chrono::steady_clock::now() - start);
    if (!SharedCode::BatchCompleted || result.renamed != names.size()) {
        std::fprintf(stderr, "batch failed after %zu files\n", result.renamed);
        std::exit(1);
    }
    removeAndSettle(request.directory);
    return elapsed;
}

double timePlainLoop(const std::vector<std::string>& names) {
    const std::string directory = FreshDirectory(names);
    std::vector<std::string> targets;
    targets.reserve(names.size());
    char buffer[48];
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "UNTITLED%06zu.jpg", i + 1);
        targets.emplace_back(buffer);
    }
    const auto start = std::chrono::steady_clock::now();
    const int dirfd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (::renameat2(dirfd, names[i].c_str(), dirfd, targets[i].c_str(), RENAME_NOREPLACE) != 0) {
            std::perror("renameat2");
            std::exit(1);
        }
    }
    ::close(dirfd);
    const double elapsed = seconds(std::chrono::steady_clock::now() - start);
    removeAndSettle(directory);
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    const auto names = sourceNames();
    std::vector<double> batch, plain;
    for (int round = 0; round < kRounds; ++round) {
        // Which runs first alternates, so that neither always inherits the other's clean-up.
        if (round % 2 == 0) {
            plain.push_back(timePlainLoop(names));
            batch.push_back(timeBatch(names));
        } else {
            batch.push_back(timeBatch(names));
            plain.push_back(timePlainLoop(names));
        }
        std::printf("round %d: plain %.3f s, batch %.3f s\n", round + 1, plain.back(), batch.back());
    }
    const double plainMedian = median(plain);
    const double batchMedian = median(batch);
    std::printf("plain renameat2 loop, median of %d: %.3f s\n", kRounds, plainMedian);
    std::printf("batch renamer, median of %d: %.3f s\n", kRounds, batchMedian);
    std::printf("ratio: %.2f\n", batchMedian / plainMedian);
    return 0;
}
