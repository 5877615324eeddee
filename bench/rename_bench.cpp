// SPDX-License-Identifier: GPL-3.0-or-later
// The batch renamer and its undo against a bare loop of the rung the volume takes, on empty files made in a
// shuffled order. Each figure is the median of the rounds, with the fastest and slowest; each round runs in a
// fresh process of its own, the floor's and the batch's alternately, as a user's batch and undo run in a
// program that has done nothing else. The batch is given the directory's names as the window holds them once
// it has listed the directory, and is timed with its undo record, as the user waits for both.
//
//   rename_bench [--rounds R] [N]  all N files of a directory (default 100,000, 5 rounds): the batch with its
//                               undo record against the bare loop of the volume's rung (renameat2 without
//                               replacing; where the volume refuses that, link and unlink; where it refuses
//                               links too, as exFAT through FUSE does, create exclusive, close, rename), the
//                               undo against the same loop run back; then the pre-check alone, as a share of
//                               the bare loop, with the listing held and where it must read the directory.
//                               TMPDIR chooses the volume.
//   rename_bench --batch K [N]  K files chosen in a directory of N: the batch including its pre-check
//   rename_bench --sync [N]     what making N renames durable costs: the directory's sync after a bare loop,
//                               beside the loop
//   rename_bench --round floor|batch|check N   one round in this process, its figures printed as "name ms"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/BatchRenamer.h"
#include "core/BatchUndo.h"
#include "core/DirectorySnapshot.h"

#include "bench/BenchFiles.h"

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
std::shared_ptr<const ordano::DirectorySnapshot> listingOf(const std::string& directory) {
    // A user lists a directory a while after it was last changed; a stamp taken in the very clock tick of a
    // change cannot vouch for a listing.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    auto listing = std::make_shared<ordano::DirectorySnapshot>();
    if (ordano::ReadSnapshot(files, dir.fd(), *listing) != 0) {
        std::fprintf(stderr, "cannot list %s\n", directory.c_str());
        std::exit(1);
    }
    if (!listing->stamp.dependable) {
        std::fprintf(stderr, "this volume cannot vouch for a snapshot: the batch reads the directory\n");
    }
    return listing;
}

double timeBatch(const std::string& directory, const std::string& prefix, const std::vector<std::string>& entries) {
    ordano::BatchRequest request{prefix, "000001", "1", "*", directory, entries, listingOf(directory)};
    ordano::FileLayer files;
    const auto start = std::chrono::steady_clock::now();
    const auto result = ordano::RunBatch(request, files);
    const ordano::UndoRecord undo = ordano::RecordForUndo(files, request, result);
    const double elapsed = milliseconds(std::chrono::steady_clock::now() - start);
    if (result.failure || result.renamed != entries.size() || undo.identities.size() != entries.size()) {
        std::fprintf(stderr, "batch failed after %zu files\n", result.renamed);
        std::exit(1);
    }
    return elapsed;
}

std::vector<std::string> targetsOf(const std::string& prefix, std::size_t count) {
    std::vector<std::string> targets;
    targets.reserve(count);
    char buffer[48];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%06zu.jpg", prefix.c_str(), i + 1);
        targets.emplace_back(buffer);
    }
    return targets;
}

