// SPDX-License-Identifier: GPL-3.0-or-later
// A stopped batch put right when its directory is shown.
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "core/RenameJournal.h"
#include "tests/support/ExfatVolume.h"
#include "tests/support/OwnedWindow.h"
#include "tests/support/RecordingMessages.h"
#include "tests/ui/FormFixture.h"
#include "ui/windows/Extension.h"

namespace {

// What a batch killed just after claiming its target on a volume without no-replace renames leaves: the journal
// of the step and the empty placeholder.
void leaveStoppedBatch(const std::string& directory, const std::string& from, const std::string& to) {
    ordano::FileLayer files;
    ordano::OpenDirectory dir(files, directory);
    ordano::RenameJournal journal(files, dir.fd());
    // A failed check here returns from this helper only; the calling test is marked as failed but
    // runs on.
    QCOMPARE(journal.open(), 0);
    // The step is recorded before the name is claimed, so a batch killed between the two leaves no
    // placeholder without a record.
    QCOMPARE(journal.record({ordano::JournalStep::Kind::Move, from, to, {}}), 0);
    struct stat claimed {};
    bool marked = false;
    QCOMPARE(files.claimName(dir.fd(), to, claimed, marked), 0);
    QVERIFY(marked);
    // The journal has to outlast this function, since the form must find it when the directory is
    // shown. The file named by "from" was never moved and keeps its name.
    journal.keep();
}

// A macro because QSKIP returns from the function it stands in: within a helper it would leave
// only the helper, and the test would go on without a volume.
#define CARD_OR_SKIP(card)                                                                  \
    if (!(card).mounted()) {                                                                \
        QSKIP(qPrintable(QString::fromStdString(ExfatVolume::kSkipMarker + (card).why()))); \
    }

}  // namespace

// The first three tests need a mounted exFAT volume and are skipped without one; the undo test
// works in the fixture's own directory.
class StoppedBatchTest : public QObject {
    Q_OBJECT
private slots:
    void aStoppedBatchIsPutRightWhenItsDirectoryIsShown();
    void theReportComesOverTheMainWindowOnceItIsShown();
    void aLongReportListsAScreenfulOfNames();
    void anUndoLeavesAFileThatTookARenamedNameAlone();
};

