// SPDX-License-Identifier: GPL-3.0-or-later
// The extension dialog and the batch it runs, from choosing to the refreshed window.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/ExpectedTexts.h"
#include "tests/ui/FormFixture.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Extension.h"

namespace {

// Presses Rename and returns the extension dialog it opened.
Extension* openDialog(FormFixture& f) {
    Controls(f.form).Renomear->click();
    // Null when the click opened no dialog; the loop below then ends at once and the null goes
    // back to the caller.
    Extension* dialog = f.form->extensionDialog();
    // The dialog becomes the active window a moment after it is shown.
    for (int i = 0; i < 200 && dialog != nullptr && QApplication::activeWindow() != dialog; ++i) {
        // Each wait lets pending events run, and 200 rounds of 10 ms give the dialog about two
        // seconds. If it never becomes active it is returned all the same, so only the tests of
        // focus and key presses depend on the wait.
        QTest::qWait(10);
    }
    return dialog;
}

}  // namespace

// Qt Test calls the private slots in turn. Each test builds its own FormFixture, so no files,
// lists or recorded messages pass from one to the next. The slot ending in _data is not a test but
// supplies the rows for the one it is named after.
class ExtensionTest : public QObject {
    Q_OBJECT
private slots:
    void aBatchRunsFromChoosingToTheRefreshedWindow();
    void theDialogIsCentredAndSizedAndStartsWithAnAsterisk();
    void theExtensionChoiceAppliesToEveryFile_data();
    void theExtensionChoiceAppliesToEveryFile();
    void escapeForgetsIt();
    void anOpenDialogKeepsItsText();
    void aCollisionRenamesNothingAndKeepsTheLists();
    void aFailurePartwayShowsTheNewNamesAndProceedFinishes();
    void anUnrecognisedErrorIsReportedAndTheProgramGoesOn();
    void aNegativeIncrementIsRefusedAndTheListsKept();
    void aPositiveIncrementFromANegativeStartRuns();
    void anEmptyTargetListRenamesNothingAndRefreshes();
    void quittingClosesTheDialogAndTheAboutWindow();
};

// The numbers follow the target list, not the names: b.doc is chosen first and becomes 0001, then
// Shift adds the rest without listing it twice. With the asterisk d.tar.gz keeps all of .tar.gz,
// and c stays without an extension.
void ExtensionTest::aBatchRunsFromChoosingToTheRefreshedWindow() {
    FormFixture f({"b.doc", "a.txt", "c", "d.tar.gz"});
    QVERIFY(f.ready());
    FormFixture::selectRows(Controls(f.form).NameList, {1});  // b.doc
    FormFixture::release(Controls(f.form).Accept);
    FormFixture::release(Controls(f.form).Accept, Qt::ShiftModifier);
    QCOMPARE(f.targets(), (Names{"b.doc", "a.txt", "c", "d.tar.gz"}));

    Extension* dialog = openDialog(f);
    QVERIFY(dialog != nullptr);
    QCOMPARE(Controls(dialog).ChangeString->text(), QStringLiteral("*"));
    QTest::keyClick(Controls(dialog).ChangeString, Qt::Key_Return);

    // The dialog goes away through the event loop, so its end is polled for rather than checked
    // once.
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001.doc", "UNTITLED0002.txt", "UNTITLED0003", "UNTITLED0004.tar.gz"}));
    // The content shows which file got the number; the names alone would look the same if two
    // files had changed places and kept their new extensions.
    QCOMPARE(f.dir.contentOf("UNTITLED0001.doc"), std::string("b.doc"));
    QCOMPARE(f.listed(), (Names{"UNTITLED0001.doc", "UNTITLED0002.txt", "UNTITLED0003", "UNTITLED0004.tar.gz"}));
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(f.form->cursor().shape() == Qt::ArrowCursor);
}

