// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>

#include <cstring>

#include "AboutWindow.h"
#include "BindMount.h"
#include "DriveList.h"
#include "Extension.h"
#include "FormFixture.h"
#include "HintText.h"
#include "Version.h"

namespace {

// The ways the window comes to read a directory that fails.
enum class Trigger { PatternBoxClick, DirectoryChange, DriveChange };

}  // namespace
// Lets Trigger be the type of a test data column. It stands outside the unnamed namespace because
// the macro specialises a template of Qt's and has to be at global scope.
Q_DECLARE_METATYPE(Trigger)

class SelectFormTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs these slots in the order they are declared in. A slot whose name ends in _data
    // supplies the rows for the slot of the same name without it. Each test makes its own form and
    // its own temporary directory, so the order does not matter to the results.
    void firstStateIsAsDesigned();
    void controlsSitWhereDesigned();
    void everyRefreshEmptiesTheTargetListsButKeepsRenameEnabled();
    void theFilterTakesEffectOnAClickInItsBox();
    void spaceOpensTheHighlightedDirectory();
    void enterOrADoubleClickOnTheShownDirectoryReadsItAgain();
    void aDirectoryThatCannotBeReadReadsTheSameWhateverTheWay_data();
    void aDirectoryThatCannotBeReadReadsTheSameWhateverTheWay();
    void openingADirectoryReadsItOnceForBothLists();
    void aBatchChecksItsNamesAgainstTheListingOnShow();
    void aDriveThatCannotBeReadReportsEachFailingStep();
    void releaseOnSelectAddsTheSelectionInSourceOrder();
    void shiftReleaseAddsEveryFileSkippingThoseAlreadyChosen();
    void ctrlAndAltDoNotCountAsShift();
    void accessKeysAndSpaceActLikeARelease();
    void unselectRemovesExactlyTheSelectedEntries();
    void unselectingTheLastEntryDisablesRename();
    void aNegativeLastNumberWarnsAndKeepsTheFiles();
    void anOutOfRangeStartIsANormalStart();
    void thePreviewFollowsEveryEdit();
    void clickingATargetListScrollsTheOtherAlike();
    void hintsFollowTheFocusAndTheMouse();
    void controlsCarryTheirCaptionsForScreenReaders();
    void screenReadersHearWhatEachControlAndWindowIs();
    void aNameThatIsNotUtf8IsListedAndChosenIntact();
    void enterRenamesOnlyWhileRenameIsEnabled();
    void escapeQuits();
    void keysThatAnOpenPopupUsesStayThere();
    void enterThatAListBoxUsesStaysThere();
    void numbersOfSevenDigitsShowWhole_data();
    void numbersOfSevenDigitsShowWhole();
    void theNumberListFollowsTheTargetListsScrolling();
    void theFocusIsVisibleAtFirstDisplay();
    void aFocusedListIsFramedEmptyOrNot();
    void selectHasAFlatYellowFaceInEveryStyle_data();
    void selectHasAFlatYellowFaceInEveryStyle();
    void theAboutButtonOpensTheAboutWindow();
    void aVolumeThatComesAndGoesTouchesTheListsOnlyWhenShown();
};

void SelectFormTest::firstStateIsAsDesigned() {
    FormFixture f;
    SelectForm& form = *f.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Ordano ") + QLatin1String(ordano::kVersion));
    QCOMPARE(form.size(), QSize(632, 448));
    // A window whose smallest and largest sizes agree cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.Renomear->isEnabled());
    QCOMPARE(form.FinalPreffix->text(), QStringLiteral("UNTITLED"));
    // The start and the increment are kept as typed, with their zeros. The number list shows them
    // without, as in " 1", while the new file names do have them.
    QCOMPARE(form.StNumber->text(), QStringLiteral("0001"));
    QCOMPARE(form.IncrementValue->text(), QStringLiteral("0001"));
    QCOMPARE(form.FiltSt->text(), QStringLiteral("*.*"));
    QCOMPARE(form.RenFiles->model()->rowCount(), 0);
    QCOMPARE(form.List1->model()->rowCount(), 0);
    // The focus widget is a QWidget pointer, so the drive list is cast to the same type for
    // QCOMPARE.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.Drive1));
    // The drive list's hint is number 1, and it shows without the focus having moved first.
    QCOMPARE(form.Rodape->text(), SharedCode::HintText(1));
}

void SelectFormTest::controlsSitWhereDesigned() {
    FormFixture f;
    namespace design = ordano::design;
    // Matches the kind named in the design table with the class of the widget found. The casts
    // return null for a wrong class, and a class derived from the right one is accepted.
    const auto isKind = [](QWidget* widget, design::Kind kind) {
        switch (kind) {
            case design::Kind::Picture:
                return dynamic_cast<ordano::StretchedPicture*>(widget) != nullptr;
            case design::Kind::DriveList:
                return qobject_cast<ordano::DriveList*>(widget) != nullptr;
            case design::Kind::DirectoryList:
                return qobject_cast<ordano::DirectoryList*>(widget) != nullptr;
            case design::Kind::FileList:
                return qobject_cast<ordano::FileList*>(widget) != nullptr;
            case design::Kind::TextBox:
                return qobject_cast<ordano::TextBox*>(widget) != nullptr;
            case design::Kind::CommandButton:
                return qobject_cast<ordano::CommandButton*>(widget) != nullptr;
            case design::Kind::ListBox:
                return qobject_cast<ordano::ListBox*>(widget) != nullptr;
            case design::Kind::Label:
                return qobject_cast<QLabel*>(widget) != nullptr;
        }
        return false;
    };
    for (const design::Control& control : design::kMainWindow) {
        const QString name = QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
        // The widgets carry the names of the design as object names. A control that is missing or
        // misnamed gives null and fails on the next line with its name.
        auto* widget = f.form->findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        QVERIFY2(isKind(widget, control.kind), qPrintable(name));
        // Position and size are converted from twips one by one, as the table gives them.
        const QRect designed(ordano::TwipsToPixels(control.left), ordano::TwipsToPixels(control.top),
                             ordano::TwipsToPixels(control.width), ordano::TwipsToPixels(control.height));
        if (control.kind == design::Kind::Label) {  // the hint line grows downwards to fit its text
            QCOMPARE(widget->geometry().topLeft(), designed.topLeft());
            QCOMPARE(widget->width(), designed.width());
        } else {
            QCOMPARE(widget->geometry(), designed);
        }
        const QFont font = widget->font();
        // Controls without a font of their own in the table must have the application's font for
        // their class, family and size alike.
        if (control.font.family.empty()) {
            QCOMPARE(font.family(), QApplication::font(widget).family());
            QCOMPARE(font.pointSizeF(), QApplication::font(widget).pointSizeF());
        } else {
            // Looks at the first family asked for, so a system without that font still passes.
            QCOMPARE(font.families().value(0),
                     QString::fromUtf8(control.font.family.data(), static_cast<qsizetype>(control.font.family.size())));
            QCOMPARE(font.pointSizeF(), control.font.points);
            QCOMPARE(font.bold(), control.font.bold);
        }
    }
    // The tab order of the design.
    const char* order[] = {"Drive1", "Dir1",      "NameList", "FiltSt",   "FinalPreffix", "StNumber", "IncrementValue",
                           "Accept", "Desmarcar", "Renomear", "Cancelar", "About",        "List1",    "RenFiles"};
    // Looks at the 13 neighbouring pairs of the 14 names. The last name is just ever a successor.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* widget = f.form->findChild<QWidget*>(QLatin1String(order[i]));
        QWidget* next = widget->nextInFocusChain();
        // Passes over what Tab would skip, and over the widgets inside compound controls, which
        // have another parent than the form.
        while (next->focusPolicy() == Qt::NoFocus || !next->isEnabled() || next->focusProxy() != nullptr ||
               next->parentWidget() != f.form) {
            next = next->nextInFocusChain();
        }
        // Renomear is disabled, so the walk from Desmarcar has gone past it. The walk from
        // Renomear itself is still checked against Cancelar.
        if (QLatin1String(order[i + 1]) == QLatin1String("Renomear")) {
            continue;  // disabled at first
        }
        QCOMPARE(next->objectName(), QLatin1String(order[i + 1]));
    }
}