double timePlainLoop(const std::string& directory, const std::string& prefix, const std::vector<std::string>& names) {
    const std::vector<std::string> targets = targetsOf(prefix, names.size());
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

enum class Rung { NoReplace, Link, Placeholder };

const char* nameOf(Rung rung) {
    return rung == Rung::NoReplace ? "renameat2 without replacing"
           : rung == Rung::Link    ? "link, unlink"
                                   : "create exclusive, close, rename";
}

// The rung the volume takes, found as the batch finds it: by trying each on a file of its own.
Rung rungOf(int dirfd) {
    ::close(::openat(dirfd, "probe-a", O_WRONLY | O_CREAT | O_EXCL, 0644));
    Rung rung = Rung::Placeholder;
    if (::renameat2(dirfd, "probe-a", dirfd, "probe-b", RENAME_NOREPLACE) == 0) {
        rung = Rung::NoReplace;
        ::unlinkat(dirfd, "probe-b", 0);
    } else if (::linkat(dirfd, "probe-a", dirfd, "probe-b", 0) == 0) {
        rung = Rung::Link;
        ::unlinkat(dirfd, "probe-b", 0);
    }
    ::unlinkat(dirfd, "probe-a", 0);
    return rung;
}

// One rename on the rung, bare: no check, no journal.
void renameOn(Rung rung, int dirfd, const std::string& from, const std::string& to) {
    bool done = false;
    switch (rung) {
        case Rung::NoReplace:
            done = ::renameat2(dirfd, from.c_str(), dirfd, to.c_str(), RENAME_NOREPLACE) == 0;
            break;
        case Rung::Link:
            done = ::linkat(dirfd, from.c_str(), dirfd, to.c_str(), 0) == 0 && ::unlinkat(dirfd, from.c_str(), 0) == 0;
            break;
        case Rung::Placeholder: {
            const int fd = ::openat(dirfd, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
            done = fd >= 0 && ::close(fd) == 0 && ::renameat(dirfd, from.c_str(), dirfd, to.c_str()) == 0;
            break;
        }
    }
    if (!done) {
        std::perror(from.c_str());
        std::exit(1);
    }
}

// The floor: the bare loop of the volume's rung over every file, then back, last first, as the undo goes.
void floorRound(const std::vector<std::string>& created, const std::vector<std::string>& names) {
    const std::string directory = FreshDirectory(created);
    const std::vector<std::string> targets = targetsOf("UNTITLED", names.size());
    const int dirfd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    const Rung rung = rungOf(dirfd);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // as the batch waits before its listing
    auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < names.size(); ++i) {
        renameOn(rung, dirfd, names[i], targets[i]);
    }
    const double forward = milliseconds(std::chrono::steady_clock::now() - start);
    start = std::chrono::steady_clock::now();
    for (std::size_t i = names.size(); i-- > 0;) {
        renameOn(rung, dirfd, targets[i], names[i]);
    }
    const double back = milliseconds(std::chrono::steady_clock::now() - start);
    ::close(dirfd);
    std::printf("rung %s\nfloor %.3f\nback %.3f\n", nameOf(rung), forward, back);
    removeAndSettle(directory);
}

// The batch with its undo record, then the undo, as Ctrl+Z takes it back in the window that listed the
// directory again after the batch.
void batchRound(const std::vector<std::string>& created, const std::vector<std::string>& names) {
    const std::string directory = FreshDirectory(created);
    ordano::BatchRequest request{"UNTITLED", "000001", "1", "*", directory, names, listingOf(directory)};
    ordano::FileLayer files;
    const auto start = std::chrono::steady_clock::now();
    const auto result = ordano::RunBatch(request, files);
    const auto recording = std::chrono::steady_clock::now();
    const ordano::UndoRecord record = ordano::RecordForUndo(files, request, result);
    const auto end = std::chrono::steady_clock::now();
    if (result.failure || result.renamed != names.size() || record.identities.size() != names.size()) {
        std::fprintf(stderr, "batch failed after %zu files\n", result.renamed);
        std::exit(1);
    }
    std::printf("batch %.3f\nrecord %.3f\n", milliseconds(end - start), milliseconds(end - recording));
    // The window lists the directory again once a batch is done; Ctrl+Z comes after.
    const auto relisted = listingOf(directory);
    const auto undoing = std::chrono::steady_clock::now();
    const ordano::UndoOutcome undone = ordano::TakeBack(files, record, relisted.get());
    const double undo = milliseconds(std::chrono::steady_clock::now() - undoing);
    if (!undone.stranger.empty() || undone.renames.failure || undone.renames.renamed != names.size()) {
        std::fprintf(stderr, "the undo failed after %zu files\n", undone.renames.renamed);
        std::exit(1);
    }
    std::printf("undo %.3f\n", undo);
    removeAndSettle(directory);
}

double timePreCheck(const std::string& directory, const std::vector<std::string>& names, bool held) {
    const auto listing = held ? listingOf(directory) : nullptr;
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    ordano::NameLimit limit;
    static_cast<void>(files.nameLimit(dir.fd(), limit));  // the default limit where the volume tells none
    // Timed with the planning that forms the names it checks, as a batch does it.
    const auto start = std::chrono::steady_clock::now();
    const ordano::BatchPlan plan = ordano::PlanBatch({"UNTITLED", "000001", "1", "*", directory, names, {}}, limit);
    const ordano::PreCheck check = ordano::CheckPairs(files, dir.fd(), directory, plan.pairs, limit, listing.get());
    const double elapsed = milliseconds(std::chrono::steady_clock::now() - start);
    if (check.failure) {
        std::fprintf(stderr, "the pre-check failed\n");
        std::exit(1);
    }
    return elapsed;
}

void checkRound(const std::vector<std::string>& created, const std::vector<std::string>& names) {
    const std::string directory = FreshDirectory(created);
    const double held = timePreCheck(directory, names, true);
    const double reading = timePreCheck(directory, names, false);
    std::printf("check %.3f\nreading %.3f\n", held, reading);
    removeAndSettle(directory);
}

// The names a user chose, in an order of their own: not the order the files were made in.
std::vector<std::string> chosenOrder(std::vector<std::string> names, unsigned seed) {
    std::mt19937 random(seed);
    std::shuffle(names.begin(), names.end(), random);
    return names;
}

std::vector<std::string> createdNames(std::size_t count) {
    return ShuffledNames(count, "IMG_%07zu.jpg", 5);
}

int oneRound(const std::string& kind, std::size_t count) {
    const auto created = createdNames(count);
    const auto names = chosenOrder(created, 6);
    if (kind == "floor") {
        floorRound(created, names);
    } else if (kind == "batch") {
        batchRound(created, names);
    } else if (kind == "check") {
        checkRound(created, names);
    } else {
        return 2;
    }
    return 0;
}

// The figures a round in a fresh process of this program prints, by name.
std::map<std::string, std::string> runRound(const std::string& self, const std::string& kind, std::size_t count) {
    const std::string command = "'" + self + "' --round " + kind + " " + std::to_string(count);
    FILE* pipe = ::popen(command.c_str(), "r");
    std::map<std::string, std::string> figures;
    char line[256];
    while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        while (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        const auto space = text.find(' ');
        if (space != std::string::npos) {
            figures[text.substr(0, space)] = text.substr(space + 1);
        }
    }
    if (pipe == nullptr || ::pclose(pipe) != 0) {
        std::fprintf(stderr, "a round of %s failed\n", kind.c_str());
        std::exit(1);
    }
    return figures;
}

void printShare(const char* what, const std::vector<double>& part, const std::vector<double>& whole) {
    std::vector<double> shares;
    for (std::size_t i = 0; i < part.size(); ++i) {
        shares.push_back(100.0 * part[i] / whole[i]);
    }
    const Spread s = SpreadOf(shares);
    std::printf("%-34s %10.1f %%  (%.1f-%.1f, by round)\n", what,
                100.0 * SpreadOf(part).median / SpreadOf(whole).median, s.low, s.high);
}

void printRatio(const char* what, const std::vector<double>& part, const std::vector<double>& whole) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < part.size(); ++i) {
        ratios.push_back(part[i] / whole[i]);
    }
    const Spread r = SpreadOf(ratios);
    std::printf("%-34s %10.2f     (%.2f-%.2f, by round)\n", what, SpreadOf(part).median / SpreadOf(whole).median, r.low,
                r.high);
}

