// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "BrowserTest.h"
#include "DriveList.h"
#include "TempDir.h"

using ordano::DriveList;
using ordano::Volume;

class DriveListTest : public QObject {
    Q_OBJECT
    ordano::FileLayer files;
private slots:
    void startsOnTheVolumeHoldingTheCurrentDirectory();
    void showsLabelsButAnswersMountPoints();
    void signalsOnlyTheUsersChangeOfEntry();
    void theCurrentDirectoryCountsOnlyOnItsOwnVolume();
};

void DriveListTest::startsOnTheVolumeHoldingTheCurrentDirectory() {
    DriveList drives(files);
    QVERIFY(drives.count() >= 1);
    QCOMPARE(drives.itemText(0), QStringLiteral("/"));
    const std::string cwd = ordano::processDirectory(files);
    QCOMPARE(static_cast<std::size_t>(drives.currentIndex()), ordano::volumeHolding(drives.volumes(), cwd));
    QCOMPARE(drives.currentDirectory(), cwd);
}

void DriveListTest::showsLabelsButAnswersMountPoints() {
    DriveList drives(files);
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
    const std::string volume = std::filesystem::canonical(dir.path());
    const std::string before = ordano::processDirectory(files);
    QVERIFY(::chdir(dir.file("inner").c_str()) == 0);
    DriveList drives(files);
    drives.setVolumes({{"/", {}, {}}, {volume, {}, {}}}, 0);
    const std::string onRoot = drives.currentDirectory();
    drives.setCurrentIndex(1);
    const std::string onDir = drives.currentDirectory();
    QVERIFY(::chdir(before.c_str()) == 0);

    QCOMPARE(onRoot, std::string("/"));
    QCOMPARE(onDir, volume + "/inner");
}

QTEST_MAIN(DriveListTest)
#include "DriveListTest.moc"