// Fills the target lists before each kind of refresh, so that finding them empty afterwards means
// something.
void SelectFormTest::everyRefreshEmptiesTheTargetListsButKeepsRenameEnabled() {
    FormFixture f({"a.txt", "b.txt"});
    f.dir.mkdir("sub");
    // The file goes into the subdirectory, so the two directories can be told apart by their
    // listings.
    TempDir::touchAt(f.dir.file("sub"), "c.txt");

    f.form->AddToRenlist(true);
    QCOMPARE(f.targets().size(), 2u);
    QVERIFY(f.form->Renomear->isEnabled());

    f.open(f.dir.file("sub"));  // a change of directory
    QCOMPARE(f.listed(), (Names{"c.txt"}));
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    // Rename stays enabled although nothing is chosen any more. Removing the last entry with
    // Unselect does disable it, so the two ways of emptying the list must not be merged.
    QVERIFY(f.form->Renomear->isEnabled());

    // Chooses c.txt, since the change of directory left nothing that the click could clear.
    f.form->AddToRenlist(true);
    QTest::mouseClick(f.form->FiltSt, Qt::LeftButton);  // a click in the pattern box
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(f.form->Renomear->isEnabled());
}

void SelectFormTest::theFilterTakesEffectOnAClickInItsBox() {
    FormFixture f({"a.jpg", "b.png", "c.txt", "README"});
    // The first pattern, *.*, also lets README through, a name without a dot.
    QCOMPARE(f.listed(), (Names{"a.jpg", "b.png", "c.txt", "README"}));
    f.form->FiltSt->setText(QStringLiteral("*.jpg;*.PNG"));
    QCOMPARE(f.listed().size(), 4u);  // typing alone changes nothing
    // The semicolon separates two patterns, and b.png matches *.PNG, so case does not count.
    QTest::mouseClick(f.form->FiltSt, Qt::LeftButton);
    QCOMPARE(f.listed(), (Names{"a.jpg", "b.png"}));
}

// Follows a directory from the highlight to the listing: End moves the highlight, and Space opens
// what is highlighted.
void SelectFormTest::spaceOpensTheHighlightedDirectory() {
    FormFixture f({"top.txt"});
    f.dir.mkdir("inner");
    TempDir::touchAt(f.dir.file("inner"), "deep.txt");
    // The fixture listed the directory before inner existed, so it has to be opened again for the
    // list to show it.
    f.open(f.dir.path());
    f.form->AddToRenlist(true);

    ordano::DirectoryList* dirs = f.form->Dir1;
    dirs->setFocus();
    // The subdirectory is the last entry of the list.
    QTest::keyClick(dirs, Qt::Key_End);
    // The highlight has moved, but the directory shown is still the old one until Space is
    // pressed.
    QCOMPARE(dirs->highlightedPath(), f.dir.file("inner"));
    QTest::keyClick(dirs, Qt::Key_Space);

    QCOMPARE(dirs->path(), f.dir.file("inner"));
    QCOMPARE(f.listed(), (Names{"deep.txt"}));
    // Opening a directory is a refresh like the others and drops what was chosen in the old one.
    QVERIFY(f.targets().empty());
}

// As Space does: files made since the last reading appear, and the target lists are emptied.
void SelectFormTest::enterOrADoubleClickOnTheShownDirectoryReadsItAgain() {
    // Each way gets a fresh fixture, because the first round already leaves b listed.
    for (const bool byEnter : {true, false}) {
        FormFixture f({"a"});
        f.form->AddToRenlist(true);
        // Made after the listing was read, so it can appear just by reading the directory again.
        f.dir.touch("b");
        ordano::DirectoryList* dirs = f.form->Dir1;
        dirs->setFocus();
        // The directory shown is highlighted from the start, so neither way has to move to it
        // first.
        QCOMPARE(dirs->highlightedPath(), f.dir.path());
        if (byEnter) {
            QTest::keyClick(dirs, Qt::Key_Return);
        } else {
            // currentRow is the entry of the directory shown, as checked above.
            FormFixture::doubleClick(dirs, dirs->currentRow());
        }
        QCOMPARE(dirs->path(), f.dir.path());
        QCOMPARE(f.listed(), (Names{"a", "b"}));
        QVERIFY(f.targets().empty());
        // Reading a directory that is already open is no error and must not report one.
        QVERIFY(f.messages.shown.empty());
    }
}

void SelectFormTest::openingADirectoryReadsItOnceForBothLists() {
    // Counts the readings and then passes them on to the real layer, so the form works on actual
    // files. The lists share one reading when the count goes up by one for both.
    struct CountingFileLayer : ordano::FileLayer {
        int readings = 0;
        int readDirectory(int dirfd, const ordano::EntryBatches& take) override {
            ++readings;
            return FileLayer::readDirectory(dirfd, take);
        }
    };
    TempDir dir;
    dir.mkdir("sub");
    dir.touch("b.txt");
    dir.touch("a.txt");
    // Declared before the form that is built on it, so it outlives the form.
    CountingFileLayer files;
    SelectForm form(files);
    // Leaves out whatever the form read while it was being made.
    files.readings = 0;

    // Zero means success here, and anything else would make the counts below meaningless.
    QCOMPARE(form.Dir1->setPath(dir.path()), 0);
    QCOMPARE(files.readings, 1);
    // The subdirectory comes last in the directory list, after the entries that lead down to it.
    QCOMPARE(form.Dir1->text(form.Dir1->count() - 1), QStringLiteral("sub"));
    // The files are counted without the subdirectory.
    QCOMPARE(form.NameList->count(), 2u);
    // b.txt was made first, so the listing is sorted and not in the order of creation.
    QCOMPARE(form.NameList->nativeName(0), std::string("a.txt"));

    // Every later refresh reads the directory anew.
    dir.touch("c.txt");
    QTest::mouseClick(form.FiltSt, Qt::LeftButton);
    // The click adds exactly one reading to the one from setPath, and c.txt shows that it was a
    // fresh one.
    QCOMPARE(files.readings, 2);
    QCOMPARE(form.NameList->count(), 3u);

    // Space on the directory shown reads it anew, once for both lists.
    dir.touch("d.txt");
    form.show();
    // The form has to be on screen before its directory list can take the focus and the key.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Dir1->highlightedPath(), dir.path());
    form.Dir1->setFocus();
    QTest::keyClick(form.Dir1, Qt::Key_Space);
    // One more reading, although both lists are filled again.
    QCOMPARE(files.readings, 3);
    QCOMPARE(form.NameList->count(), 4u);
}