void ExtensionTest::theDialogIsCentredAndSizedAndStartsWithAnAsterisk() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    Extension* dialog = openDialog(f);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("EXTENSION FILE NAME"));
    QCOMPARE(dialog->size(), QSize(639, 309));
    const QRect screen = dialog->screen()->geometry();
    // One pixel of tolerance, since QRect rounds the centre of an even width or height to a whole
    // pixel.
    QVERIFY(qAbs(dialog->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(dialog->frameGeometry().center().y() - screen.center().y()) <= 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Controls(dialog).ChangeString));
    // Not modal: the main window stays enabled and can be used while the dialog is open.
    QVERIFY(!dialog->isModal());
    QVERIFY(f.form->isEnabled());
}

// x.jpg has an extension and y has none, so each row shows both cases: the asterisk adds nothing
// to y, the empty text takes .jpg away, and txt goes to both, typed without its dot.
void ExtensionTest::theExtensionChoiceAppliesToEveryFile_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<Names>("expected");
    QTest::newRow("asterisk keeps each extension") << "*" << Names{"UNTITLED0001.jpg", "UNTITLED0002"};
    QTest::newRow("empty gives none") << "" << Names{"UNTITLED0001", "UNTITLED0002"};
    QTest::newRow("text is used for every file") << "txt" << Names{"UNTITLED0001.txt", "UNTITLED0002.txt"};
}

void ExtensionTest::theExtensionChoiceAppliesToEveryFile() {
    QFETCH(QString, choice);
    QFETCH(Names, expected);
    FormFixture f({"x.jpg", "y"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    Extension* dialog = openDialog(f);
    Controls(dialog).ChangeString->setText(choice);
    Controls(dialog).Command1->click();
    // No waiting is needed here, as click() returns only after the slots connected to it have run,
    // and the batch with them.
    QCOMPARE(f.dir.names(), expected);
}

// Leaving by Escape renames nothing and keeps the target list, so the user can press Rename again.
void ExtensionTest::escapeForgetsIt() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    Extension* dialog = openDialog(f);
    QTest::keyClick(Controls(dialog).ChangeString, Qt::Key_Escape);
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
    QCOMPARE(f.dir.names(), (Names{"a"}));
    QCOMPARE(f.targets(), (Names{"a"}));
}

void ExtensionTest::anOpenDialogKeepsItsText() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    Extension* dialog = openDialog(f);
    Controls(dialog).ChangeString->setText(QStringLiteral("png"));
    // A second press of Rename gives back the same dialog with the text typed so far. Only after
    // Command2 has closed it does a new one start again with the asterisk.
    QCOMPARE(openDialog(f), dialog);
    QCOMPARE(Controls(dialog).ChangeString->text(), QStringLiteral("png"));

    Controls(dialog).Command2->click();
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
    QCOMPARE(Controls(openDialog(f)).ChangeString->text(), QStringLiteral("*"));
}

// a.txt would become UNTITLED0001.txt, which is free, but b.txt would become UNTITLED0002.txt, a
// file that is in the folder and not among the targets. The one clash stops the whole batch, so
// a.txt keeps its name too.
void ExtensionTest::aCollisionRenamesNothingAndKeepsTheLists() {
    FormFixture f({"a.txt", "b.txt", "UNTITLED0002.txt"});
    QVERIFY(f.ready());
    FormFixture::selectRows(Controls(f.form).NameList, {0, 1});
    FormFixture::release(Controls(f.form).Accept);
    QCOMPARE(f.targets(), (Names{"a.txt", "b.txt"}));

    Controls(openDialog(f)).Command1->click();

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("DISK ERROR"));
    QCOMPARE(f.messages.shown[0].text, std::string(kExistsMessage));
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0002.txt", "a.txt", "b.txt"}));
    QCOMPARE(f.targets(), (Names{"a.txt", "b.txt"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2"}));
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
}

void ExtensionTest::aFailurePartwayShowsTheNewNamesAndProceedFinishes() {
    FormFixture f({"a", "b", "c", "d", "e"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    // The failure strikes at the third rename: a and b already have their new names when c fails.
    f.fileLayer.fail(FailingFileLayer::Call::RenameNoReplace, EIO, 3);

    Controls(openDialog(f)).Command1->click();

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].text, std::string("Internal disk error."));
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "d", "e"}));
    // The targets take the new names of the files already renamed, in their old places, so a
    // second run gives them the same numbers: the first two keep 0001 and 0002 and c gets 0003.
    QCOMPARE(f.targets(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "d", "e"}));
    QCOMPARE(f.listed(), (Names{"c", "d", "e", "UNTITLED0001", "UNTITLED0002"}));
    QCOMPARE(f.numbers().size(), 5u);

    f.fileLayer.heal(FailingFileLayer::Call::RenameNoReplace);
    // Rename gives back a dialog that is still open, so the old one must be gone before the next
    // is asked for.
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
    Controls(openDialog(f)).Command1->click();

    // Still the one message of the first run: the second added none.
    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003", "UNTITLED0004", "UNTITLED0005"}));
    QCOMPARE(f.dir.contentOf("UNTITLED0003"), std::string("c"));
    QVERIFY(f.targets().empty());
}

