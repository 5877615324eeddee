// SPDX-License-Identifier: GPL-3.0-or-later
// Ordering photos by the date they were taken: for each count N (default 10,000 and 100,000), a directory of
// N small JPEGs whose EXIF dates (with hundredths, ten shots a second) run against their names, timed two
// ways, each the median of five rounds with the fastest and slowest:
//  - the reading and ordering alone: ReadFileKeys, OrderOfKeys and one TargetList::reorder;
//  - the main window offscreen: Ctrl+1 on the whole target list until it shows the new order, and Ctrl+3,
//    which orders by name on the window's thread;
// and how long a reading cancelled after 0.2 s takes until its threads have ended.
// The files go under $TMPDIR (or /tmp); with --exfat on an exFAT volume through FUSE instead (as root).
//
//   dates_bench [--exfat] [N ...]

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/ShownWindow.h"
#include "core/ParallelFor.h"
#include "core/VolumeTypes.h"
#include "selection/FileKeys.h"
#include "selection/TargetList.h"
#include "tests/support/ExfatVolume.h"
#include "tests/support/MediaFiles.h"
#include "ui/TargetListBox.h"
#include "ui/TargetOrdering.h"
#include "ui/browser/DirectoryList.h"
#include "ui/windows/SelectForm.h"

namespace {

constexpr int kRounds = 5;

double milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void print(const char* what, const Spread& s, const char* goal) {
    std::printf("%-44s %9.1f ms  (%.1f-%.1f)  %s\n", what, s.median, s.low, s.high, goal);
}

// IMG_000000.jpg ... in the directory, file i taken at shot rank[i]: ten shots a second from 14:00 on
// 15 June 2024. Returns the names in the order they were taken.
std::vector<std::string> writePhotos(const std::string& directory, std::size_t count) {
    const std::string base = media::WithDateTaken(media::Jpeg(), "2024:06:15 14:00:00", "97");
    const std::size_t datePos = base.find("2024:06:15 14:00:00");
    // The hundredths, held in their directory entry.
    const std::size_t subPos = base.find(std::string("97\0", 3));
    std::vector<std::size_t> rank(count);
    std::iota(rank.begin(), rank.end(), std::size_t{0});
    std::shuffle(rank.begin(), rank.end(), std::mt19937(7));
    std::vector<std::string> byDate(count);
    const int dirfd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%06zu.jpg", i);
        const std::time_t shot = std::time_t{14} * 3600 + static_cast<std::time_t>(rank[i] / 10);
        std::tm time{};
        ::gmtime_r(&shot, &time);
        char date[32];
        std::snprintf(date, sizeof date, "2024:06:15 %02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
        std::string bytes = base;
        bytes.replace(datePos, 19, date);
        bytes[subPos] = static_cast<char>('0' + rank[i] % 10);
        bytes[subPos + 1] = '0';
        const int fd = ::openat(dirfd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            std::perror(name);
            std::exit(1);
        }
        ::close(fd);
        byDate[rank[i]] = name;
    }
    ::close(dirfd);
    return byDate;
}

int benchOrder(const std::string& root, std::size_t count) {
    const std::string directory = root + "/photos";
    std::filesystem::create_directory(directory);
    std::printf("writing %zu photos ...\n", count);
    std::fflush(stdout);
    const std::vector<std::string> byDate = writePhotos(directory, count);

    ShownWindow shown;
    if (!shown.show()) {
        return 1;
    }
    SelectForm& form = shown.form;
    ordano::FileLayer& files = shown.files;
    const MainWindowControls& controls = shown.controls;
    static_cast<void>(controls.Dir1->setPath(directory));  // a wrong listing fails the check below
    QApplication::processEvents();

    std::vector<double> alone;
    std::vector<double> window;
    std::vector<double> byName;
    bool right = true;
    for (int round = 0; round < kRounds; ++round) {
        form.EraseFromRenlist(true);
        form.AddToRenlist(true);
        QApplication::processEvents();
        const std::vector<std::string> names = form.targets().names();

        ordano::TargetList list;
        list.append(names);
        QElapsedTimer timer;
        timer.start();
        ordano::KeyProgress progress;
        const auto keys = ordano::ReadFileKeys(files, directory, names, ordano::FileKey::DateTaken, progress);
        list.reorder(ordano::OrderOfKeys(*keys));
        alone.push_back(milliseconds(timer));
        right = right && list.names() == byDate;

        controls.RenFiles->clearSelection();
        QApplication::processEvents();
        timer.restart();
        QTest::keyClick(controls.RenFiles, Qt::Key_1, Qt::ControlModifier);
        while (form.ordering().reading()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        controls.RenFiles->repaint();
        window.push_back(milliseconds(timer));
        right = right && form.targets().names() == byDate;

        // By name, which reads nothing, on the window's own thread.
        timer.restart();
        QTest::keyClick(controls.RenFiles, Qt::Key_3, Qt::ControlModifier);
        controls.RenFiles->repaint();
        byName.push_back(milliseconds(timer));
        right = right && form.targets().names() == names;
    }
    // A reading cancelled a fifth of a second in: how long until its threads have ended.
    std::vector<double> stopping;
    for (int round = 0; round < kRounds; ++round) {
        ordano::FileKeyReading reading(files, directory, byDate, ordano::FileKey::DateTaken);
        bool ended = false;
        QObject::connect(&reading, &ordano::FileKeyReading::finished, [&ended] { ended = true; });
        QTest::qWait(200);
        QElapsedTimer timer;
        timer.start();
        reading.cancel();
        while (!ended) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        }
        stopping.push_back(milliseconds(timer));
    }
    struct statfs volume {};
    ::statfs(directory.c_str(), &volume);
    std::printf("%zu photos on a volume of type 0x%lx, %zu threads; ordered right: %s\n", count,
                ordano::VolumeTypeOf(volume), ordano::ParallelThreads(), right ? "yes" : "NO");
    // The goals are for tmpfs.
    const bool tmpfs = ordano::VolumeTypeOf(volume) == ordano::kTmpfsVolume;
    const char* goal = !tmpfs            ? ""
                       : count <= 10000  ? "goal <= 1000 ms at 10,000"
                       : count <= 100000 ? "goal <= 8000 ms at 100,000"
                                         : "";
    char what[96];
    std::snprintf(what, sizeof what, "date taken %zu, read and ordered", count);
    print(what, SpreadOf(alone), goal);
    std::snprintf(what, sizeof what, "date taken %zu, Ctrl+1 in the window", count);
    print(what, SpreadOf(window), goal);
    std::snprintf(what, sizeof what, "name %zu, Ctrl+3 in the window", count);
    print(what, SpreadOf(byName), "");
    std::snprintf(what, sizeof what, "date taken %zu, cancel until stopped", count);
    print(what, SpreadOf(stopping), "goal <= 100 ms");
    std::fflush(stdout);
    std::filesystem::remove_all(directory);
    return right ? 0 : 1;
}

int run(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bool exfat = false;
    std::vector<std::size_t> counts;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exfat") == 0) {
            exfat = true;
        } else if (const long count = std::atol(argv[i]); count > 0) {
            counts.push_back(static_cast<std::size_t>(count));
        } else {
            std::fprintf(stderr, "usage: dates_bench [--exfat] [number of photos ...]\n");
            return 2;
        }
    }
    if (counts.empty()) {
        counts = {10000, 100000};
    }
    int status = 0;
    for (const std::size_t count : counts) {
        if (exfat) {
            // A cluster of 4 KiB a file, and room besides.
            const ExfatVolume volume(static_cast<long>(count / 256 + 64));
            if (!volume.mounted()) {
                std::printf("%s%s\n", ExfatVolume::kSkipMarker, volume.why().c_str());
                return 0;
            }
            status |= benchOrder(volume.path(), count);
        } else {
            const std::string root = FreshDirectory({});
            status |= benchOrder(root, count);
            std::filesystem::remove_all(root);
        }
    }
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "dates_bench: %s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "dates_bench: failed\n");
    }
    return 1;
}
