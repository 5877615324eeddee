// SPDX-License-Identifier: GPL-3.0-or-later
// Browsing: reading a directory, the filter, the drive list, and what a directory or drive that fails shows.
#include <QTest>
#include <cstring>
#include <filesystem>
#include "core/VolumeTypes.h"
#include "tests/support/BindMount.h"
#include "tests/ui/FormFixture.h"
#include "ui/browser/DriveList.h"

namespace {

// The ways the window comes to read a directory that fails.
enum class Trigger { PatternBoxClick, DirectoryChange, DriveChange };

}  // namespace
// Test data columns hold their values as QVariant, so Trigger must be known to Qt's meta-type
// system before addColumn and QFETCH can use it. The macro specialises a Qt template and so stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Trigger)

class BrowsingTest : public QObject {
    Q_OBJECT
private slots:
    void everyRefreshEmptiesTheTargetListsButKeepsRenameEnabled();
    void theFilterTakesEffectOnAClickInItsBox();
    void spaceOpensTheHighlightedDirectory();
    void enterOrADoubleClickOnTheShownDirectoryReadsItAgain();
    void aDirectoryThatCannotBeReadReadsTheSameWhateverTheWay_data();
    void aDirectoryThatCannotBeReadReadsTheSameWhateverTheWay();
    void openingADirectoryReadsItOnceForBothLists();
    void aBatchChecksItsNamesAgainstTheListingOnShow();
    void aDriveThatCannotBeReadReportsEachFailingStep();
    void aVolumeThatComesAndGoesTouchesTheListsOnlyWhenShown();
};

// The lists are filled before each way of refreshing, so that finding them empty afterwards proves
// something. Rename staying enabled over an empty target list is the rule here, whereas taking the
// last entry out with UNSELECT disables it.
void BrowsingTest::everyRefreshEmptiesTheTargetListsButKeepsRenameEnabled() {
    FormFixture f({"a.txt", "b.txt"});
    QVERIFY(f.ready());
    f.dir.mkdir("sub");
    TempDir::touchAt(f.dir.file("sub"), "c.txt");

    // With true every listed file is taken, whatever is selected: a.txt and b.txt give two
    // targets.
    f.form->AddToRenlist(true);
    QCOMPARE(f.targets().size(), 2u);
    QVERIFY(Controls(f.form).Renomear->isEnabled());

    f.open(f.dir.file("sub"));  // a change of directory
    QCOMPARE(f.listed(), (Names{"c.txt"}));
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(Controls(f.form).Renomear->isEnabled());

    // The change of directory left the target lists empty, so they are filled again, now with
    // c.txt, or the click would have nothing to empty.
    f.form->AddToRenlist(true);
    QTest::mouseClick(Controls(f.form).FiltSt, Qt::LeftButton);  // a click in the pattern box
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(Controls(f.form).Renomear->isEnabled());
}

void BrowsingTest::theFilterTakesEffectOnAClickInItsBox() {
    FormFixture f({"a.jpg", "b.png", "c.txt", "README"});
    QVERIFY(f.ready());
    // README comes last because case does not count in the order; by byte values its capital R
    // would come before a.jpg.
    QCOMPARE(f.listed(), (Names{"a.jpg", "b.png", "c.txt", "README"}));
    // The box takes several patterns separated by semicolons, and case does not count: *.PNG lets
    // b.png through, while c.txt and README match neither pattern.
    Controls(f.form).FiltSt->setText(QStringLiteral("*.jpg;*.PNG"));
    QCOMPARE(f.listed().size(), 4u);  // typing alone changes nothing
    QTest::mouseClick(Controls(f.form).FiltSt, Qt::LeftButton);
    QCOMPARE(f.listed(), (Names{"a.jpg", "b.png"}));
}

void BrowsingTest::spaceOpensTheHighlightedDirectory() {
    FormFixture f({"top.txt"});
    QVERIFY(f.ready());
    f.dir.mkdir("inner");
    TempDir::touchAt(f.dir.file("inner"), "deep.txt");
    // The subdirectory was made after the fixture's form had read the directory, so it is opened
    // again to bring inner into the directory list.
    f.open(f.dir.path());
    f.form->AddToRenlist(true);

    ordano::DirectoryList* dirs = Controls(f.form).Dir1;
    dirs->setFocus();
    // The subdirectory is the last entry of the list.
    QTest::keyClick(dirs, Qt::Key_End);
    // Checked before the key is pressed: with another row highlighted, Space would open a
    // different directory and the failure would be harder to place.
    QCOMPARE(dirs->highlightedPath(), f.dir.file("inner"));
    QTest::keyClick(dirs, Qt::Key_Space);

    QCOMPARE(dirs->path(), f.dir.file("inner"));
    QCOMPARE(f.listed(), (Names{"deep.txt"}));
    QVERIFY(f.targets().empty());
}

