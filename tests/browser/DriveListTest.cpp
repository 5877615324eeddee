// SPDX-License-Identifier: GPL-3.0-or-later
// The drive list.
#include <unistd.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "tests/browser/BrowserTest.h"
#include "tests/support/BindMount.h"
#include "tests/support/ExfatVolume.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/TempDir.h"
#include "ui/browser/DriveList.h"

using ordano::DriveList;
using ordano::Volume;

// Checks which volume the list shows and when it speaks up. Some tests hand it made-up volumes
// through setVolumes, others let it read the real mount table, and two need a real mount and are
// skipped where none can be made. Several change the working directory, which belongs to the whole
// process, so they store the results, change back and compare last: a failing QCOMPARE returns at
// once and would leave the later tests in the wrong directory.
class DriveListTest : public QObject {
    Q_OBJECT
    ordano::FileLayer files;
private slots:
    void startsOnTheVolumeHoldingTheCurrentDirectory();
    void startsOnAMountedVolumeHoldingTheCurrentDirectory();
    void showsLabelsButAnswersMountPoints();
    void signalsOnlyTheUsersChangeOfEntry();
    void theCurrentDirectoryCountsOnlyOnItsOwnVolume();
    void followsVolumesAsTheyAreMountedAndUnmounted();
    void readsAndWatchesTheMountTableThroughTheFileLayer();
};

void DriveListTest::startsOnTheVolumeHoldingTheCurrentDirectory() {
    DriveList drives(files);
    QVERIFY(drives.count() >= 1);
    QCOMPARE(drives.itemText(0), QStringLiteral("/"));
    const std::string cwd = ordano::ProcessDirectory(files);
    // The index in the box and the index in volumes() are the same numbering, which lets the
    // result of VolumeHolding be compared directly.
    QCOMPARE(static_cast<std::size_t>(drives.currentIndex()), ordano::VolumeHolding(drives.volumes(), cwd));
    QCOMPARE(drives.currentDirectory(), cwd);
}

void DriveListTest::readsAndWatchesTheMountTableThroughTheFileLayer() {
    FailingFileLayer failing;
    // Reading the mount table and opening it for watching fail separately. The list must still
    // offer "/", and one call of each kind shows that both go through the layer it was given and
    // are not repeated.
    failing.fail(FailingFileLayer::Call::ReadFile, EIO);
    failing.fail(FailingFileLayer::Call::OpenFile, EACCES);
    DriveList drives(failing);
    QCOMPARE(drives.count(), 1);
    QCOMPARE(drives.itemText(0), QStringLiteral("/"));
    QCOMPARE(failing.calls(FailingFileLayer::Call::ReadFile), 1);
    QCOMPARE(failing.calls(FailingFileLayer::Call::OpenFile), 1);
}

void DriveListTest::startsOnAMountedVolumeHoldingTheCurrentDirectory() {
    ExfatVolume volume;
    if (!volume.mounted()) {
        // Printed to standard output as well as given to QSKIP, with the marker in front, so that
        // the skip can be found in the output.
        std::printf("%s%s\n", ExfatVolume::kSkipMarker, volume.why().c_str());
        QSKIP(qPrintable(QString::fromStdString(ExfatVolume::kSkipMarker + volume.why())));
    }
    std::filesystem::create_directory(volume.file("DCIM"));
    const std::string before = ordano::ProcessDirectory(files);
    QVERIFY(::chdir(volume.file("DCIM").c_str()) == 0);
    // Built while the process is inside the volume, since the starting entry is chosen from the
    // working directory at construction.
    DriveList drives(files);
    const std::string shown = drives.drivePath();
    const std::string current = drives.currentDirectory();
    // Besides the later tests, the volume itself needs this: a working directory on it keeps it
    // busy, and it could not be unmounted.
    QVERIFY(::chdir(before.c_str()) == 0);

    QCOMPARE(shown, volume.path());
    QCOMPARE(current, volume.file("DCIM"));
}

void DriveListTest::showsLabelsButAnswersMountPoints() {
    DriveList drives(files);
    // Each volume is a mount point, a label and a device; the last argument is the entry to show.
    // The label is added in brackets for display, and drivePath() must answer the mount point
    // without it, space included.
    drives.setVolumes({{"/", {}, "/dev/vda"}, {"/media/My Disk", QStringLiteral("BACKUP"), "/dev/sdb1"}}, 1);
    QCOMPARE(drives.itemText(0), QStringLiteral("/"));
    QCOMPARE(drives.itemText(1), QStringLiteral("/media/My Disk [BACKUP]"));
    QCOMPARE(drives.currentText(), QStringLiteral("/media/My Disk [BACKUP]"));
    QCOMPARE(drives.drivePath(), std::string("/media/My Disk"));
}

