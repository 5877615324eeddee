// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a directory of 100,000 files, offscreen: listing it, Shift+SELECT of all of it with the
// preview, one edit of the increment, Shift+UNSELECT of all of it, and the peak memory.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Controls.h"
#include "DirectoryList.h"
#include "FileLayer.h"
#include "FileList.h"
#include "SelectForm.h"
#include "TargetList.h"
#include "TargetListBox.h"

#include "BenchFiles.h"

namespace {

constexpr int kFiles = 100000;

// A directory holding one subdirectory, "photos", of kFiles empty files.
std::string makeDirectory() {
    std::vector<std::string> names;
    char name[32];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(name, sizeof name, "IMG_%d.jpg", i);
        names.emplace_back(name);
    }
    const std::string root = FreshDirectory({});
    std::filesystem::rename(FreshDirectory(names), root + "/photos");
    return root;
}

double milliseconds(QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const std::string root = makeDirectory();
    ordano::FileLayer files;
    SelectForm form(files);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    form.Dir1->setPath(root);
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    form.Dir1->setPath(root + "/photos");
    form.NameList->repaint();
    const double listing = milliseconds(timer);

    timer.restart();
    form.AddToRenlist(true);
    form.RenFiles->repaint();
    form.List1->repaint();
    const double selectAll = milliseconds(timer);

    timer.restart();
    form.IncrementValue->setText(QStringLiteral("2"));
    form.List1->repaint();
    const double edit = milliseconds(timer);

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;

    timer.restart();
    form.EraseFromRenlist(true);
    form.RenFiles->repaint();
    const double unselectAll = milliseconds(timer);

    std::printf("files listed: %zu, chosen at peak: %d\n", form.NameList->count(), kFiles);
    std::printf("list 100,000 files:          %8.1f ms (goal 1000)\n", listing);
    std::printf("Shift+SELECT with preview:   %8.1f ms (goal 500)\n", selectAll);
    std::printf("preview after one edit:      %8.1f ms (goal 100)\n", edit);
    std::printf("Shift+UNSELECT:              %8.1f ms (goal 500)\n", unselectAll);
    std::printf("peak memory (max RSS):       %8.1f MB (goal 150)\n", peakMegabytes);
    std::filesystem::remove_all(root);
    return 0;
}
