// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, offscreen, on a directory of N empty files (created in a shuffled order; default 100,000):
// listing it, Shift+SELECT of all of it with the preview, one edit of the increment, Shift+UNSELECT of all of
// it, and the peak memory. Each round runs in a fresh process of its own, as the user's first listing does,
// and the rounds of the floors alternate with them; each time is the median of five rounds, with the fastest
// and slowest round.
//
//   ui_bench [N]            the file list, each figure beside its floor: a bare readdir that copies each name,
//                           and appending N row numbers
//   ui_bench --memory [N]   the peak memory of one listing and one Shift+SELECT, alone in this process, and
//                           what it adds to the process with the window shown, a file
//   ui_bench --window [N]   Shift+SELECT until both lists are painted, in a real window (run it on a display:
//                           bench/window_select.sh)
//   ui_bench --folders [N]  opening a directory of N subdirectories instead
// The rounds are this program again, with --round-files, --round-floor, --round-window or --round-folders.

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/ShownWindow.h"
#include "core/FileLayer.h"
#include "selection/TargetList.h"
#include "ui/Controls.h"
#include "ui/TargetListBox.h"
#include "ui/browser/DirectoryList.h"
#include "ui/browser/FileList.h"
#include "ui/windows/SelectForm.h"

#include "bench/BenchFiles.h"
#include "bench/FreshProcess.h"

namespace {

constexpr int kRounds = 5;

void print(const char* what, const Spread& s) {
    std::printf("%-30s %9.1f ms  (%.1f-%.1f)\n", what, s.median, s.low, s.high);
}

double milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double peakMebibytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The bytes the process has allocated and not freed.
double heapMebibytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// What the process holds in memory now.
double residentMebibytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The floor of a listing: every name read and copied, nothing more.
double bareReading(const std::string& directory) {
    QElapsedTimer timer;
    timer.start();
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    while (const dirent* entry = ::readdir(dir)) {
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return milliseconds(timer);
}

// The floor of choosing them all: a row number each, appended.
double bareAppending(std::size_t count) {
    QElapsedTimer timer;
    timer.start();
    std::vector<std::uint32_t> rows;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        rows.push_back(static_cast<std::uint32_t>(i));
    }
    const double elapsed = milliseconds(timer);
    return rows.back() == count - 1 ? elapsed : 0;
}

// A directory holding one subdirectory, "photos", of count empty files.
std::string makeFiles(int count) {
    std::string root = FreshDirectory({});
    std::filesystem::rename(FreshDirectory(ShuffledNames(static_cast<std::size_t>(count), "IMG_%zu.jpg", 11)),
                            root + "/photos");
    return root;
}

// A directory holding one subdirectory, "home", of count empty subdirectories.
std::string makeFolders(int count) {
    std::string root = FreshDirectory({});
    const std::string home = root + "/home";
    ::mkdir(home.c_str(), 0755);
    const int dirfd = ::open(home.c_str(), O_RDONLY | O_DIRECTORY);
    for (const std::string& name : ShuffledNames(static_cast<std::size_t>(count), "folder %zu", 11)) {
        ::mkdirat(dirfd, name.c_str(), 0755);
    }
    ::close(dirfd);
    return root;
}

// One round of opening the directory of folders, in a window just shown; prints the time.
int roundFolders(const std::string& root) {
    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    const MainWindowControls& controls = shown.controls;
    static_cast<void>(controls.Dir1->setPath(root));  // a failed listing shows in the figures
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    static_cast<void>(controls.Dir1->setPath(root + "/home"));  // a failed listing shows in the figures
    controls.Dir1->repaint();
    controls.NameList->repaint();
    const double opened = milliseconds(timer);
    std::printf("%.3f %d %.1f\n", opened, controls.Dir1->count(), peakMebibytes());
    return 0;
}

int benchFolders(int count) {
    const std::string root = RemovedAtExit(makeFolders(count));
    std::vector<double> times;
    double listed = 0;
    double peak = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<double> figures = FreshRound({"--round-folders", root});
        times.push_back(figures.at(0));
        listed = figures.at(1);
        peak = std::max(peak, figures.at(2));
    }
    std::printf("folders listed: %.0f (each round in a fresh process)\n", listed);
    char what[64];
    std::snprintf(what, sizeof what, "open %d folders", count);
    print(what, SpreadOf(times));
    std::printf("%-30s %9.1f MiB\n", "peak memory (max RSS)", peak);
    std::filesystem::remove_all(root);
    return 0;
}