void DriveListTest::signalsOnlyTheUsersChangeOfEntry() {
    DriveList drives(files);
    drives.setVolumes({{"/", {}, {}}, {"/home", {}, {}}, {"/srv", {}, {}}}, 0);
    QSignalSpy changed(&drives, &DriveList::driveChanged);

    // Both calls change the entry from code, 0 to 2 and back to 0 through a new list, and neither
    // may send the signal.
    drives.setCurrentIndex(2);
    drives.setVolumes({{"/", {}, {}}, {"/home", {}, {}}, {"/srv", {}, {}}}, 0);
    QCOMPARE(changed.count(), 0);

    QTest::keyClick(&drives, Qt::Key_Down);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(drives.drivePath(), std::string("/home"));

    QTest::keyClick(&drives, Qt::Key_End);
    QCOMPARE(changed.count(), 2);
    QTest::keyClick(&drives, Qt::Key_Down);  // already the last entry
    QCOMPARE(changed.count(), 2);
    QCOMPARE(drives.drivePath(), std::string("/srv"));

    // Picks an entry as a user does, by opening the popup and clicking a row. The QVERIFY leaves
    // just the lambda, not the test; the comparison after the call then sees the wrong count.
    const auto pick = [&drives](int row) {
        drives.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(drives.view()->window()));
        clickRow(*drives.view(), row);
    };
    pick(2);  // the entry already shown
    QCOMPARE(changed.count(), 2);
    pick(0);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(drives.drivePath(), std::string("/"));
}

void DriveListTest::theCurrentDirectoryCountsOnlyOnItsOwnVolume() {
    TempDir dir;
    dir.mkdir("inner");
    // The temporary directory may lie behind a symbolic link, while the process directory is
    // reported with links resolved. Without canonical the two would not share a prefix.
    const std::string volume = std::filesystem::canonical(dir.path());
    const std::string before = ordano::ProcessDirectory(files);
    QVERIFY(::chdir(dir.file("inner").c_str()) == 0);
    DriveList drives(files);
    // No mount is needed: the directory is simply declared a volume. The working directory lies
    // below "/" too, but belongs to the deeper volume, so on "/" the answer is "/" itself.
    drives.setVolumes({{"/", {}, {}}, {volume, {}, {}}}, 0);
    const std::string onRoot = drives.currentDirectory();
    drives.setCurrentIndex(1);
    const std::string onDir = drives.currentDirectory();
    QVERIFY(::chdir(before.c_str()) == 0);

    QCOMPARE(onRoot, std::string("/"));
    QCOMPARE(onDir, volume + "/inner");
}

namespace {

// The entry with exactly this mount point, or -1 if it is not listed. The result can be passed to
// setCurrentIndex.
int entryOf(const DriveList& drives, const std::string& mountPoint) {
    const auto& volumes = drives.volumes();
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        if (volumes[i].mountPoint == mountPoint) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

// A volume that appears or goes is listed or dropped at once; the entry shown changes only when its own
// volume goes, and then to the volume that holds its place.
void DriveListTest::followsVolumesAsTheyAreMountedAndUnmounted() {
    TempDir dir;
    dir.mkdir("card");
    dir.mkdir("stick");
    // Resolved, because the mount table names mount points without symbolic links and entryOf
    // compares whole strings.
    const std::string card = std::filesystem::canonical(dir.file("card"));
    const std::string stick = std::filesystem::canonical(dir.file("stick"));
    DriveList drives(files);
    QSignalSpy picked(&drives, &DriveList::driveChanged);
    QSignalSpy removed(&drives, &DriveList::shownVolumeRemoved);
    const QString shownBefore = drives.currentText();

    BindMount cardMount(card, card);
    if (!cardMount.mounted()) {
        QSKIP(cardMount.error().c_str());
    }
    // A fresh list reads the table now. If even that one lacks the mount, its file system is of a
    // kind the list leaves out, and the wait below could only time out.
    if (entryOf(DriveList(files), card) < 0) {
        QSKIP("needs a mount: a bind mount here is not of a disk's file system, so it is no volume to list");
    }
    // The change arrives through the event loop, so the check is repeated while events are
    // processed.
    QTRY_VERIFY(entryOf(drives, card) >= 0);
    QCOMPARE(drives.currentText(), shownBefore);

    BindMount stickMount(stick, stick);
    QTRY_VERIFY(entryOf(drives, stick) >= 0);
    drives.setCurrentIndex(entryOf(drives, stick));

    // Another volume goes, so the shown entry may get a different index. It must still be the
    // stick, with no signal.
    QVERIFY(cardMount.unmount());
    QTRY_VERIFY(entryOf(drives, card) < 0);
    QCOMPARE(drives.drivePath(), stick);
    QCOMPARE(removed.count(), 0);

    QVERIFY(stickMount.unmount());
    // Waits for the signal alone; the checks after it do not wait, so the list must already be
    // updated when the signal is sent.
    QTRY_COMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<std::string>(), stick);
    QVERIFY(entryOf(drives, stick) < 0);
    // With the stick gone, the volume its path now belongs to is shown.
    QCOMPARE(drives.drivePath(), drives.volumes()[ordano::VolumeHolding(drives.volumes(), stick)].mountPoint);
    // Covers the whole test: neither the mounts, the unmounts nor setCurrentIndex count as the
    // user's choice.
    QCOMPARE(picked.count(), 0);
}

QTEST_MAIN(DriveListTest)
#include "DriveListTest.moc"