// As Space does: files made since the last reading appear, and the target lists are emptied.
void BrowsingTest::enterOrADoubleClickOnTheShownDirectoryReadsItAgain() {
    // Each pass builds its own fixture. In a shared one the first reading would already have
    // listed b, and the second pass would prove nothing.
    for (const bool byEnter : {true, false}) {
        FormFixture f({"a"});
        QVERIFY(f.ready());
        f.form->AddToRenlist(true);
        // Made behind the form's back, so b can appear in the listing only if the directory is
        // read again.
        f.dir.touch("b");
        ordano::DirectoryList* dirs = Controls(f.form).Dir1;
        dirs->setFocus();
        // The highlighted entry is the shown directory itself, so opening it leads nowhere new and
        // only the reading can change the lists.
        QCOMPARE(dirs->highlightedPath(), f.dir.path());
        if (byEnter) {
            QTest::keyClick(dirs, Qt::Key_Return);
        } else {
            FormFixture::doubleClick(dirs, dirs->currentRow());
        }
        QCOMPARE(dirs->path(), f.dir.path());
        QCOMPARE(f.listed(), (Names{"a", "b"}));
        QVERIFY(f.targets().empty());
        QVERIFY(f.messages.shown.empty());
    }
}

// Qt Test calls this before the test of the same name and runs that test once for each row: two
// kinds of failure times three triggers, six rows. The values must follow the order of the
// columns.
void BrowsingTest::aDirectoryThatCannotBeReadReadsTheSameWhateverTheWay_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<bool>("removed");  // else it fails with an error no message covers
    for (const bool removed : {true, false}) {
        const char* how = removed ? "removed" : "busy";
        QTest::addRow("%s, click in the pattern box", how) << Trigger::PatternBoxClick << removed;
        QTest::addRow("%s, directory change", how) << Trigger::DirectoryChange << removed;
        QTest::addRow("%s, drive change", how) << Trigger::DriveChange << removed;
    }
}

// Works in three steps whose order matters: bring the form to where one action will read the
// doomed directory, make that directory fail, then do the action. Failing it earlier would hit the
// preparation, which reads directories too.
void BrowsingTest::aDirectoryThatCannotBeReadReadsTheSameWhateverTheWay() {
    QFETCH(Trigger, trigger);
    QFETCH(bool, removed);
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.dir.mkdir("doomed");
    const std::string doomed = f.dir.file("doomed");
    TempDir::touchAt(doomed, "x.txt");
    ordano::DirectoryList* dirs = Controls(f.form).Dir1;
    // Only the click in the pattern box needs the doomed directory shown beforehand, as it reads
    // the current one again. For the other two it is merely within reach, as the highlighted entry
    // or the second drive.
    switch (trigger) {
        case Trigger::PatternBoxClick:
            f.open(doomed);
            break;
        case Trigger::DirectoryChange:
            f.open(f.dir.path());  // lists the new subdirectory, the last entry
            QTest::keyClick(dirs, Qt::Key_End);
            QCOMPARE(dirs->highlightedPath(), doomed);
            break;
        case Trigger::DriveChange:
            Controls(f.form).Drive1->setVolumes(
                {ordano::Volume{"/", QString(), "/dev/root"}, ordano::Volume{doomed, {}, {}}}, 0);
            break;
    }
    f.form->AddToRenlist(true);
    if (removed) {
        std::filesystem::remove_all(doomed);
    } else {
        // The failure is placed relative to the openings already counted: after 3 of them it
        // starts at the 4th, so the number of openings during preparation does not matter.
        f.fileLayer.fail(FailingFileLayer::Call::OpenDirectory, EBUSY,
                         f.fileLayer.calls(FailingFileLayer::Call::OpenDirectory) + 1, 0);
    }

    switch (trigger) {
        case Trigger::PatternBoxClick:
            QTest::mouseClick(Controls(f.form).FiltSt, Qt::LeftButton);
            break;
        case Trigger::DirectoryChange:
            FormFixture::doubleClick(dirs, dirs->currentRow());
            break;
        case Trigger::DriveChange:
            // Setting the index from code does not count as a user's choice in Qt's combo boxes,
            // so activated is emitted by hand.
            Controls(f.form).Drive1->setCurrentIndex(1);
            emit Controls(f.form).Drive1->activated(1);
            break;
    }

    // A removed directory has a fixed text. EBUSY has none of its own, so the system's error text
    // is shown, then two carriage returns and the path.
    const std::string expected =
        removed ? std::string("That path doesn't exist'.") : std::string(std::strerror(EBUSY)) + "\r\r" + doomed;
    // The number of messages is left open because a drive change may report more than one failing
    // step; each one must carry the same title and text.
    QVERIFY(!f.messages.shown.empty());
    for (const auto& message : f.messages.shown) {
        QCOMPARE(message.title, std::string("DISK ERROR"));
        QCOMPARE(message.text, expected);
    }
    // After a failed double-click in the directory list, the state of the file and target lists is
    // not checked.
    if (trigger != Trigger::DirectoryChange) {
        QCOMPARE(Controls(f.form).NameList->count(), 0u);
        QVERIFY(f.targets().empty());
    }
    QVERIFY(f.form->isVisible());
}

