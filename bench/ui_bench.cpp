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

namespace {

constexpr int kFiles = 100000;

std::string makeDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string root = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/ordano-ui-bench-XXXXXX";
    if (::mkdtemp(root.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const std::string files = root + "/photos";
    std::filesystem::create_directory(files);
    const int dirfd = ::open(files.c_str(), O_RDONLY | O_DIRECTORY);
    char name[32];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(name, sizeof name, "IMG_%d.jpg", i);
        ::close(::openat(dirfd, name, O_WRONLY | O_CREAT | O_EXCL, 0644));
    }
    ::close(dirfd);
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