// The figures of one round of the file list, in the order printed.
enum Figure {
    kListing,
    kSelectAll,
    kEdit,
    kUnselectAll,
    kUndoUnselect,
    kRedoUnselect,
    kListed,
    kChosen,
    kPeak,
    kFigures
};

// One round of the file list, in a window just shown: its first listing of the directory, then choosing,
// editing and unchoosing; prints the figures.
int roundFiles(const std::string& root) {
    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    SelectForm& form = shown.form;
    const MainWindowControls& controls = shown.controls;
    double figures[kFigures] = {};
    static_cast<void>(controls.Dir1->setPath(root));  // a failed listing shows in the figures
    controls.IncrementValue->setText(QStringLiteral("1"));
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    static_cast<void>(controls.Dir1->setPath(root + "/photos"));  // a failed listing shows in the figures
    controls.NameList->repaint();
    figures[kListing] = milliseconds(timer);
    figures[kListed] = static_cast<double>(controls.NameList->count());

    timer.restart();
    form.AddToRenlist(true);
    controls.RenFiles->repaint();
    controls.List1->repaint();
    figures[kSelectAll] = milliseconds(timer);
    const std::size_t chosen = form.targets().count();
    figures[kChosen] = static_cast<double>(chosen);

    timer.restart();
    controls.IncrementValue->setText(QStringLiteral("2"));
    controls.List1->repaint();
    figures[kEdit] = milliseconds(timer);

    timer.restart();
    form.EraseFromRenlist(true);
    controls.RenFiles->repaint();
    figures[kUnselectAll] = milliseconds(timer);

    timer.restart();
    form.undoLatest();
    controls.RenFiles->repaint();
    controls.List1->repaint();
    figures[kUndoUnselect] = milliseconds(timer);
    if (form.targets().count() != chosen) {
        return 1;
    }

    timer.restart();
    form.redoLatest();
    controls.RenFiles->repaint();
    figures[kRedoUnselect] = milliseconds(timer);
    figures[kPeak] = peakMebibytes();
    for (const double figure : figures) {
        std::printf("%.3f ", figure);
    }
    std::printf("\n");
    return 0;
}

// One round of the floors, in a process that has done nothing else: prints the bare reading and appending.
int roundFloor(const std::string& directory, std::size_t count) {
    const double reading = bareReading(directory);
    std::printf("%.3f %.3f\n", reading, bareAppending(count));
    return 0;
}

int benchFiles(int count) {
    const std::string root = RemovedAtExit(makeFiles(count));
    std::vector<double> figures[kFigures];
    std::vector<double> reading, appending;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<double> floor = FreshRound({"--round-floor", root + "/photos", std::to_string(count)});
        reading.push_back(floor.at(0));
        appending.push_back(floor.at(1));
        const std::vector<double> window = FreshRound({"--round-files", root});
        for (int f = 0; f < kFigures; ++f) {
            figures[f].push_back(window.at(static_cast<std::size_t>(f)));
        }
    }
    std::printf("files listed: %.0f, chosen at peak: %.0f (each round in a fresh process)\n", figures[kListed].back(),
                figures[kChosen].back());
    print("list the directory", SpreadOf(figures[kListing]));
    print("bare readdir copying each name", SpreadOf(reading));
    // Paired by round, so that a load that comes and goes weighs on both alike.
    std::vector<double> ratios;
    for (std::size_t round = 0; round < reading.size(); ++round) {
        ratios.push_back(figures[kListing][round] / reading[round]);
    }
    const Spread ratio = SpreadOf(ratios);
    std::printf("%-30s %9.2f     (%.2f-%.2f, by round)\n", "listing / bare readdir", ratio.median, ratio.low,
                ratio.high);
    print("Shift+SELECT with preview", SpreadOf(figures[kSelectAll]));
    print("appending as many row numbers", SpreadOf(appending));
    print("preview after one edit", SpreadOf(figures[kEdit]));
    print("Shift+UNSELECT", SpreadOf(figures[kUnselectAll]));
    print("Ctrl+Z of Shift+UNSELECT", SpreadOf(figures[kUndoUnselect]));
    print("Ctrl+Y of it", SpreadOf(figures[kRedoUnselect]));
    std::printf("%-30s %9.1f MiB\n", "peak memory (max RSS)", SpreadOf(figures[kPeak]).high);
    std::filesystem::remove_all(root);
    return 0;
}

}  // namespace