void BrowsingTest::openingADirectoryReadsItOnceForBothLists() {
    // Counts the readings and hands each on to the real file layer, so the form still sees the
    // true contents of the directory.
    struct CountingFileLayer : ordano::FileLayer {
        int readings = 0;
        int readDirectory(int dirfd, const ordano::EntryBatches& take) override {
            ++readings;
            return FileLayer::readDirectory(dirfd, take);
        }
    };
    // The form is built by hand, as it needs the counting layer. The directory, the layer and the
    // messages are declared before the form and so outlive it.
    TempDir dir;
    dir.mkdir("sub");
    dir.touch("b.txt");
    dir.touch("a.txt");
    CountingFileLayer files;
    RecordingMessages messages;
    SelectForm form(files, messages);
    // Building the form may read a directory as well, so the count starts afresh here.
    files.readings = 0;

    QCOMPARE(Controls(&form).Dir1->setPath(dir.path()), 0);
    // Were the file list to read for itself, this would be 2.
    QCOMPARE(files.readings, 1);
    QCOMPARE(Controls(&form).Dir1->text(Controls(&form).Dir1->count() - 1), QStringLiteral("sub"));
    QCOMPARE(Controls(&form).NameList->count(), 2u);
    // b.txt was made first, yet a.txt has row 0: the list goes by name.
    QCOMPARE(Controls(&form).NameList->nativeName(0), std::string("a.txt"));

    // Every later refresh reads the directory anew.
    dir.touch("c.txt");
    QTest::mouseClick(Controls(&form).FiltSt, Qt::LeftButton);
    QCOMPARE(files.readings, 2);
    QCOMPARE(Controls(&form).NameList->count(), 3u);

    // Space on the directory shown reads it anew, once for both lists.
    dir.touch("d.txt");
    // Key presses and focus need a window on the screen; the steps before this one work on a
    // hidden form.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(Controls(&form).Dir1->highlightedPath(), dir.path());
    Controls(&form).Dir1->setFocus();
    QTest::keyClick(Controls(&form).Dir1, Qt::Key_Space);
    QCOMPARE(files.readings, 3);
    QCOMPARE(Controls(&form).NameList->count(), 4u);
}

// Counts directory readings around a batch to show that it relies on the listing already held when
// nothing can have changed since.
void BrowsingTest::aBatchChecksItsNamesAgainstTheListingOnShow() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    // On a volume whose directory times the kernel keeps, listed a clock tick after the last change; a
    // directory too small for the batch to look its names up.
    f.fileLayer.reportedVolumeType = ordano::kTmpfsVolume;
    f.fileLayer.directorySize = 0;
    // A kernel tick usually lasts 10 ms at most, so after 20 ms the next reading falls on a later
    // tick than the making of a and b.
    QTest::qWait(20);
    QTest::mouseClick(Controls(f.form).FiltSt, Qt::LeftButton);
    f.form->AddToRenlist(true);
    // Taken after the test's own last refresh, so any increase would come from the batch.
    const int readings = f.fileLayer.calls(FailingFileLayer::Call::ReadDirectory);

    const auto result = f.form->RenameIt("*");

    QCOMPARE(result.renamed, 2u);
    QCOMPARE(f.fileLayer.calls(FailingFileLayer::Call::ReadDirectory), readings);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002"}));
}