int wholeDirectory(std::size_t count, int rounds) {
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0) {
        std::perror("/proc/self/exe");
        return 1;
    }
    self.resize(static_cast<std::size_t>(length));
    std::vector<double> floor, back, batch, record, undo, check, reading;
    std::string rung;
    for (int round = 0; round < rounds; ++round) {
        // Which runs first alternates, so that neither always inherits the other's clean-up.
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0) {
                auto figures = runRound(self, "floor", count);
                rung = figures["rung"];
                floor.push_back(std::stod(figures["floor"]));
                back.push_back(std::stod(figures["back"]));
            } else {
                auto figures = runRound(self, "batch", count);
                batch.push_back(std::stod(figures["batch"]));
                record.push_back(std::stod(figures["record"]));
                undo.push_back(std::stod(figures["undo"]));
            }
        }
        auto figures = runRound(self, "check", count);
        check.push_back(std::stod(figures["check"]));
        reading.push_back(std::stod(figures["reading"]));
        std::fprintf(stderr, "round %d: floor %.1f ms, batch %.1f ms, back %.1f ms, undo %.1f ms\n", round + 1,
                     floor.back(), batch.back(), back.back(), undo.back());
    }
    std::printf("files: %zu, rounds: %d, each in a fresh process\n", count, rounds);
    std::printf("%-34s %s\n", "rung of the volume", rung.c_str());
    print("bare loop of the rung", SpreadOf(floor));
    print("batch with its undo record", SpreadOf(batch));
    print("  of it the undo record after", SpreadOf(record));
    print("bare loop back", SpreadOf(back));
    print("undo", SpreadOf(undo));
    print("pre-check alone", SpreadOf(check));
    print("pre-check reading the directory", SpreadOf(reading));
    printShare("pre-check, share of the bare loop", check, floor);
    printShare("reading pre-check, share of the loop", reading, floor);
    printRatio("ratio batch / bare loop", batch, floor);
    printRatio("ratio undo / bare loop back", undo, back);
    return 0;
}

