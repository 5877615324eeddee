// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, offscreen, on a directory of N empty files (created in a shuffled order; default 100,000):
// listing it, Shift+SELECT of all of it with the preview, one edit of the increment, Shift+UNSELECT of all of
// it, and the peak memory. Each time is the median of five rounds, with the fastest and slowest round.
//
//   ui_bench [N]            the file list, each figure beside its floor: a bare readdir that copies each name,
//                           and appending N row numbers
//   ui_bench --memory [N]   the peak memory of one listing and one Shift+SELECT, alone in this process
//   ui_bench --folders [N]  opening a directory of N subdirectories instead

#include <dirent.h>
#include <fcntl.h>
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

#include "Controls.h"
#include "DirectoryList.h"
#include "FileLayer.h"
#include "FileList.h"
#include "SelectForm.h"
#include "TargetList.h"
#include "TargetListBox.h"

#include "BenchFiles.h"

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

int benchFolders(int count) {
    const std::string root = makeFolders(count);
    ordano::FileLayer files;
    SelectForm form(files);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        form.Dir1->setPath(root);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        form.Dir1->setPath(root + "/home");
        form.Dir1->repaint();
        form.NameList->repaint();
        times.push_back(milliseconds(timer));
        QApplication::processEvents();
    }
    std::printf("folders listed: %d\n", form.Dir1->count());
    char what[64];
    std::snprintf(what, sizeof what, "open %d folders", count);
    print(what, SpreadOf(times));
    std::printf("%-30s %9.1f MiB\n", "peak memory (max RSS)", peakMebibytes());
    std::filesystem::remove_all(root);
    return 0;
}

int benchFiles(int count) {
    const std::string root = makeFiles(count);
    ordano::FileLayer files;
    SelectForm form(files);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    std::vector<double> listing, selectAll, edit, unselectAll, undoUnselect, redoUnselect, reading, appending;
    std::size_t listed = 0;
    std::size_t chosen = 0;
    for (int round = 0; round < kRounds; ++round) {
        form.Dir1->setPath(root);
        form.IncrementValue->setText(QStringLiteral("1"));
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        form.Dir1->setPath(root + "/photos");
        form.NameList->repaint();
        listing.push_back(milliseconds(timer));
        listed = form.NameList->count();
        reading.push_back(bareReading(root + "/photos"));

        timer.restart();
        form.AddToRenlist(true);
        form.RenFiles->repaint();
        form.List1->repaint();
        selectAll.push_back(milliseconds(timer));
        chosen = form.targets().count();
        appending.push_back(bareAppending(chosen));

        timer.restart();
        form.IncrementValue->setText(QStringLiteral("2"));
        form.List1->repaint();
        edit.push_back(milliseconds(timer));

        timer.restart();
        form.EraseFromRenlist(true);
        form.RenFiles->repaint();
        unselectAll.push_back(milliseconds(timer));

        timer.restart();
        form.undoLatest();
        form.RenFiles->repaint();
        form.List1->repaint();
        undoUnselect.push_back(milliseconds(timer));
        if (form.targets().count() != chosen) {
            return 1;
        }

        timer.restart();
        form.redoLatest();
        form.RenFiles->repaint();
        redoUnselect.push_back(milliseconds(timer));
        QApplication::processEvents();
    }
    std::printf("files listed: %zu, chosen at peak: %zu\n", listed, chosen);
    print("list the directory", SpreadOf(listing));
    print("bare readdir copying each name", SpreadOf(reading));
    // Paired by round, so that a load that comes and goes weighs on both alike.
    std::vector<double> ratios;
    for (std::size_t round = 0; round < listing.size(); ++round) {
        ratios.push_back(listing[round] / reading[round]);
    }
    const Spread ratio = SpreadOf(ratios);
    std::printf("%-30s %9.2f     (%.2f-%.2f, by round)\n", "listing / bare readdir", ratio.median, ratio.low,
                ratio.high);
    print("Shift+SELECT with preview", SpreadOf(selectAll));
    print("appending as many row numbers", SpreadOf(appending));
    print("preview after one edit", SpreadOf(edit));
    print("Shift+UNSELECT", SpreadOf(unselectAll));
    print("Ctrl+Z of Shift+UNSELECT", SpreadOf(undoUnselect));
    print("Ctrl+Y of it", SpreadOf(redoUnselect));
    std::printf("%-30s %9.1f MiB\n", "peak memory (max RSS)", peakMebibytes());
    std::filesystem::remove_all(root);
    return 0;
}

}  // namespace

// One round alone, so that the peak is that of one listing and one choice, not of rounds before it.
int benchMemory(int count) {
    const std::string root = makeFiles(count);
    ordano::FileLayer files;
    SelectForm form(files);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    form.Dir1->setPath(root + "/photos");
    form.AddToRenlist(true);
    form.RenFiles->repaint();
    form.List1->repaint();
    const std::size_t chosen = form.targets().count();
    const double peak = peakMebibytes();
    std::printf("files chosen: %zu\n", chosen);
    std::printf("%-30s %9.1f MiB, %.0f bytes a file\n", "peak memory of one round", peak,
                peak * 1024 * 1024 / static_cast<double>(chosen));
    std::filesystem::remove_all(root);
    return 0;
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bool folders = false;
    bool memory = false;
    int count = 100000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--memory") == 0) {
            memory = true;
        } else if (std::strcmp(argv[i], "--folders") == 0) {
            folders = true;
        } else {
            count = std::atoi(argv[i]);
        }
    }
    if (count <= 0) {
        std::fprintf(stderr, "usage: ui_bench [--memory | --folders] [number of files or folders]\n");
        return 2;
    }
    if (memory) {
        return benchMemory(count);
    }
    return folders ? benchFolders(count) : benchFiles(count);
}
