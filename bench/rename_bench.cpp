// SPDX-License-Identifier: GPL-3.0-or-later
// The batch renamer against a bare renameat2 loop, on empty files made in a shuffled order. Each figure is the
// median of five rounds, with the fastest and slowest round. The batch is given the directory's names as the
// window holds them once it has listed the directory.
//
//   rename_bench [N]            all N files of a directory (default 100,000), the batch and the bare loop
//                               alternately; then the pre-check alone, as a share of the bare loop, with the
//                               listing held and where it must read the directory (as on FUSE and shares)
//   rename_bench --batch K [N]  K files chosen in a directory of N: the batch including its pre-check
//   rename_bench --sync [N]     what making N renames durable costs: the directory's sync after a bare loop,
//                               beside the loop (TMPDIR chooses the volume: tmpfs, ext4, a mounted exFAT)

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BatchRenamer.h"
#include "BatchUndo.h"
#include "HeldListing.h"

#include "BenchFiles.h"

namespace {

constexpr int kRounds = 5;

// Freeing many directory entries leaves the kernel deferred work; let it finish before the next timing.
void removeAndSettle(const std::string& directory) {
    std::filesystem::remove_all(directory);
    ::sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

double milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void print(const char* what, const Spread& s) {
    std::printf("%-34s %10.2f ms  (%.2f-%.2f)\n", what, s.median, s.low, s.high);
}

// The names as the window holds them after listing the directory: read just after a stamp.
std::shared_ptr<const ordano::HeldListing> listingOf(const std::string& directory) {
    // A user lists a directory a while after it was last changed; a stamp taken in the very clock tick of a
    // change cannot vouch for a listing.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    auto listing = std::make_shared<ordano::HeldListing>();
    if (ordano::ReadListing(files, dir.fd(), *listing) != 0) {
        std::fprintf(stderr, "cannot list %s\n", directory.c_str());
        std::exit(1);
    }
    if (!listing->stamp.dependable) {
        std::fprintf(stderr, "this volume cannot vouch for a held listing: the batch reads the directory\n");
    }
    return listing;
}

// What keeping the batch's undo costs after it: each renamed file's identity.
std::vector<double> undoRecords;

double timeBatch(const std::string& directory, const std::string& prefix, const std::vector<std::string>& entries) {
    ordano::BatchRequest request{prefix, "000001", "1", "*", directory, entries, listingOf(directory)};
    ordano::FileLayer files;
    const auto start = std::chrono::steady_clock::now();
    const auto result = ordano::RunBatch(request, files);
    const double elapsed = milliseconds(std::chrono::steady_clock::now() - start);
    const auto recording = std::chrono::steady_clock::now();
    const ordano::UndoRecord undo = ordano::RecordForUndo(files, request, result);
    undoRecords.push_back(milliseconds(std::chrono::steady_clock::now() - recording));
    if (result.failure || result.renamed != entries.size() || undo.identities.size() != entries.size()) {
        std::fprintf(stderr, "batch failed after %zu files\n", result.renamed);
        std::exit(1);
    }
    return elapsed;
}

double timePlainLoop(const std::string& directory, const std::string& prefix, const std::vector<std::string>& names) {
    std::vector<std::string> targets;
    targets.reserve(names.size());
    char buffer[48];
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%06zu.jpg", prefix.c_str(), i + 1);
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
    return milliseconds(std::chrono::steady_clock::now() - start);
}

double timePreCheck(const std::string& directory, const std::vector<std::string>& names, bool held) {
    const auto listing = held ? listingOf(directory) : nullptr;
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    ordano::NameLimit limit;
    files.nameLimit(dir.fd(), limit);
    const ordano::BatchPlan plan = ordano::PlanBatch({"UNTITLED", "000001", "1", "*", directory, names, {}}, limit);
    const auto start = std::chrono::steady_clock::now();
    const ordano::PreCheck check = ordano::CheckPairs(files, dir.fd(), directory, plan.pairs, limit, listing.get());
    const double elapsed = milliseconds(std::chrono::steady_clock::now() - start);
    if (check.failure) {
        std::fprintf(stderr, "the pre-check failed\n");
        std::exit(1);
    }
    return elapsed;
}

int wholeDirectory(std::size_t count) {
    const auto names = ShuffledNames(count, "IMG_%07zu.jpg", 5);
    std::vector<double> batch, plain, check, reading;
    for (int round = 0; round < kRounds; ++round) {
        // Which runs first alternates, so that neither always inherits the other's clean-up.
        for (int turn = 0; turn < 2; ++turn) {
            const std::string directory = FreshDirectory(names);
            if ((round + turn) % 2 == 0) {
                plain.push_back(timePlainLoop(directory, "UNTITLED", names));
            } else {
                batch.push_back(timeBatch(directory, "UNTITLED", names));
            }
            removeAndSettle(directory);
        }
        const std::string directory = FreshDirectory(names);
        check.push_back(timePreCheck(directory, names, true));
        reading.push_back(timePreCheck(directory, names, false));
        removeAndSettle(directory);
        std::printf("round %d: plain %.1f ms, batch %.1f ms, pre-check %.1f ms, reading %.1f ms\n", round + 1,
                    plain.back(), batch.back(), check.back(), reading.back());
    }
    const Spread p = SpreadOf(plain);
    const Spread b = SpreadOf(batch);
    const Spread c = SpreadOf(check);
    const Spread d = SpreadOf(reading);
    std::vector<double> ratios, shares, readingShares;
    for (int round = 0; round < kRounds; ++round) {
        ratios.push_back(batch[static_cast<std::size_t>(round)] / plain[static_cast<std::size_t>(round)]);
        shares.push_back(100.0 * check[static_cast<std::size_t>(round)] / plain[static_cast<std::size_t>(round)]);
        readingShares.push_back(100.0 * reading[static_cast<std::size_t>(round)] /
                                plain[static_cast<std::size_t>(round)]);
    }
    const Spread r = SpreadOf(ratios);
    const Spread s = SpreadOf(shares);
    const Spread ds = SpreadOf(readingShares);
    std::printf("files: %zu\n", count);
    print("bare renameat2 loop", p);
    print("batch renamer", b);
    print("undo record after the batch", SpreadOf(undoRecords));
    print("pre-check alone", c);
    print("pre-check reading the directory", d);
    std::printf("%-34s %10.1f %%  (%.1f-%.1f, by round)\n", "pre-check, share of the bare loop",
                100.0 * c.median / p.median, s.low, s.high);
    std::printf("%-34s %10.1f %%  (%.1f-%.1f, by round)\n", "reading pre-check, share of the loop",
                100.0 * d.median / p.median, ds.low, ds.high);
    std::printf("%-34s %10.2f     (%.2f-%.2f, by round)\n", "ratio batch / bare loop", b.median / p.median, r.low,
                r.high);
    return 0;
}

int chosenFew(std::size_t chosen, std::size_t count) {
    if (chosen * kRounds > count) {
        std::fprintf(stderr, "the directory must hold %d times the batch\n", kRounds);
        return 2;
    }
    const auto names = ShuffledNames(count, "IMG_%07zu.jpg", 5);
    const std::string directory = FreshDirectory(names);
    std::vector<double> batch, plain;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<std::string> entries(
            names.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(round) * chosen),
            names.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(round + 1) * chosen));
        batch.push_back(timeBatch(directory, "R" + std::to_string(round) + "_", entries));
        // The bare loop renames them back under yet other names.
        std::vector<std::string> renamed;
        char buffer[48];
        for (std::size_t i = 0; i < chosen; ++i) {
            std::snprintf(buffer, sizeof buffer, "R%d_%06zu.jpg", round, i + 1);
            renamed.emplace_back(buffer);
        }
        plain.push_back(timePlainLoop(directory, "P" + std::to_string(round) + "_", renamed));
    }
    removeAndSettle(directory);
    std::printf("%zu files chosen in a directory of %zu\n", chosen, count);
    print("batch renamer with its pre-check", SpreadOf(batch));
    print("bare renameat2 loop", SpreadOf(plain));
    return 0;
}