void SelectFormTest::aBatchChecksItsNamesAgainstTheListingOnShow() {
    FormFixture f({"a", "b"});
    // On a volume whose directory times the kernel keeps, listed a clock tick after the last change; a
    // directory too small for the batch to look its names up.
    f.fileLayer.reportedVolumeType = 0x01021994;
    f.fileLayer.directorySize = 0;
    // Lets the clock move on after the files were made, so the listing below is clearly later than
    // the last change of the directory.
    QTest::qWait(20);
    QTest::mouseClick(f.form->FiltSt, Qt::LeftButton);
    f.form->AddToRenlist(true);
    // Counted after the listing was read, so what the fixture and the click caused is left out.
    const int readings = f.fileLayer.calls(FailingFileLayer::Call::ReadDirectory);

    const auto result = f.form->RenameIt();

    QCOMPARE(result.renamed, 2u);
    // An unchanged count means that the batch relied on the listing on show and did not read the
    // directory again.
    QCOMPARE(f.fileLayer.calls(FailingFileLayer::Call::ReadDirectory), readings);
    // The names are the prefix and the number padded to the four digits of 0001. The files had no
    // extension to keep.
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002"}));
}

void SelectFormTest::aDirectoryThatCannotBeReadReadsTheSameWhateverTheWay_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<bool>("removed");  // else it fails with an error no message covers
    // Two kinds of failure by three triggers make six rows.
    for (const bool removed : {true, false}) {
        const char* how = removed ? "removed" : "busy";
        // addRow builds the name of the row in the manner of printf.
        QTest::addRow("%s, click in the pattern box", how) << Trigger::PatternBoxClick << removed;
        QTest::addRow("%s, directory change", how) << Trigger::DirectoryChange << removed;
        QTest::addRow("%s, drive change", how) << Trigger::DriveChange << removed;
    }
}

// Works in three steps: bring the form to the point just before the trigger, break the directory,
// then pull the trigger. The order matters, since the directory must still be readable while the
// form gets ready.
void SelectFormTest::aDirectoryThatCannotBeReadReadsTheSameWhateverTheWay() {
    QFETCH(Trigger, trigger);
    QFETCH(bool, removed);
    FormFixture f({"a"});
    f.dir.mkdir("doomed");
    const std::string doomed = f.dir.file("doomed");
    TempDir::touchAt(doomed, "x.txt");
    ordano::DirectoryList* dirs = f.form->Dir1;
    switch (trigger) {
        case Trigger::PatternBoxClick:
            // The pattern box reads the directory on show again, so the doomed one has to be open
            // already.
            f.open(doomed);
            break;
        case Trigger::DirectoryChange:
            f.open(f.dir.path());  // lists the new subdirectory, the last entry
            // Highlights the subdirectory without opening it. That is left for the double-click
            // after the failure is set up.
            QTest::keyClick(dirs, Qt::Key_End);
            QCOMPARE(dirs->highlightedPath(), doomed);
            break;
        case Trigger::DriveChange:
            // The second volume has the doomed directory as its mount point. Index 0 stays
            // current, so choosing the second one is a real change.
            f.form->Drive1->setVolumes({ordano::Volume{"/", QString(), "/dev/root"}, ordano::Volume{doomed, {}, {}}},
                                       0);
            break;
    }
    // Gives the failing refresh something to clear from the target lists.
    f.form->AddToRenlist(true);
    if (removed) {
        std::filesystem::remove_all(doomed);
    } else {
        // Counts the opens made so far, so that the failure begins with the next one and does not
        // depend on how many the setup needed.
        f.fileLayer.fail(FailingFileLayer::Call::OpenDirectory, EBUSY,
                         f.fileLayer.calls(FailingFileLayer::Call::OpenDirectory) + 1, 0);
    }

    switch (trigger) {
        case Trigger::PatternBoxClick:
            QTest::mouseClick(f.form->FiltSt, Qt::LeftButton);
            break;
        case Trigger::DirectoryChange:
            FormFixture::doubleClick(dirs, dirs->currentRow());
            break;
        case Trigger::DriveChange:
            // Setting the index from code does not emit activated(), which Qt keeps for a choice
            // made by the user, so the test emits it itself.
            f.form->Drive1->setCurrentIndex(1);
            emit f.form->Drive1->activated(1);
            break;
    }

    // The missing directory has a fixed text. The other error gets the system's own words and the
    // path, and strerror is asked here too, so the language of the system does not matter.
    const std::string expected =
        removed ? std::string("That path doesn't exist'.") : std::string(std::strerror(EBUSY)) + "\r\r" + doomed;
    // The loop below would pass without any message, so there must be at least one. How many there
    // are depends on the trigger, since a drive change reports two failing steps.
    QVERIFY(!f.messages.shown.empty());
    for (const auto& message : f.messages.shown) {
        QCOMPARE(message.title, std::string("DISK ERROR"));
        QCOMPARE(message.text, expected);
    }
    // The lists are compared for the two triggers that read the file list of the doomed directory.
    // A directory that fails to open by double-click is checked for its message alone.
    if (trigger != Trigger::DirectoryChange) {
        QCOMPARE(f.form->NameList->count(), 0u);
        QVERIFY(f.targets().empty());
    }
    // None of the failures may close the window.
    QVERIFY(f.form->isVisible());
}

void SelectFormTest::aDriveThatCannotBeReadReportsEachFailingStep() {
    FormFixture f({"a"});
    f.form->AddToRenlist(true);
    // The path is never created, so it fails just as a mount point that has gone away.
    const std::string gone = f.dir.file("unplugged");
    f.form->Drive1->setVolumes(
        {ordano::Volume{"/", QString(), "/dev/root"}, ordano::Volume{gone, QString(), "/dev/sdz1"}}, 0);
    f.form->Drive1->setCurrentIndex(1);
    // Stands for the user's choice, since setCurrentIndex does not emit this signal.
    emit f.form->Drive1->activated(1);

    QCOMPARE(f.messages.shown.size(), 2u);  // the file list, then the directory list
    for (const auto& message : f.messages.shown) {
        QCOMPARE(message.title, std::string("DISK ERROR"));
        QCOMPARE(message.text, std::string("That path doesn't exist'."));
    }
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    // The failed change empties the lists, yet Rename stays enabled, as after a successful
    // refresh.
    QVERIFY(f.form->Renomear->isEnabled());
    QVERIFY(f.form->isVisible());
}

