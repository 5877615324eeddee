// SPDX-License-Identifier: GPL-3.0-or-later
// A stopped batch put right when its directory is shown.
#include <QTest>
#include <filesystem>

#include "Extension.h"
#include "FormFixture.h"
#include "RenameJournal.h"

namespace {

// What a batch killed just after claiming its target on a volume without no-replace renames leaves: the journal
// of the step and the empty placeholder.
void leaveStoppedBatch(const std::string& directory, const std::string& from, const std::string& to) {
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    ordano::RenameJournal journal(files, dir.fd());
    QCOMPARE(journal.open(), 0);
    QCOMPARE(journal.record({ordano::JournalStep::Kind::Move, from, to, {}}), 0);
    std::filesystem::resize_file(directory + "/" + from, std::filesystem::file_size(directory + "/" + from));
    // The journal names the step but the file was never moved, so both names exist now: the old
    // one with its content, the new one cut to 0 bytes below, whatever touchAt writes.
    TempDir::touchAt(directory, to);
    std::filesystem::resize_file(directory + "/" + to, 0);
    // The journal has to stay in the directory after this object is gone: the form finds the
    // stopped step only there.
    journal.keep();
}

}  // namespace

// Each slot builds its own FormFixture, so neither messages nor files pass from one test to the
// other.
class StoppedBatchTest : public QObject {
    Q_OBJECT
private slots:
    void aStoppedBatchIsPutRightWhenItsDirectoryIsShown();
    void anUndoLeavesAFileThatTookARenamedNameAlone();
};

void StoppedBatchTest::aStoppedBatchIsPutRightWhenItsDirectoryIsShown() {
    FormFixture f({"a.jpg"});
    TempDir card;
    // The byte 0xff never occurs in UTF-8. The message further down shows U+FFFD (ef bf bd) in its
    // place, while the name on disk must keep the byte itself.
    for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "\xff.jpg"}) {
        card.touch(name);
    }
    leaveStoppedBatch(card.path(), "\xff.jpg", "UNTITLED0003.jpg");

    f.open(card.path());

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("RENAMING PUT RIGHT"));
    QCOMPARE(f.messages.shown[0].text,
             std::string("Ordano was stopped while it renamed files in this directory. It has put right 1 file(s), "
                         "each under its own name again:\r    \xef\xbf\xbd.jpg"));
    // The exact list also proves that the placeholder UNTITLED0003.jpg is gone.
    QCOMPARE(card.names(), (Names{"IMG_0001.jpg", "IMG_0002.jpg", "\xff.jpg"}));
    QCOMPARE(f.listed(), (Names{"IMG_0001.jpg", "IMG_0002.jpg", "\xff.jpg"}));

    // Told once: showing it again finds nothing to put right.
    f.open(f.dir.path());
    f.open(card.path());
    QCOMPARE(f.messages.shown.size(), 1u);
}

void StoppedBatchTest::anUndoLeavesAFileThatTookARenamedNameAlone() {
    FormFixture f({"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt"});
    f.form->AddToRenlist(true);
    Controls(f.form).Renomear->click();
    Controls(f.form->extensionDialog()).Command1->click();
    // The batch counts as finished once the dialog is gone; the files must carry their new names
    // before the next lines swap one of them.
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
    std::filesystem::rename(f.dir.file("UNTITLED0002.txt"), f.dir.file("elsewhere.txt"));
    f.dir.write("UNTITLED0002.txt", "a new file");
    // Taken after the swap, so an undo of even one of the other four files would show as a
    // difference.
    const Names before = f.dir.names();

    f.messages.answer = true;
    Controls(f.form).RenFiles->setFocus();
    // Z is the 26th letter, so Ctrl+Z carries the control character 0x1a as its text; the event is
    // given that text outright.
    QTest::sendKeyEvent(QTest::Click, Controls(f.form).RenFiles, Qt::Key_Z, QString(QChar(0x1a)), Qt::ControlModifier);

    QCOMPARE(f.messages.shown.size(), 2u);
    QCOMPARE(f.messages.shown[1].title, std::string("UNDO"));
    QCOMPARE(f.messages.shown[1].text, std::string("UNTITLED0002.txt holds another file now than the one the renaming "
                                                   "left there, so nothing was undone."));
    QCOMPARE(f.dir.names(), before);
    QCOMPARE(f.dir.contentOf("UNTITLED0002.txt"), std::string("a new file"));
}

QTEST_MAIN(StoppedBatchTest)
#include "StoppedBatchTest.moc"
