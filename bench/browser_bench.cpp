// SPDX-License-Identifier: GPL-3.0-or-later
// Times the source browser on 100,000 files: natural sorting, pattern matching, reading the directory, and the
// file list's load up to its first paint, then collecting a full selection. Prints the median of five rounds,
// each in a fresh process of its own, with the fastest and slowest.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "selection/FilePattern.h"
#include "selection/NaturalOrder.h"
#include "selection/SourceListing.h"
#include "ui/browser/FileList.h"

#include "bench/BenchFiles.h"
#include "bench/FreshProcess.h"

namespace {

// Times the browser's steps one after another on one generated set of names and prints the figures
// together at the end. Sorting and matching work on the names in memory; the reading and the list
// work on real files made from the same names. Each step goes through medianMs, whose untimed
// first function resets what the timed second one changes. The selection step depends on the loads
// before it, as it uses the rows their last round left in the list.
constexpr int kFiles = 100000;
constexpr int kRounds = 5;

std::vector<std::string> sourceNames() {
    std::vector<std::string> names;
    names.reserve(kFiles);
    char buffer[48];
    const char* stems[] = {"IMG_", "img", "Holiday photo ", "scan-"};
    for (int i = 0; i < kFiles; ++i) {
        // 7919 shares no factor with kFiles, so each number from 0 to 99999 comes up once and no
        // name repeats, as FreshDirectory's exclusive creation needs. With i = 5 the name is
        // img39595.jpg, with i = 3 scan-23757.PNG. The product stays below 792 million and fits an
        // int; a kFiles above about 271,000 would overflow it.
        std::snprintf(buffer, sizeof buffer, "%s%d.%s", stems[i % 4], (i * 7919) % kFiles, i % 3 ? "jpg" : "PNG");
        names.emplace_back(buffer);
    }
    return names;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The figures of one round, in the order printed.
enum Figure { kSort, kMatch, kRead, kLoad, kSelection, kMatched, kListed, kRows, kSelected, kFigures };

// One round in a process of its own: the directory's reading first, as after the program's start, then the
// file list, then the sort and the pattern on names in memory. Prints the figures.
int round(const std::string& directory) {
    double figures[kFigures] = {};
    const ordano::FilePattern pattern(QStringLiteral("*.jpg; *.png"));
    ordano::FileLayer files;
    ordano::NameRows listed;
    auto start = std::chrono::steady_clock::now();
    static_cast<void>(ordano::ReadSourceFiles(files, directory, pattern, listed));  // the figures count what was read
    figures[kRead] = millisecondsSince(start);
    figures[kListed] = static_cast<double>(listed.size());

    ordano::FileList list(files);
    list.resize(200, 160);
    list.show();
    static_cast<void>(list.load("/", QStringLiteral("*.*")));  // only to show another directory first
    QApplication::processEvents();
    start = std::chrono::steady_clock::now();
    static_cast<void>(list.load(directory, QStringLiteral("*.*")));  // the figures count the rows
    list.grab();
    figures[kLoad] = millisecondsSince(start);
    figures[kRows] = static_cast<double>(list.count());
    list.selectAll();
    start = std::chrono::steady_clock::now();
    figures[kSelected] = static_cast<double>(list.selectedRows().size());
    figures[kSelection] = millisecondsSince(start);

    QStringList sorted;
    for (const auto& name : sourceNames()) {
        sorted.push_back(QString::fromStdString(name));
    }
    std::mt19937 random(1);
    std::shuffle(sorted.begin(), sorted.end(), random);
    const QStringList shuffled = sorted;
    start = std::chrono::steady_clock::now();
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return ordano::NaturalCompare(a, b) < 0; });
    figures[kSort] = millisecondsSince(start);

    std::size_t matched = 0;
    start = std::chrono::steady_clock::now();
    for (const QString& name : shuffled) {
        matched += pattern.matches(name) ? 1U : 0U;
    }
    figures[kMatch] = millisecondsSince(start);
    figures[kMatched] = static_cast<double>(matched);
    for (const double figure : figures) {
        std::printf("%.3f ", figure);
    }
    std::printf("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 3 && std::strcmp(argv[1], "--round") == 0) {
        QApplication app(argc, argv);
        return round(argv[2]);
    }
    const std::string directory = RemovedAtExit(FreshDirectory(sourceNames()));
    std::vector<double> figures[kFigures];
    for (int r = 0; r < kRounds; ++r) {
        const std::vector<double> one = FreshRound({"--round", directory});
        for (int f = 0; f < kFigures; ++f) {
            figures[f].push_back(one.at(static_cast<std::size_t>(f)));
        }
    }
    const auto print = [&figures](const char* what, Figure figure, const char* counted, double count) {
        const Spread spread = SpreadOf(figures[figure]);
        std::printf("%-34s %8.1f ms (%.1f-%.1f; %.0f %s)\n", what, spread.median, spread.low, spread.high, count,
                    counted);
    };
    char what[64];
    std::snprintf(what, sizeof what, "natural sort of %d names:", kFiles);
    print(what, kSort, "names", kFiles);
    std::snprintf(what, sizeof what, "pattern over %d names:", kFiles);
    print(what, kMatch, "matched", figures[kMatched].back());
    std::snprintf(what, sizeof what, "ReadSourceFiles of %d files:", kFiles);
    print(what, kRead, "listed", figures[kListed].back());
    print("FileList load to first paint:", kLoad, "rows", figures[kRows].back());
    print("selectedRows of a full selection:", kSelection, "rows", figures[kSelected].back());
    std::filesystem::remove_all(directory);
    return 0;
}