// One round alone, so that the peak is that of one listing and one choice, not of rounds before it.
int benchMemory(int count) {
    const std::string root = RemovedAtExit(makeFiles(count));
    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    SelectForm& form = shown.form;
    const MainWindowControls& controls = shown.controls;
    QApplication::processEvents();
    const double base = residentMebibytes();
    static_cast<void>(controls.Dir1->setPath(root + "/photos"));  // a failed listing shows in the figures
    QApplication::processEvents();
    const double listed = heapMebibytes();
    form.AddToRenlist(true);
    controls.RenFiles->repaint();
    controls.List1->repaint();
    QApplication::processEvents();
    const double chose = heapMebibytes();
    const std::size_t chosen = form.targets().count();
    const double peak = peakMebibytes();
    std::printf("files chosen: %zu\n", chosen);
    std::printf("%-30s %9.1f MiB, %.0f bytes a file\n", "peak memory of one round", peak,
                peak * 1024 * 1024 / static_cast<double>(chosen));
    std::printf("%-30s %9.1f MiB\n", "the window shown, not listing", base);
    std::printf("%-30s %9.1f B a file, %.1f MiB in all\n", "peak above the window shown",
                (peak - base) * 1024 * 1024 / static_cast<double>(chosen), peak - base);
    // Below the peak, which the listing sets: what choosing keeps.
    std::printf("%-30s %9.1f B a file, %.1f MiB in all\n", "heap kept by Shift+SELECT",
                (chose - listed) * 1024 * 1024 / static_cast<double>(chosen), chose - listed);
    std::filesystem::remove_all(root);
    return 0;
}

// Paints of the widget, counted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Shift and a click on SELECT, until the window has painted both lists, on the display the program runs on:
// one round, in a window just shown; prints the time.
int roundWindow(const std::string& root, std::size_t count) {
    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    SelectForm& form = shown.form;
    const MainWindowControls& controls = shown.controls;
    PaintCounter targets(controls.RenFiles->viewport());
    PaintCounter numbers(controls.List1->viewport());
    static_cast<void>(controls.Dir1->setPath(root + "/photos"));  // a failed listing shows in the figures
    QTest::qWait(200);
    targets.paints = 0;
    numbers.paints = 0;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(controls.Accept, Qt::LeftButton, Qt::ShiftModifier);
    while (targets.paints == 0 || numbers.paints == 0) {
        QApplication::processEvents();
    }
    const double painted = milliseconds(timer);
    if (form.targets().count() != count) {
        return 1;
    }
    std::printf("%.3f\n", painted);
    std::fprintf(stderr, "platform: %s\n", qPrintable(QGuiApplication::platformName()));
    return 0;
}

int benchWindow(int count) {
    const std::string root = RemovedAtExit(makeFiles(count));
    std::vector<double> times;
    times.reserve(kRounds);
    for (int round = 0; round < kRounds; ++round) {
        times.push_back(FreshRound({"--round-window", root, std::to_string(count)}).at(0));
    }
    std::printf("platform: %s\n", qPrintable(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))));
    print("Shift+SELECT until painted", SpreadOf(times));
    std::filesystem::remove_all(root);
    return 0;
}

// One round, in this program started again by the one that counts the rounds.
int runRound(int argc, char* argv[]) {
    const std::string root = argv[2];
    if (std::strcmp(argv[1], "--round-floor") == 0 && argc == 4) {
        return roundFloor(root, static_cast<std::size_t>(std::atol(argv[3])));
    }
    // The rounds of the real window run on the display given.
    const bool onDisplay = std::strcmp(argv[1], "--round-window") == 0;
    if (!onDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (std::strcmp(argv[1], "--round-files") == 0) {
        return roundFiles(root);
    }
    if (std::strcmp(argv[1], "--round-folders") == 0) {
        return roundFolders(root);
    }
    if (onDisplay && argc == 4) {
        return roundWindow(root, static_cast<std::size_t>(std::atol(argv[3])));
    }
    return 2;
}

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strncmp(argv[1], "--round-", 8) == 0) {
        return runRound(argc, argv);
    }
    bool folders = false;
    bool memory = false;
    bool window = false;
    int count = 100000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--memory") == 0) {
            memory = true;
        } else if (std::strcmp(argv[i], "--folders") == 0) {
            folders = true;
        } else if (std::strcmp(argv[i], "--window") == 0) {
            window = true;
        } else {
            count = std::atoi(argv[i]);
        }
    }
    if (count <= 0) {
        std::fprintf(stderr, "usage: ui_bench [--memory | --folders | --window] [number of files or folders]\n");
        return 2;
    }
    if (!memory) {
        // Each round starts this program afresh: this one needs no window of its own.
        return window ? benchWindow(count) : folders ? benchFolders(count) : benchFiles(count);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return benchMemory(count);
}