void SelectFormTest::releaseOnSelectAddsTheSelectionInSourceOrder() {
    FormFixture f({"a", "b", "c", "d"});
    // The rows are given backwards, and the result below still has b before d.
    FormFixture::selectRows(f.form->NameList, {3, 1});
    FormFixture::release(f.form->Accept);
    QCOMPARE(f.targets(), (Names{"b", "d"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2"}));
    QVERIFY(f.form->Renomear->isEnabled());

    // Choosing again refuses the duplicate.
    FormFixture::selectRows(f.form->NameList, {0, 1});
    // b is chosen already and is passed over, so just a is added. It goes to the end, because the
    // sorting by source order covers one release and not the whole target list.
    FormFixture::release(f.form->Accept);
    QCOMPARE(f.targets(), (Names{"b", "d", "a"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2", " 3"}));

    // A double-click on the file list adds too; nothing selected adds nothing.
    FormFixture::selectRows(f.form->NameList, {});
    // Without Shift and without a selection, Select has nothing to take.
    FormFixture::release(f.form->Accept);
    QCOMPARE(f.targets().size(), 3u);
    // Row 2 is c. The double-click selects it and adds it in one go.
    FormFixture::doubleClick(f.form->NameList, 2);
    QCOMPARE(f.targets(), (Names{"b", "d", "a", "c"}));
}

// The numbers in the names decide their order: the listing is img1, img2, img10, where a plain
// comparison of characters would put img10 second.
void SelectFormTest::shiftReleaseAddsEveryFileSkippingThoseAlreadyChosen() {
    FormFixture f({"img10.jpg", "img2.jpg", "img1.jpg"});
    // Row 2 of that listing is img10.jpg.
    f.choose({2});
    QCOMPARE(f.targets(), (Names{"img10.jpg"}));
    // With Shift the selection plays no part, so it is cleared to show that the files come from
    // the whole listing.
    FormFixture::selectRows(f.form->NameList, {});
    FormFixture::release(f.form->Accept, Qt::ShiftModifier);
    // img10.jpg keeps its first place and is not added twice. The other two follow in the order of
    // the listing.
    QCOMPARE(f.targets(), (Names{"img10.jpg", "img1.jpg", "img2.jpg"}));
}

void SelectFormTest::ctrlAndAltDoNotCountAsShift() {
    FormFixture f({"a", "b"});
    FormFixture::selectRows(f.form->NameList, {0});
    // If either key counted as Shift, b would be added too.
    FormFixture::release(f.form->Accept, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.targets(), (Names{"a"}));
}

void SelectFormTest::accessKeysAndSpaceActLikeARelease() {
    FormFixture f({"a", "b", "c"});
    FormFixture::selectRows(f.form->NameList, {1});
    // An access key presses the button and may let it go a moment later, so the result is waited
    // for and not read at once.
    QTest::keyClick(f.form, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(f.targets(), (Names{"b"}));

    // Shift together with the access key has the same meaning as with the mouse: a and c are added
    // behind b.
    QTest::keyClick(f.form, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    QTRY_COMPARE(f.targets(), (Names{"b", "a", "c"}));

    // Row 0 of the target list is b, the first file chosen, not the first of the listing.
    FormFixture::selectRows(f.form->RenFiles, {0});
    f.form->Desmarcar->setFocus();
    // Space acts on the button that has the focus, so the focus was moved there first.
    QTest::keyClick(f.form->Desmarcar, Qt::Key_Space);
    QTRY_COMPARE(f.targets(), (Names{"a", "c"}));

    QTest::keyClick(f.form, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
    // With Shift, Unselect removes everything, whatever is selected.
    QTRY_VERIFY(f.targets().empty());
    QVERIFY(!f.form->Renomear->isEnabled());
}

void SelectFormTest::unselectRemovesExactlyTheSelectedEntries() {
    FormFixture f({"a", "b", "c", "d", "e"});
    f.form->AddToRenlist(true);
    // Every second row is selected. Removing a moves the others up, so taking the rows by their
    // old numbers from the top would hit the wrong files.
    FormFixture::selectRows(f.form->RenFiles, {0, 2, 4});
    FormFixture::release(f.form->Desmarcar);
    QCOMPARE(f.targets(), (Names{"b", "d"}));
    // The numbers are counted afresh for the files that are left: 1 and 2, with no gap where the
    // others were.
    QCOMPARE(f.numbers(), (Names{" 1", " 2"}));

    // A double-click on the target list removes the selected entries as well.
    FormFixture::doubleClick(f.form->RenFiles, 1);
    // Row 1 was d, and the double-click selects it before the removal.
    QCOMPARE(f.targets(), (Names{"b"}));
}

void SelectFormTest::unselectingTheLastEntryDisablesRename() {
    FormFixture f({"a", "b"});
    f.form->AddToRenlist(true);
    // No row is selected, so the emptying comes from Shift alone.
    FormFixture::release(f.form->Desmarcar, Qt::ShiftModifier);
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    // Here Rename does go off, unlike after a refresh that empties the same lists.
    QVERIFY(!f.form->Renomear->isEnabled());
}

void SelectFormTest::aNegativeLastNumberWarnsAndKeepsTheFiles() {
    FormFixture f({"a", "b", "c"});
    // The start is still 0001, so three files get 1, 0 and -1.
    f.form->IncrementValue->setText(QStringLiteral("-1"));
    // The check comes with the release that adds the files, and it tests the number of the last
    // one.
    FormFixture::release(f.form->Accept, Qt::ShiftModifier);

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("                    INVALID INCREMENT VALUE"));
    QCOMPARE(f.messages.shown[0].text,
             std::string("                                        ERROR\r\r"
                         "    INCREMENT value will produce NEGATIVE target file names!       \r"
                         "                 Change it or choose more files to rename!"));
    // The files are chosen in spite of the warning, and the user may still correct the increment.
    QCOMPARE(f.targets(), (Names{"a", "b", "c"}));
    // The minus takes the place of the blank that the other numbers begin with.
    QCOMPARE(f.numbers(), (Names{" 1", " 0", "-1"}));
    QVERIFY(f.form->Renomear->isEnabled());

    // With an empty list the check tests start minus increment.
    FormFixture g;
    g.form->StNumber->setText(QStringLiteral("0"));
    // With no files the number tested is 0 - 1 = -1. An increment of 0 would give 0 and no
    // warning.
    g.form->IncrementValue->setText(QStringLiteral("1"));
    FormFixture::release(g.form->Accept);
    QCOMPARE(g.messages.shown.size(), 1u);
}

void SelectFormTest::anOutOfRangeStartIsANormalStart() {
    FormFixture f({"a", "b"});
    // Larger than the 32767 of a signed 16-bit number, so a short type for the start would show
    // here.
    f.form->StNumber->setText(QStringLiteral("40000"));
    f.form->AddToRenlist(true);
    // The start is accepted silently, neither refused nor cut down.
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.numbers(), (Names{" 40000", " 40001"}));
}

void SelectFormTest::thePreviewFollowsEveryEdit() {
    FormFixture f({"a", "b", "c"});
    f.form->AddToRenlist(true);
    f.form->StNumber->setFocus();
    // Selecting the old text makes the keys replace it. Otherwise 10 would be added to 0001.
    f.form->StNumber->selectAll();
    // The numbers are redone while typing, with no need to leave the box or press Enter.
    QTest::keyClicks(f.form->StNumber, "10");
    QCOMPARE(f.numbers(), (Names{" 10", " 11", " 12"}));
    // Setting the text from code must renew the numbers as typing does.
    f.form->IncrementValue->setText(QStringLiteral("2.5"));
    // The third number is 14 and not 15, so the increment is reduced to the whole number 2 before
    // it is multiplied.
    QCOMPARE(f.numbers(), (Names{" 10", " 12", " 14"}));
}

void SelectFormTest::clickingATargetListScrollsTheOtherAlike() {
    FormFixture f(ManyFiles(200, 1000));
    f.form->AddToRenlist(true);

    f.form->RenFiles->setTopIndex(120);
    // The click is near the top left corner, on the row that is already first, so the target list
    // itself does not move.
    QTest::mouseClick(f.form->RenFiles->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(f.form->List1->topIndex(), 120);

    f.form->List1->setTopIndex(40);
    // The same the other way round. The target list has to come back from 120 to 40.
    QTest::mouseClick(f.form->List1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(f.form->RenFiles->topIndex(), 40);
    // Row 40 is the top row that was clicked. Scrolling the other list must not take the selection
    // away again.
    QVERIFY2(f.form->List1->selectionModel()->isRowSelected(40, QModelIndex()), "the clicked number stays selected");
}

void SelectFormTest::hintsFollowTheFocusAndTheMouse() {
    FormFixture f;
    SelectForm& form = *f.form;
    // The mouse is put on the bare corner of the form first, so that no hint comes from wherever
    // it was before.
    QTest::mouseMove(&form, QPoint(5, 5));
    form.IncrementValue->setFocus();
    // The focus moves by key from the increment to the starting number, one step back in the tab
    // order.
    QTest::keyClick(form.IncrementValue, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.StNumber));
    // Number 7 is the hint of the starting number, so it followed the focus while the mouse lay
    // still.
    QCOMPARE(form.Rodape->text(), SharedCode::HintText(7));

    // What to point at and which hint is then due. For the two lists it is the viewport that lies
    // under the mouse, not the list widget around it.
    const struct {
        QWidget* target;
        int row;
    } pointed[] = {
        {form.List1->viewport(), 11}, {form.RenFiles->viewport(), 12},      {form.Rodape, 14},
        {form.Cancelar, 4},           {form.About, SharedCode::kAboutHint}, {form.FiltSt, 5},
    };
    for (const auto& p : pointed) {
        QTest::mouseMove(p.target, p.target->rect().center());
        // Mouse moves reach the widgets through the event loop, so the hint is waited for.
        QTRY_COMPARE(form.Rodape->text(), SharedCode::HintText(p.row));
    }
    // The drive list shows its hint on focus only; the last hint stays.
    QTest::mouseMove(form.Drive1, form.Drive1->rect().center());
    // The pattern box, hint 5, was the last in the table, and that is what must still be there.
    QCOMPARE(form.Rodape->text(), SharedCode::HintText(5));

    // A hint too long for one line makes the line grow downwards.
    form.ImprimaRodape(4);
    // Hint 4 fits on one line, so its height serves as the measure.
    const int oneLine = form.Rodape->height();
    form.ImprimaRodape(3);
    QVERIFY(form.Rodape->height() > oneLine);
    // The upper edge stays at the design's 5880 twips, so the added height goes downwards.
    QCOMPARE(form.Rodape->y(), ordano::TwipsToPixels(5880));
}

void SelectFormTest::controlsCarryTheirCaptionsForScreenReaders() {
    FormFixture f;
    // The accessible name and the number of the hint for each control. The numbers are those that
    // the hint line uses.
    const struct {
        QWidget* control;
        const char* name;
        int row;
    } captions[] = {
        {f.form->Drive1, "drive", 1},
        {f.form->Dir1, "directories", 2},
        {f.form->NameList, "files", 3},
        {f.form->FiltSt, "filter", 5},
        {f.form->FinalPreffix, "prefix", 6},
        {f.form->StNumber, "starting number", 7},
        {f.form->IncrementValue, "increment", 8},
        {f.form->List1, "target numbers", 11},
    };
    for (const auto& c : captions) {
        QCOMPARE(c.control->accessibleName(), QLatin1String(c.name));
        // The description is the very text of the hint line, so a changed hint reaches both.
        QCOMPARE(c.control->accessibleDescription(), SharedCode::HintText(c.row));
    }
    // The target list also tells how to change its order.
    QCOMPARE(f.form->RenFiles->accessibleName(), QLatin1String("target files"));
    const QString described = f.form->RenFiles->accessibleDescription();
    // Just the beginning is compared, because more text follows the hint here.
    QVERIFY(described.startsWith(SharedCode::HintText(12)));
    // Checks for the words that matter and leaves the wording between them free.
    for (const char* words : {"Drag", "Alt+Up", "Alt+Down", "file manager"}) {
        QVERIFY2(described.contains(QLatin1String(words)), words);
    }
}

// What a screen reader reads: a name that says what the control is, never its value or its chevrons, and the
// windows as a frame and dialogs.
void SelectFormTest::screenReadersHearWhatEachControlAndWindowIs() {
    FormFixture f;
    const struct {
        QObject* object;
        const char* name;
    } names[] = {
        {f.form->Drive1, "drive"},          {f.form->Accept, "Select"}, {f.form->Desmarcar, "Unselect"},
        {f.form->Renomear, "Rename"},       {f.form->Cancelar, "Quit"}, {f.form->About, "About the program"},
        {f.form->RenFiles, "target files"},
    };
    for (const auto& n : names) {
        // Asks the interface that a screen reader gets, not the property of the widget, so what Qt
        // derives from captions is covered too.
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(n.object);
        QVERIFY(control != nullptr);
        QCOMPARE(control->text(QAccessible::Name), QLatin1String(n.name));
    }
    // The main window counts as a window, the two opened further down as dialogs.
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form)->role(), QAccessible::Window);

    // The target list's description is sentences, each with its full stop.
    const QString described = QAccessible::queryAccessibleInterface(f.form->RenFiles)->text(QAccessible::Description);
    // In this text the hint is followed by a full stop, which the bare hint does not have.
    QVERIFY(described.startsWith(SharedCode::HintText(12) + QStringLiteral(". ")));
    QVERIFY(described.endsWith(QLatin1Char('.')));
    // Splits at a full stop with white space after it. The last sentence keeps its own full stop,
    // since nothing follows it, and so leaves no empty piece behind.
    for (const QString& sentence : described.split(QRegularExpression(QStringLiteral("\\.\\s+")))) {
        QVERIFY2(sentence.front().isUpper(), qPrintable(sentence));
    }

    // No file is chosen, so Rename is still disabled, and click() does nothing on a disabled
    // button.
    f.form->Renomear->setEnabled(true);
    f.form->Renomear->click();
    f.form->About->click();
    // The casts bring both pointers to one type, which the list in braces needs.
    for (QWidget* window :
         {static_cast<QWidget*>(f.form->extensionDialog()), static_cast<QWidget*>(f.form->findChild<AboutWindow*>())}) {
        // Makes sure that the clicks did open both windows before their roles are asked for.
        QVERIFY(window != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Dialog);
    }
}

void SelectFormTest::aNameThatIsNotUtf8IsListedAndChosenIntact() {
    // The bytes FF and FE do not occur in valid UTF-8, so this name cannot go through a plain
    // conversion to text and back unchanged.
    const std::string invalid = "scan-\xff\xfe.tif";
    FormFixture f({invalid, "ok.tif"});
    // The unreadable name is listed along with the other one and not dropped.
    QCOMPARE(f.listed().size(), 2u);
    f.form->AddToRenlist(true);
    const Names chosen = f.targets();
    // Compares the bytes. A name with replacement characters would look alike on screen but would
    // not find the file.
    QVERIFY(std::find(chosen.begin(), chosen.end(), invalid) != chosen.end());
}

void SelectFormTest::enterRenamesOnlyWhileRenameIsEnabled() {
    FormFixture f({"a"});
    f.form->FinalPreffix->setFocus();
    // Nothing is chosen, so Rename is disabled, and Enter in the text box must have no effect.
    QTest::keyClick(f.form->FinalPreffix, Qt::Key_Return);
    QVERIFY(f.form->extensionDialog() == nullptr);

    f.form->AddToRenlist(true);
    // The same key in the same box now opens the dialog. The difference is just that a file is
    // chosen.
    QTest::keyClick(f.form->FinalPreffix, Qt::Key_Return);
    QTRY_VERIFY(f.form->extensionDialog() != nullptr);
}

void SelectFormTest::escapeQuits() {
    FormFixture f;
    QTest::keyClick(f.form->FinalPreffix, Qt::Key_Escape);
    // Closing deletes the form, and the fixture's guarded pointer then turns null. That may take a
    // turn of the event loop, so the test waits.
    QTRY_VERIFY(f.form.isNull());
}

namespace {

// Waits for the popup that the toolkit opened, or returns nullptr.
QWidget* openPopup() {
    // Looks every 10 milliseconds, up to 200 times, so it gives up after about two seconds.
    for (int i = 0; i < 200 && QApplication::activePopupWidget() == nullptr; ++i) {
        QTest::qWait(10);
    }
    return QApplication::activePopupWidget();
}

}  // namespace

// Escape and Enter in a drop-down or a context menu close it (Enter picks), and nothing else happens.
void SelectFormTest::keysThatAnOpenPopupUsesStayThere() {
    FormFixture f({"a"});
    f.form->AddToRenlist(true);
    // With Rename enabled, an Enter that got through to the window would open the extension
    // dialog. Otherwise the checks below would pass for the wrong reason.
    QVERIFY(f.form->Renomear->isEnabled());
    ordano::DriveList* drives = f.form->Drive1;
    // Two entries, so that Down has somewhere to go and a choice can be told from none.
    drives->setVolumes({ordano::Volume{"/", QString(), "/dev/root"}, ordano::Volume{f.dir.path(), QString(), "/dev/x"}},
                       0);

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        drives->setFocus();
        drives->showPopup();
        // The drop-down list is a window of its own and has to be up before it gets keys.
        QVERIFY(QTest::qWaitForWindowExposed(drives->view()->window()));
        // Moves the highlight to the second entry. Escape has to drop this move again.
        QTest::keyClick(drives->view(), Qt::Key_Down);
        QTest::keyClick(drives->view(), key);
        QTRY_VERIFY(!drives->view()->window()->isVisible());
        QVERIFY2(!f.form.isNull(), "the key quit the program");
        QVERIFY2(f.form->extensionDialog() == nullptr, "the key opened the extension dialog");
        // Escape leaves the drive at /, and both Enter keys pick the second volume.
        QCOMPARE(drives->drivePath(), key == Qt::Key_Escape ? std::string("/") : f.dir.path());
        // Each round has to start at the first entry, or Down would have no entry left to move to.
        drives->setCurrentIndex(0);
    }

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        f.form->FinalPreffix->setFocus();
        // This is the event the menu key causes. It is sent straight to the text box, which then
        // opens its own menu.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  f.form->FinalPreffix->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f.form->FinalPreffix, &menuKey);
        // A guarded pointer, because the menu may be deleted as soon as it closes.
        QPointer<QWidget> menu = openPopup();
        // Fails for a missing popup as well, since the cast of null is null.
        QVERIFY(qobject_cast<QMenu*>(menu.data()) != nullptr);
        QTest::keyClick(menu, key);
        // Deleted and merely hidden both count as closed.
        QTRY_VERIFY(menu.isNull() || !menu->isVisible());
        QVERIFY2(!f.form.isNull(), "the key quit the program");
        QVERIFY2(f.form->extensionDialog() == nullptr, "the key opened the extension dialog");
        // Neither key may have set off an entry of the menu that changes the text.
        QCOMPARE(f.form->FinalPreffix->text(), QStringLiteral("UNTITLED"));
    }

    // Keys nobody used still reach the window.
    QTest::keyClick(f.form->FinalPreffix, Qt::Key_Enter);
    // Shows that the checks above were not passed by keys that had stopped working altogether.
    QTRY_VERIFY(f.form->extensionDialog() != nullptr);
}

// Enter opens the highlighted directory, not the extension dialog; in the other lists it renames.
void SelectFormTest::enterThatAListBoxUsesStaysThere() {
    FormFixture f({"a"});
    f.dir.mkdir("inner");
    // Reads the directory again, since inner was made after the fixture had listed it.
    f.open(f.dir.path());
    // Enables Rename, so that an Enter passed on to the window would be noticed.
    f.form->AddToRenlist(true);
    ordano::DirectoryList* dirs = f.form->Dir1;
    dirs->setFocus();
    QTest::keyClick(dirs, Qt::Key_End);
    QTest::keyClick(dirs, Qt::Key_Return);
    // The key did its work in the list: the highlighted directory is open.
    QCOMPARE(dirs->path(), f.dir.file("inner"));
    // A dialog that must not come cannot be waited for, so this gives a late one 50 milliseconds
    // to show up.
    QTest::qWait(50);
    QVERIFY2(f.form->extensionDialog() == nullptr, "Enter in the directory list opened the extension dialog");
    QVERIFY(!f.form.isNull());

    f.open(f.dir.path());
    // Opening inner and coming back emptied the target list, and the last check needs files in it.
    f.form->AddToRenlist(true);
    for (QWidget* list : {static_cast<QWidget*>(f.form->NameList), static_cast<QWidget*>(f.form->RenFiles)}) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!f.form.isNull());
    }
    // The target list has no use of its own for Enter, so the key goes on to the window and starts
    // the rename.
    QTest::keyClick(f.form->RenFiles, Qt::Key_Return);
    QTRY_VERIFY(f.form->extensionDialog() != nullptr);
}

void SelectFormTest::numbersOfSevenDigitsShowWhole_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increment");
    QTest::newRow("five digits and the sign's blank") << "40000"
                                                      << "1";
    QTest::newRow("six digits and the sign's blank") << "400000"
                                                     << "1";
    // 39 steps of 1 lead from -999960 to -999921, so the numbers keep six digits and the minus.
    QTest::newRow("six digits and a minus") << "-999960"
                                            << "1";
    QTest::newRow("a fraction") << "8888.5"
                                << "1";
    // An increment of 0 repeats the number in all 40 rows, so each row has the greatest width.
    QTest::newRow("the widest digit") << "888888"
                                      << "0";
    QTest::newRow("seven digits and the sign's blank") << "1234567"
                                                       << "1";
    // Both values are negative, so the numbers move away from zero, to -1234606 in the last row.
    QTest::newRow("seven digits and a minus") << "-1234567"
                                              << "-1";
    QTest::newRow("seven of the widest digit and a minus") << "-8888888"
                                                           << "0";
}

// The design's 852 twips hold every number text of up to seven digits and the sign's place, with no scroll bar
// of its own.
void SelectFormTest::numbersOfSevenDigitsShowWhole() {
    QFETCH(QString, start);
    QFETCH(QString, increment);
    // Forty files are more than fit on the screen, so a vertical bar would be wanted if the list
    // did not go without.
    FormFixture f(ManyFiles(40, 100));
    f.form->StNumber->setText(start);
    f.form->IncrementValue->setText(increment);
    f.form->AddToRenlist(true);
    // The rows with negative numbers cause the warning. It is expected here and of no interest.
    f.messages.shown.clear();
    // The scroll bars are laid out by events that are still waiting.
    QApplication::processEvents();

    ordano::ListBox* list = f.form->List1;
    // Ties the test to the width of the design, so that the texts cannot be made to fit by a wider
    // list.
    QCOMPARE(list->width(), ordano::TwipsToPixels(852));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QVERIFY(!list->verticalScrollBar()->isVisible());
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QString text = list->model()->index(row, 0).data().toString();
        // Seven digits and one place for the sign. A longer text would mean that the data have
        // left the range this test is about.
        QVERIFY2(text.size() <= 8, qPrintable(text));
        // Compares the whole width that the row asks for with the width there is between the
        // frames.
        QVERIFY2(list->sizeHintForIndex(list->model()->index(row, 0)).width() <= list->viewport()->width(),
                 qPrintable(text + QStringLiteral(" is cut off")));
    }
    // Checks the widest case once more by the font alone, apart from how the list measures its
    // rows.
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("-8888888")) <= list->viewport()->width());
}