int chosenFew(std::size_t chosen, std::size_t count) {
    if (chosen > count) {
        std::fprintf(stderr, "the directory must hold the batch\n");
        return 2;
    }
    const auto names = ShuffledNames(count, "IMG_%07zu.jpg", 5);
    std::vector<double> batch, plain;
    for (int round = 0; round < kRounds; ++round) {
        // A directory the batch has never seen, as a user's is: no name of it is in the kernel's caches but those
        // its making left.
        const auto from = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(round) * chosen % (count - chosen + 1));
        const std::vector<std::string> entries(names.begin() + from,
                                               names.begin() + from + static_cast<std::ptrdiff_t>(chosen));
        std::string directory = FreshDirectory(names);
        batch.push_back(timeBatch(directory, "R_", entries));
        removeAndSettle(directory);
        directory = FreshDirectory(names);
        plain.push_back(timePlainLoop(directory, "P_", entries));
        removeAndSettle(directory);
    }
    std::printf("%zu files chosen in a directory of %zu, a fresh one each round\n", chosen, count);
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
    int rounds = 5;
    bool durable = false;
    std::string round;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sync") == 0) {
            durable = true;
        } else if (std::strcmp(argv[i], "--round") == 0 && i + 1 < argc) {
            round = argv[++i];
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--batch") == 0 && i + 1 < argc) {
            chosen = std::strtoul(argv[++i], nullptr, 10);
        } else {
            count = std::strtoul(argv[i], nullptr, 10);
        }
    }
    if (count == 0) {
        std::fprintf(stderr,
                     "usage: rename_bench [--rounds R | --batch K | --sync | --round KIND] [number of files]\n");
        return 2;
    }
    if (!round.empty()) {
        return oneRound(round, count);
    }
    if (durable) {
        return durableRenames(count);
    }
    return chosen > 0 ? chosenFew(chosen, count) : wholeDirectory(count, rounds);
}