void ExtensionTest::anUnrecognisedErrorIsReportedAndTheProgramGoesOn() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    f.fileLayer.fail(FailingFileLayer::Call::RenameNoReplace, EBUSY);

    Controls(openDialog(f)).Command1->click();

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("DISK ERROR"));
    // The message carries the system's own text for the error and, below, the full path of the
    // file it happened to.
    QVERIFY(f.messages.shown[0].text.find(std::strerror(EBUSY)) != std::string::npos);
    QVERIFY(f.messages.shown[0].text.find(f.dir.file("a")) != std::string::npos);
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
    QCOMPARE(f.targets(), (Names{"a", "b"}));
    QVERIFY(f.form->isVisible());
}

// The numbers run 1, 1 - 1 = 0, 0 - 1 = -1, and the list shows them, but Proceed refuses the batch
// with a single message before any file is renamed.
void ExtensionTest::aNegativeIncrementIsRefusedAndTheListsKept() {
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    Controls(f.form).IncrementValue->setText(QStringLiteral("-1"));

    Controls(openDialog(f)).Command1->click();

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("                    INVALID INCREMENT VALUE"));
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c"}));
    QCOMPARE(f.targets(), (Names{"a", "b", "c"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 0", "-1"}));
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
}

void ExtensionTest::aPositiveIncrementFromANegativeStartRuns() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    Controls(f.form).StNumber->setText(QStringLiteral("-5"));
    Controls(f.form).IncrementValue->setText(QStringLiteral("1"));
    f.form->AddToRenlist(true);
    // Only messages of the batch itself are to count, not those from filling in the form.
    f.messages.shown.clear();

    Controls(openDialog(f)).Command1->click();

    QVERIFY(f.messages.shown.empty());
    // The numbers are -5 for a and -5 + 1 = -4 for b, written without leading zeros. The names
    // come back sorted, hence -4 first.
    QCOMPARE(f.dir.names(), (Names{"UNTITLED-4", "UNTITLED-5"}));
}

void ExtensionTest::anEmptyTargetListRenamesNothingAndRefreshes() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    QTest::mouseClick(Controls(f.form).FiltSt, Qt::LeftButton);  // empties the lists, Rename stays enabled
    QVERIFY(f.targets().empty());
    // Made after the window has read the folder, so it can appear in the file list only if the
    // batch, even with no targets, reads the folder again.
    f.dir.touch("new");

    Controls(openDialog(f)).Command1->click();

    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.dir.names(), (Names{"a", "new"}));
    QCOMPARE(f.listed(), (Names{"a", "new"}));
}

void ExtensionTest::quittingClosesTheDialogAndTheAboutWindow() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    // A QPointer turns null when its object is deleted, so the checks below can look for the end
    // of both windows without touching freed memory.
    QPointer<Extension> dialog = openDialog(f);
    Controls(f.form).About->click();
    QPointer<AboutWindow> about = f.form->findChild<AboutWindow*>();
    QVERIFY(dialog);

    Controls(f.form).Cancelar->click();

    QTRY_VERIFY(f.form.isNull());
    QTRY_VERIFY(dialog.isNull());
    QTRY_VERIFY(about.isNull());
    QCOMPARE(f.dir.names(), (Names{"a"}));
}

QTEST_MAIN(ExtensionTest)
#include "ExtensionTest.moc"