// Scrolling the target list, by its bar, the wheel or the keyboard, scrolls the numbers alike, and back.
void SelectFormTest::theNumberListFollowsTheTargetListsScrolling() {
    Names files;
    // The numbers 100 to 159 have the same length, so sorting keeps the files in the order they
    // are made in.
    for (int i = 0; i < 60; ++i) {
        // Long enough for the target list to need its horizontal scroll bar.
        files.push_back("a rather long file name that does not fit " + std::to_string(100 + i));
    }
    FormFixture f(files);
    f.form->AddToRenlist(true);
    QApplication::processEvents();
    ordano::ListBox* targets = f.form->RenFiles;
    ordano::ListBox* numbers = f.form->List1;
    // Without this bar the viewports would be of one height by themselves, and the comparison of
    // heights below would show nothing.
    QVERIFY(targets->horizontalScrollBar()->isVisible());

    targets->verticalScrollBar()->setValue(17);
    // Moving the bar from code is enough, with no click in the list.
    QCOMPARE(numbers->topIndex(), 17);
    numbers->setFocus();
    // Now the number list leads and the target list has to follow.
    QTest::keyClick(numbers, Qt::Key_End);
    QApplication::processEvents();
    // Proves that there was a movement from 17 on, which the next line then compares.
    QVERIFY(numbers->topIndex() > 17);
    QCOMPARE(targets->topIndex(), numbers->topIndex());
    // The target list loses height to its horizontal bar. If the number list did not lose as much,
    // it could not scroll as far.
    QCOMPARE(numbers->viewport()->height(), targets->viewport()->height());

    const QPointF at = targets->viewport()->rect().center();
    for (int notch = 0; notch < 30; ++notch) {
        // One notch upwards is 120. A new event is made for each turn, since an event keeps the
        // mark of having been accepted.
        QWheelEvent up(at, targets->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(targets->viewport(), &up);
    }
    QApplication::processEvents();
    // Thirty notches are more than enough for 60 rows, so both lists end at the top and not just
    // near it.
    QCOMPARE(targets->topIndex(), 0);
    QCOMPARE(numbers->topIndex(), 0);

    // Editing the numbers keeps both where they are.
    targets->verticalScrollBar()->setValue(30);
    // Renewing the numbers must leave the scroll position alone, in the number list and in the
    // target list that follows it.
    f.form->StNumber->setText(QStringLiteral("7"));
    QApplication::processEvents();
    QCOMPARE(targets->topIndex(), 30);
    QCOMPARE(numbers->topIndex(), 30);
}

// The drive list has the focus at first display and shows it without a Tab first.
void SelectFormTest::theFocusIsVisibleAtFirstDisplay() {
    FormFixture f;
    // The first picture is worth something only if the drive list has the focus to begin with.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.form->Drive1));
    const QImage focused = f.form->Drive1->grab().toImage();
    // Takes the focus away as a click would, so no Tab is involved in the second picture either.
    f.form->Dir1->setFocus(Qt::MouseFocusReason);
    const QImage unfocused = f.form->Drive1->grab().toImage();
    // Any difference will do. What the focus looks like is left to the style and the control.
    QVERIFY2(focused != unfocused, "the drive list looks the same with and without the focus");
}

// Every pixel of a two-pixel ring around a list turns to the highlight colour with the focus; without it, the
// outer ring, where the list's own frame lies, has none of it (the inner one may meet a selected row).
void SelectFormTest::aFocusedListIsFramedEmptyOrNot() {
    for (const bool empty : {true, false}) {
        // Without files, the name list and both target lists have no row to draw a focus on, and
        // the frame must show all the same.
        FormFixture f(empty ? Names{} : Names{"a", "b"});
        if (!empty) {
            f.form->AddToRenlist(true);
            // A selected row in the highlight colour touches the frame, which is the difficult
            // case for the picture without the focus.
            FormFixture::selectRows(f.form->RenFiles, {0});
        }
        // Confirms the state that the round is named for before any picture is taken.
        QCOMPARE(f.form->RenFiles->model()->rowCount() == 0, empty);
        QCOMPARE(f.form->NameList->model()->rowCount() == 0, empty);
        for (QAbstractItemView* list : std::initializer_list<QAbstractItemView*>{f.form->Dir1, f.form->NameList,
                                                                                 f.form->List1, f.form->RenFiles}) {
            const QString which = list->objectName() + (empty ? QStringLiteral(", empty") : QString());
            // Puts the focus on a text box, so that the next picture shows the list without it.
            f.form->FinalPreffix->setFocus(Qt::TabFocusReason);
            const QImage without = list->grab().toImage();
            list->setFocus(Qt::TabFocusReason);
            // If the list could not take the focus, the pixels below would fail without telling
            // why.
            QVERIFY(list->hasFocus());
            const QImage with = list->grab().toImage();
            const QRgb highlight = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
            const QRect outer = with.rect();
            for (int y = outer.top(); y <= outer.bottom(); ++y) {
                for (int x = outer.left(); x <= outer.right(); ++x) {
                    // Takes two pixels on each side. For 50 rows bottom() is 49, so y > 47 covers
                    // 48 and 49.
                    const bool ring = x < 2 || y < 2 || x > outer.right() - 2 || y > outer.bottom() - 2;
                    const bool edge = x == 0 || y == 0 || x == outer.right() || y == outer.bottom();
                    // Fails in two cases: a pixel of the ring without the colour while focused, or
                    // an outermost pixel that has it without the focus.
                    if (ring && (with.pixel(x, y) != highlight || (edge && without.pixel(x, y) == highlight))) {
                        QFAIL(
                            qPrintable(QStringLiteral("%1: the frame at %2,%3 is %4 with the focus, %5 without")
                                           .arg(which)
                                           .arg(x)
                                           .arg(y)
                                           .arg(QColor(with.pixel(x, y)).name(), QColor(without.pixel(x, y)).name())));
                    }
                }
            }
        }
    }
}

void SelectFormTest::selectHasAFlatYellowFaceInEveryStyle_data() {
    QTest::addColumn<QString>("style");
    // Both styles are drawn by Qt itself. They differ in how they paint a button, which the face
    // must not show.
    for (const char* style : {"Fusion", "Windows"}) {
        QTest::newRow(style) << style;
    }
}

// Every pixel of the face that no caption covers is (255, 255, 0), whatever the style draws elsewhere.
void SelectFormTest::selectHasAFlatYellowFaceInEveryStyle() {
    QFETCH(QString, style);
    std::unique_ptr<QStyle> look(QStyleFactory::create(style));
    // The factory returns null for a style it does not know.
    QVERIFY(look != nullptr);
    FormFixture f;
    // Just this button gets the style. The rest of the form keeps the application's own.
    ordano::CommandButton* select = f.form->Accept;
    // The button borrows the style. It belongs to look, which was declared before the fixture and
    // is therefore destroyed after it.
    select->setStyle(look.get());
    // The first round needs the mouse away from the button, near the corner of the form.
    QTest::mouseMove(f.form, QPoint(2, 2));
    for (const bool hovered : {false, true}) {
        // A style may draw a button differently under the mouse, so the face is looked at a second
        // time.
        if (hovered) {
            QTest::mouseMove(select, select->rect().center());
        }
        const QImage face = select->grab().toImage();
        // Keeps away from the border: four pixels at the left and the top, five at the right and
        // the bottom.
        const QRect inside = face.rect().adjusted(4, 4, -5, -5);
        // Just the edges of the inner rectangle are read, as the caption in the middle is of
        // another colour.
        for (const int y : {inside.top(), inside.bottom()}) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                QVERIFY2(face.pixel(x, y) == qRgb(255, 255, 0),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(QColor(face.pixel(x, y)).name()).arg(x).arg(y)));
            }
        }
        for (const int x : {inside.left(), inside.right()}) {
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                QVERIFY2(face.pixel(x, y) == qRgb(255, 255, 0),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(QColor(face.pixel(x, y)).name()).arg(x).arg(y)));
            }
        }
    }
    // Gives up the borrowed style before it is deleted.
    select->setStyle(nullptr);
}

