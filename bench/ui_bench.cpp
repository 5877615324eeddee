// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, offscreen, on a directory of N empty files (created in a shuffled order; default 100,000):
// listing it, Shift+SELECT of all of it with the preview, one edit of the increment, Shift+UNSELECT of all of
// it, and the peak memory. Each time is the median of five rounds, with the fastest and slowest round.
//
//   ui_bench [N]            the file list, each figure beside its floor: a bare readdir that copies each name,
//                           and appending N row numbers
//   ui_bench --memory [N]   the peak memory of one listing and one Shift+SELECT, alone in this process, and
//                           what it adds to the process with the window shown, a file
//   ui_bench --window [N]   Shift+SELECT until both lists are painted, in a real window (run it on a display:
//                           bench/window_select.sh)
//   ui_bench --folders [N]  opening a directory of N subdirectories instead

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

#include "Controls.h"
#include "DirectoryList.h"
#include "FileLayer.h"
#include "FileList.h"
#include "SelectForm.h"
#include "ShownWindow.h"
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

int benchFolders(int count) {
    const std::string root = makeFolders(count);
    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    const MainWindowControls& controls = shown.controls;
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        controls.Dir1->setPath(root);
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        controls.Dir1->setPath(root + "/home");
        controls.Dir1->repaint();
        controls.NameList->repaint();
        times.push_back(milliseconds(timer));
        QApplication::processEvents();
    }
    std::printf("folders listed: %d\n", controls.Dir1->count());
    char what[64];
    std::snprintf(what, sizeof what, "open %d folders", count);
    print(what, SpreadOf(times));
    std::printf("%-30s %9.1f MiB\n", "peak memory (max RSS)", peakMebibytes());
    std::filesystem::remove_all(root);
    return 0;
}

int benchFiles(int count) {
    const std::string root = makeFiles(count);
    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    SelectForm& form = shown.form;
    const MainWindowControls& controls = shown.controls;
    std::vector<double> listing, selectAll, edit, unselectAll, undoUnselect, redoUnselect, reading, appending;
    std::size_t listed = 0;
    std::size_t chosen = 0;
    for (int round = 0; round < kRounds; ++round) {
        controls.Dir1->setPath(root);
        controls.IncrementValue->setText(QStringLiteral("1"));
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        controls.Dir1->setPath(root + "/photos");
        controls.NameList->repaint();
        listing.push_back(milliseconds(timer));
        listed = controls.NameList->count();
        reading.push_back(bareReading(root + "/photos"));

        timer.restart();
        form.AddToRenlist(true);
        controls.RenFiles->repaint();
        controls.List1->repaint();
        selectAll.push_back(milliseconds(timer));
        chosen = form.targets().count();
        appending.push_back(bareAppending(chosen));

        timer.restart();
        controls.IncrementValue->setText(QStringLiteral("2"));
        controls.List1->repaint();
        edit.push_back(milliseconds(timer));

        timer.restart();
        form.EraseFromRenlist(true);
        controls.RenFiles->repaint();
        unselectAll.push_back(milliseconds(timer));

        timer.restart();
        form.undoLatest();
        controls.RenFiles->repaint();
        controls.List1->repaint();
        undoUnselect.push_back(milliseconds(timer));
        if (form.targets().count() != chosen) {
            return 1;
        }

        timer.restart();
        form.redoLatest();
        controls.RenFiles->repaint();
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
    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    SelectForm& form = shown.form;
    const MainWindowControls& controls = shown.controls;
    QApplication::processEvents();
    const double base = residentMebibytes();
    controls.Dir1->setPath(root + "/photos");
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

// Shift and a click on SELECT, until the window has painted both lists, on the display the program runs on.
int benchWindow(int count) {
    const std::string root = makeFiles(count);
    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    SelectForm& form = shown.form;
    const MainWindowControls& controls = shown.controls;
    PaintCounter targets(controls.RenFiles->viewport());
    PaintCounter numbers(controls.List1->viewport());
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        controls.Dir1->setPath(root);
        QApplication::processEvents();
        controls.Dir1->setPath(root + "/photos");
        QTest::qWait(200);
        targets.paints = 0;
        numbers.paints = 0;
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(controls.Accept, Qt::LeftButton, Qt::ShiftModifier);
        while (targets.paints == 0 || numbers.paints == 0) {
            QApplication::processEvents();
        }
        times.push_back(milliseconds(timer));
        if (form.targets().count() != static_cast<std::size_t>(count)) {
            return 1;
        }
    }
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    print("Shift+SELECT until painted", SpreadOf(times));
    std::filesystem::remove_all(root);
    return 0;
}

int main(int argc, char* argv[]) {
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
    if (!window) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (count <= 0) {
        std::fprintf(stderr, "usage: ui_bench [--memory | --folders | --window] [number of files or folders]\n");
        return 2;
    }
    if (window) {
        return benchWindow(count);
    }
    if (memory) {
        return benchMemory(count);
    }
    return folders ? benchFolders(count) : benchFiles(count);
}