void StoppedBatchTest::aStoppedBatchIsPutRightWhenItsDirectoryIsShown() {
    FormFixture f({"a.jpg"});
    QVERIFY(f.ready());
    ExfatVolume card;
    CARD_OR_SKIP(card);
    for (const char* name : {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}) {
        TempDir::touchAt(card.path(), name);
    }
    // The record says IMG_0003.jpg was to become UNTITLED0003.jpg. Putting it right means removing
    // the empty placeholder and leaving the photo under its old name.
    leaveStoppedBatch(card.path(), "IMG_0003.jpg", "UNTITLED0003.jpg");

    f.open(card.path());

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("RENAMING PUT RIGHT"));
    QCOMPARE(f.messages.shown[0].text,
             std::string("Ordano was stopped while it renamed files in this directory. It has put right 1 file(s), "
                         "now named:\r    IMG_0003.jpg"));
    QCOMPARE(TempDir::namesAt(card.path()), (Names{"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}));
    // The list is compared as well as the disk: had it been read before the repair, it would still
    // show the placeholder.
    QCOMPARE(f.listed(), (Names{"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg"}));

    // Told once: showing it again finds nothing to put right.
    f.open(f.dir.path());
    f.open(card.path());
    QCOMPARE(f.messages.shown.size(), 1u);
}

void StoppedBatchTest::theReportComesOverTheMainWindowOnceItIsShown() {
    ExfatVolume card;
    CARD_OR_SKIP(card);
    TempDir::touchAt(card.path(), "IMG_0001.jpg");
    leaveStoppedBatch(card.path(), "IMG_0001.jpg", "UNTITLED0001.jpg");
    const std::filesystem::path before = std::filesystem::current_path();
    // The form is built while the volume is the current directory, so that it starts there. The
    // setting belongs to the whole process and is put back at once.
    std::filesystem::current_path(card.path());
    FailingFileLayer files;
    MessagesOverTheWindow messages;
    OwnedWindow<SelectForm> form{files, messages};
    std::filesystem::current_path(before);
    // Can only be set once the form exists, and must be set before the report comes.
    messages.window = form;

    // The report is held back while there is no visible window for it to appear over.
    QVERIFY(messages.shown.empty());
    form->show();
    // Keeps the event loop running while it waits, as the report may come after show() has
    // returned.
    QTRY_COMPARE(messages.shown.size(), 1u);

    QCOMPARE(messages.overTheWindow, std::vector<bool>{true});
    QCOMPARE(messages.shown[0].title, std::string("RENAMING PUT RIGHT"));
}

void StoppedBatchTest::aLongReportListsAScreenfulOfNames() {
    FormFixture f;
    QVERIFY(f.ready());
    ExfatVolume card;
    CARD_OR_SKIP(card);
    TempDir::touchAt(card.path(), "IMG_0001.jpg");
    // Three hundred things named like journals that the program did not write.
    for (int i = 1; i <= 300; ++i) {
        // They are directories, so they carry a journal's name without being one.
        std::filesystem::create_directory(card.file(".ordano-journal-" + std::to_string(i) + "-0"));
    }

    f.open(card.path());

    QCOMPARE(f.messages.shown.size(), 1u);
    const QString text = QString::fromStdString(f.messages.shown[0].text);
    const QStringList lines = text.split(QLatin1Char('\r'));
    QVERIFY2(lines.first().startsWith(QStringLiteral("300 file(s) here carry the name of Ordano's record")),
             qPrintable(lines.first()));
    // All lines but the heading and the closing count are names: 20 lines would mean 18 names and
    // "and 282 more".
    const int listed = static_cast<int>(lines.size()) - 2;
    QCOMPARE(lines.last(), QStringLiteral("    and %1 more").arg(300 - listed));
    const int lineHeight = QFontMetrics(QApplication::font()).lineSpacing();
    // The text and four more line heights must fit the screen: at 20 pixels a line, 20 lines would
    // need 24 * 20 = 480.
    QVERIFY2((lines.size() + 4) * lineHeight <= f.form->screen()->availableGeometry().height(),
             qPrintable(QString::number(lines.size())));

    // Told once: the next showing says nothing of them.
    f.open(f.dir.path());
    f.open(card.path());
    QCOMPARE(f.messages.shown.size(), 1u);
}

void StoppedBatchTest::anUndoLeavesAFileThatTookARenamedNameAlone() {
    FormFixture f({"f1.txt", "f2.txt", "f3.txt", "f4.txt", "f5.txt"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    Controls(f.form).Renomear->click();
    Controls(f.form->extensionDialog()).Command1->click();
    // The renamed files are touched only after the extension dialog has gone.
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
    // The name exists again afterwards but belongs to a different file, so a check of names alone
    // would not notice.
    std::filesystem::rename(f.dir.file("UNTITLED0002.txt"), f.dir.file("elsewhere.txt"));
    f.dir.write("UNTITLED0002.txt", "a new file");
    const Names before = f.dir.names();

    // Set before the key is sent, as the key event is handled before sendKeyEvent returns.
    f.messages.answer = true;
    Controls(f.form).RenFiles->setFocus();
    // Ctrl+Z carries the control character 0x1a, 26 for the 26th letter, and is sent here with
    // that text.
    QTest::sendKeyEvent(QTest::Click, Controls(f.form).RenFiles, Qt::Key_Z, QString(QChar(0x1a)), Qt::ControlModifier);

    QCOMPARE(f.messages.shown.size(), 2u);
    QCOMPARE(f.messages.shown[1].title, std::string("UNDO"));
    QCOMPARE(f.messages.shown[1].text, std::string("UNTITLED0002.txt holds another file now than the one the renaming "
                                                   "left there, so nothing was undone."));
    // All or nothing: the four files that could have gone back keep their new names too.
    QCOMPARE(f.dir.names(), before);
    QCOMPARE(f.dir.contentOf("UNTITLED0002.txt"), std::string("a new file"));
}

QTEST_MAIN(StoppedBatchTest)
#include "StoppedBatchTest.moc"