void SelectFormTest::theAboutButtonOpensTheAboutWindow() {
    FormFixture f;
    // The window is not made in advance, so finding one after the click shows that the click made
    // it.
    QVERIFY(f.form->findChild<AboutWindow*>() == nullptr);

    QTest::mouseClick(f.form->About, Qt::LeftButton);

    AboutWindow* about = f.form->findChild<AboutWindow*>();
    QVERIFY(about != nullptr);
    QTRY_VERIFY(about->isVisible());
    QCOMPARE(about->Title->text(), QStringLiteral("ORDANO - 1.31"));
    QTest::mouseClick(f.form->About, Qt::LeftButton);
    // The second click uses the window that is there and adds no other.
    QCOMPARE(f.form->findChildren<AboutWindow*>().size(), 1);
}

namespace {

// Tells whether the drive list has a volume with exactly this mount point. The texts are compared
// as they stand, so the caller has to pass a path without symbolic links.
bool lists(const ordano::DriveList& drives, const std::string& mountPoint) {
    const auto& volumes = drives.volumes();
    return std::any_of(volumes.begin(), volumes.end(),
                       [&mountPoint](const ordano::Volume& volume) { return volume.mountPoint == mountPoint; });
}

}  // namespace

// A volume mounted while the program runs changes nothing but the drive list; unmounting the one shown is
// reported like a failing drive change and empties the target lists.
void SelectFormTest::aVolumeThatComesAndGoesTouchesTheListsOnlyWhenShown() {
    FormFixture f({"a", "b"});
    f.dir.mkdir("stick");
    TempDir::touchAt(f.dir.file("stick"), "photo.jpg");
    // The temporary directory may be reached through a symbolic link, while the system reports
    // mounts under their resolved paths.
    const std::string stick = std::filesystem::canonical(f.dir.file("stick"));
    f.form->AddToRenlist(true);
    // Remembered, to show afterwards that the new volume did not move the form elsewhere.
    const std::string directory = f.form->Dir1->path();

    // Mounts the directory onto itself, which makes it a mount point without needing a device.
    BindMount mount(stick, stick);
    if (!mount.mounted()) {
        // Mounting takes rights that the user running the tests may not have.
        QSKIP(mount.error().c_str());
    }
    ordano::DriveList* drives = f.form->Drive1;
    // Asks a new drive list whether such a mount counts as a volume here at all. If not, waiting
    // for it in the form would be in vain.
    if (!lists(ordano::DriveList(f.fileLayer), stick)) {
        QSKIP("needs a mount: a bind mount here is not of a disk's file system, so it is no volume to list");
    }
    // The form gets no call from the test. It has to notice the mount by itself, hence the
    // waiting.
    QTRY_VERIFY(lists(*drives, stick));
    QCOMPARE(f.targets(), (Names{"a", "b"}));
    QCOMPARE(f.form->Dir1->path(), directory);
    QVERIFY(f.messages.shown.empty());

    const auto& volumes = drives->volumes();
    // The distance from the first element is the index of the volume in the drive list. The wait
    // above made sure that it is there.
    const int entry =
        static_cast<int>(std::find_if(volumes.begin(), volumes.end(),
                                      [&stick](const ordano::Volume& v) { return v.mountPoint == stick; }) -
                         volumes.begin());
    drives->setCurrentIndex(entry);
    // Emitted by hand, because setting the index from code does not count as a choice by the user.
    emit drives->activated(entry);
    QCOMPARE(f.form->Dir1->path(), stick);
    f.form->AddToRenlist(true);
    // The change of drive emptied the target list, so photo.jpg stands alone, without a and b.
    QCOMPARE(f.targets(), (Names{"photo.jpg"}));

    QVERIFY(mount.unmount());
    // One message, where a failing drive change reports two steps. The form notices the loss by
    // itself, so the test waits for it.
    QTRY_COMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("DISK ERROR"));
    QCOMPARE(f.messages.shown[0].text, std::string("That device appears unavailable."));
    // The volume is gone from the list as well, not just from the screen.
    QVERIFY(!lists(*drives, stick));
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    // The form does not stay at the lost path. It shows the directory that the drive list now
    // gives as the current one.
    QCOMPARE(f.form->Dir1->path(), drives->currentDirectory());
    // Both lists must have moved together, or the files shown would belong to another directory
    // than the one named.
    QCOMPARE(f.form->NameList->path(), f.form->Dir1->path());
    QVERIFY(f.form->isVisible());
}

QTEST_MAIN(SelectFormTest)
#include "SelectFormTest.moc"