int durableRenames(std::size_t count) {
    const auto names = ShuffledNames(count, "IMG_%07zu.jpg", 5);
    std::vector<double> renames, sync;
    for (int round = 0; round < kRounds; ++round) {
        const std::string directory = FreshDirectory(names);
        ::sync();
        ordano::FileLayer files;
        ordano::OpenDirectory dir(files, directory);
        // Through the layer, which climbs down to what the volume takes.
        auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (files.moveWithoutReplacing(dir.fd(), names[i], "UNTITLED" + std::to_string(i + 1) + ".jpg") != 0) {
                std::fprintf(stderr, "a rename failed\n");
                return 1;
            }
        }
        renames.push_back(milliseconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        if (files.syncDirectory(dir.fd()) != 0) {
            std::fprintf(stderr, "the sync failed\n");
            return 1;
        }
        sync.push_back(milliseconds(std::chrono::steady_clock::now() - start));
        removeAndSettle(directory);
    }
    std::printf("files: %zu\n", count);
    print("renames without replacing", SpreadOf(renames));
    print("sync of the directory after them", SpreadOf(sync));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t chosen = 0;
    std::size_t count = 100000;
    bool durable = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sync") == 0) {
            durable = true;
        } else if (std::strcmp(argv[i], "--batch") == 0 && i + 1 < argc) {
            chosen = std::strtoul(argv[++i], nullptr, 10);
        } else {
            count = std::strtoul(argv[i], nullptr, 10);
        }
    }
    if (count == 0) {
        std::fprintf(stderr, "usage: rename_bench [--batch K | --sync] [number of files]\n");
        return 2;
    }
    if (durable) {
        return durableRenames(count);
    }
    return chosen > 0 ? chosenFew(chosen, count) : wholeDirectory(count);
}
