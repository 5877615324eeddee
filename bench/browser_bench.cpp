// SPDX-License-Identifier: GPL-3.0-or-later
// Times the source browser on 100,000 files: natural sorting, pattern matching, reading the directory, and the
// file list's load up to its first paint, then collecting a full selection. Prints the median of five rounds.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FileList.h"
#include "FilePattern.h"
#include "NaturalOrder.h"
#include "SourceListing.h"

#include "BenchFiles.h"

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

double medianMs(const std::function<void()>& prepare, const std::function<void()>& run) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // The middle of an odd number of rounds: index 2 of five sorted times.
    return times[kRounds / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Must happen before QApplication is made, which picks its platform then; a platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const std::vector<std::string> names = sourceNames();

    QStringList shuffled;
    for (const auto& name : names) {
        shuffled.push_back(QString::fromStdString(name));
    }
    QStringList sorted;
    std::mt19937 random(1);
    const double sortMs = medianMs(
        [&] {
            // The copy shares its data with shuffled until the shuffle writes to it, so the real
            // copying also falls outside the timed part.
            sorted = shuffled;
            std::shuffle(sorted.begin(), sorted.end(), random);
        },
        [&] {
            std::sort(sorted.begin(), sorted.end(),
                      [](const QString& a, const QString& b) { return ordano::NaturalCompare(a, b) < 0; });
        });

    const ordano::FilePattern pattern(QStringLiteral("*.jpg; *.png"));
    std::size_t matched = 0;
    // Without the reset the count would add up over all five rounds.
    const double matchMs = medianMs([&] { matched = 0; },
                                    [&] {
                                        for (const QString& name : shuffled) {
                                            matched += pattern.matches(name) ? 1U : 0U;
                                        }
                                    });

    const std::string directory = FreshDirectory(names);
    ordano::FileLayer files;
    ordano::NameRows listed;
    const double readMs =
        medianMs([&] { listed = {}; }, [&] { ordano::ReadSourceFiles(files, directory, pattern, listed); });

    ordano::FileList list(files);
    list.resize(200, 160);
    list.show();
    QApplication::processEvents();
    // Loading "/" in between makes each timed load a change of directory.
    const double loadMs = medianMs([&] { list.load("/", QStringLiteral("*.*")); },
                                   [&] {
                                       list.load(directory, QStringLiteral("*.*"));
                                       // Renders the widget at once, so the paint counts in the
                                       // time instead of waiting for the event loop.
                                       list.grab();
                                   });
    std::size_t selected = 0;
    const double selectionMs = medianMs([&] { list.selectAll(); }, [&] { selected = list.selectedRows().size(); });

    std::printf("natural sort of %d names:       %8.1f ms\n", kFiles, sortMs);
    std::printf("pattern over %d names:          %8.1f ms (%zu matched)\n", kFiles, matchMs, matched);
    std::printf("ReadSourceFiles of %d files:    %8.1f ms (%zu listed)\n", kFiles, readMs, listed.size());
    std::printf("FileList load to first paint:     %8.1f ms (%zu rows)\n", loadMs, list.count());
    std::printf("selectedRows of a full selection: %8.1f ms (%zu rows)\n", selectionMs, selected);

    std::filesystem::remove_all(directory);
    return 0;
}