void BrowsingTest::aDriveThatCannotBeReadReportsEachFailingStep() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    // This path is never created, so reading it fails just as a removed directory does.
    const std::string gone = f.dir.file("unplugged");
    Controls(f.form).Drive1->setVolumes(
        {ordano::Volume{"/", QString(), "/dev/root"}, ordano::Volume{gone, QString(), "/dev/sdz1"}}, 0);
    Controls(f.form).Drive1->setCurrentIndex(1);
    emit Controls(f.form).Drive1->activated(1);

    QCOMPARE(f.messages.shown.size(), 2u);  // the file list, then the directory list
    for (const auto& message : f.messages.shown) {
        QCOMPARE(message.title, std::string("DISK ERROR"));
        QCOMPARE(message.text, std::string("That path doesn't exist'."));
    }
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(Controls(f.form).Renomear->isEnabled());
    QVERIFY(f.form->isVisible());
}

namespace {

// Compares the mount point as plain text, so callers must pass the path in the form the system
// reports.
bool lists(const ordano::DriveList& drives, const std::string& mountPoint) {
    const auto& volumes = drives.volumes();
    return std::any_of(volumes.begin(), volumes.end(),
                       [&mountPoint](const ordano::Volume& volume) { return volume.mountPoint == mountPoint; });
}

}  // namespace

// A volume mounted while the program runs changes nothing but the drive list; unmounting the one shown is
// reported like a failing drive change and empties the target lists.
void BrowsingTest::aVolumeThatComesAndGoesTouchesTheListsOnlyWhenShown() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    f.dir.mkdir("stick");
    TempDir::touchAt(f.dir.file("stick"), "photo.jpg");
    // Symbolic links are resolved so that the text equals the mount point listed later. canonical
    // needs an existing path, hence after mkdir.
    const std::string stick = std::filesystem::canonical(f.dir.file("stick"));
    f.form->AddToRenlist(true);
    const std::string directory = Controls(f.form).Dir1->path();

    // Bound onto itself, the directory becomes a mount point and still holds photo.jpg.
    BindMount mount(stick, stick);
    if (!mount.mounted()) {
        QSKIP(mount.error().c_str());
    }
    ordano::DriveList* drives = Controls(f.form).Drive1;
    // A newly built list tells whether this mount counts as a volume at all. If not, the wait
    // below would run out and fail the test instead of skipping it.
    if (!lists(ordano::DriveList(f.fileLayer), stick)) {
        QSKIP("needs a mount: a bind mount here is not of a disk's file system, so it is no volume to list");
    }
    // The form's own list has to notice the mount by itself, so the check is repeated while events
    // are processed.
    QTRY_VERIFY(lists(*drives, stick));
    QCOMPARE(f.targets(), (Names{"a", "b"}));
    QCOMPARE(Controls(f.form).Dir1->path(), directory);
    QVERIFY(f.messages.shown.empty());

    const auto& volumes = drives->volumes();
    // The position in volumes() serves as the row in the drive list.
    const int entry =
        static_cast<int>(std::find_if(volumes.begin(), volumes.end(),
                                      [&stick](const ordano::Volume& v) { return v.mountPoint == stick; }) -
                         volumes.begin());
    drives->setCurrentIndex(entry);
    emit drives->activated(entry);
    QCOMPARE(Controls(f.form).Dir1->path(), stick);
    f.form->AddToRenlist(true);
    // Had the drive change kept the old targets, a and b would stand here too.
    QCOMPARE(f.targets(), (Names{"photo.jpg"}));

    QVERIFY(mount.unmount());
    // Exactly one message, whereas choosing a drive whose directory is missing gives two.
    QTRY_COMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("DISK ERROR"));
    QCOMPARE(f.messages.shown[0].text, std::string("That device appears unavailable."));
    QVERIFY(!lists(*drives, stick));
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    // The form has left the lost volume: directory list, file list and drive list must all agree
    // on the new place.
    QCOMPARE(Controls(f.form).Dir1->path(), drives->currentDirectory());
    QCOMPARE(Controls(f.form).NameList->path(), Controls(f.form).Dir1->path());
    QVERIFY(f.form->isVisible());
}

QTEST_MAIN(BrowsingTest)
#include "BrowsingTest.moc"
