// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the target list, and taking the last batch back.
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "tests/support/ExpectedTexts.h"
#include "tests/ui/DragEvents.h"
#include "tests/ui/FormFixture.h"
#include "ui/TargetEdits.h"
#include "ui/TargetOrdering.h"
#include "ui/browser/DriveList.h"
#include "ui/windows/Extension.h"

namespace {

// Renames the target list through the extension dialog's Proceed, as a user does.
void proceed(FormFixture& f) {
    // click() does nothing on a disabled button, so the target list needs at least one entry
    // before this is called; otherwise no dialog opens and the next check fails.
    Controls(f.form).Renomear->click();
    // A failed QVERIFY returns from this helper alone, so the calling test runs on with the
    // failure recorded.
    QVERIFY(f.form->extensionDialog() != nullptr);
    Controls(f.form->extensionDialog()).Command1->click();
    // Waits with the event loop running until the form has let go of the dialog, so the directory
    // and the lists are looked at only after the batch has ended.
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
}

// Ctrl+Z where no text box has the focus; returns the questions it asked.
std::vector<std::string> undo(FormFixture& f, QWidget* focus = nullptr) {
    // Passing a widget sends the key there instead, which is how the tests try other controls and
    // even a text box.
    focus = focus != nullptr ? focus : Controls(f.form).RenFiles;
    focus->setFocus();
    // The message log grows through the whole test, so the count taken here separates what this
    // one key press showed from what came before.
    const std::size_t before = f.messages.shown.size();
    // With the text a keyboard gives it: the control character, not "z".
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_Z, QString(QChar(0x1a)), Qt::ControlModifier);
    std::vector<std::string> questions;
    // Messages that are not questions are passed over, so an empty result does not mean silence: a
    // notice or an error may still have been shown, and tests that care read f.messages.shown
    // themselves.
    for (std::size_t i = before; i < f.messages.shown.size(); ++i) {
        if (f.messages.shown[i].question) {
            questions.push_back(f.messages.shown[i].title + ": " + f.messages.shown[i].text);
        }
    }
    return questions;
}

// Ctrl+Y, or Ctrl+Shift+Z, where no text box has the focus.
void redo(FormFixture& f, bool byY) {
    // Nothing is returned: callers judge a redo by the lists and by the count of beeps.
    Controls(f.form).RenFiles->setFocus();
    // The text sent goes with the key: 0x19 is the control character of Ctrl+Y and 0x1a that of
    // Ctrl+Z, which Shift leaves as it is.
    const Qt::KeyboardModifiers modifiers = byY ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
    QTest::sendKeyEvent(QTest::Click, Controls(f.form).RenFiles, byY ? Qt::Key_Y : Qt::Key_Z,
                        QString(QChar(byY ? 0x19 : 0x1a)), modifiers);
}

// A snapshot of what one history step must restore. The defaulted comparison covers all three
// fields, so a step that brings the names back but leaves the rename button in the wrong state
// counts as a mismatch.
struct Lists {
    Names targets;
    Names numbers;
    bool renameEnabled = false;
    bool operator==(const Lists&) const = default;
};

// The selection is no part of the snapshot; whatAStepBringsBackIsSelected checks it on its own.
Lists listsOf(const FormFixture& f) {
    return {f.targets(), f.numbers(), Controls(f.form).Renomear->isEnabled()};
}

// Serves the failure messages alone. The numbers appear as a count, which is enough to show when
// they no longer match the names, as in "a,b / 2 numbers, rename on".
QString describe(const Lists& lists) {
    QStringList targets;
    for (const std::string& name : lists.targets) {
        targets.append(QString::fromStdString(name));
    }
    return targets.join(QLatin1Char(',')) +
           QStringLiteral(" / %1 numbers, rename %2").arg(lists.numbers.size()).arg(lists.renameEnabled ? "on" : "off");
}

// The edits a user makes, each as the user makes it.
using Edit = std::function<void(FormFixture&)>;

// The rows are captured by value because the edit runs later, after the data function that built
// it has returned. They are rows of the file list as it stands when the edit runs.
Edit choose(const std::vector<int>& sourceRows) {
    return [sourceRows](FormFixture& f) { f.choose(sourceRows); };
}
// Shift held while the button is released takes the whole file list, so no rows need selecting
// first.
Edit chooseAll() {
    return [](FormFixture& f) { FormFixture::release(Controls(f.form).Accept, Qt::ShiftModifier); };
}
// The rows count in the target list at the moment the edit runs, so in a chain of edits each one
// must allow for what the earlier ones moved or removed.
Edit unselect(const std::vector<int>& targetRows) {
    return [targetRows](FormFixture& f) {
        FormFixture::selectRows(Controls(f.form).RenFiles, targetRows);
        FormFixture::release(Controls(f.form).Desmarcar);
    };
}
Edit unselectAll() {
    return [](FormFixture& f) { FormFixture::release(Controls(f.form).Desmarcar, Qt::ShiftModifier); };
}
Edit unselectByDoubleClick(int row) {
    return [row](FormFixture& f) { FormFixture::doubleClick(Controls(f.form).RenFiles, row); };
}
Edit chooseByDoubleClick(int row) {
    return [row](FormFixture& f) { FormFixture::doubleClick(Controls(f.form).NameList, row); };
}
// The gap is counted in the list before anything moves: 0 is above the first row and the number of
// entries is below the last. On a, b, c, d, e, dragging rows 0 and 1 to gap 5 gives c, d, e, a, b.
Edit drag(const std::vector<int>& targetRows, int gap) {
    return [targetRows, gap](FormFixture& f) {
        // The selection has to come first, since the list makes its drag data from the selected
        // rows.
        FormFixture::selectRows(Controls(f.form).RenFiles, targetRows);
        const std::unique_ptr<QMimeData> data = dragDataOf(Controls(f.form).RenFiles);
        QVERIFY(
            dragAndDrop(Controls(f.form).RenFiles, data.get(), gapPoint(Controls(f.form).RenFiles, gap), Qt::MoveAction)
                .accepted);
    };
}
// Unlike a drag within the target list, this one offers a copy, and the data comes from the file
// list's selection.
Edit dragFromTheFileList(const std::vector<int>& sourceRows, int gap) {
    return [sourceRows, gap](FormFixture& f) {
        FormFixture::selectRows(Controls(f.form).NameList, sourceRows);
        const std::unique_ptr<QMimeData> data = dragDataOf(Controls(f.form).NameList);
        // An empty target list has no rows to aim between, so the drop goes to a fixed point near
        // the corner and the gap is not used.
        const QPoint at = f.targets().empty() ? QPoint(5, 5) : gapPoint(Controls(f.form).RenFiles, gap);
        QVERIFY(dragAndDrop(Controls(f.form).RenFiles, data.get(), at, Qt::CopyAction).accepted);
    };
}
// The files are given as URIs in the order of the names, which need not be the order of the
// directory; the names are taken inside the fixture's directory.
Edit dropFromAFileManager(const Names& names, int gap) {
    return [names, gap](FormFixture& f) {
        std::vector<std::string> uris;
        for (const std::string& name : names) {
            uris.push_back(fileUri(f.dir.file(name)));
        }
        const std::unique_ptr<QMimeData> data = uriList(uris);
        const QPoint at = f.targets().empty() ? QPoint(5, 5) : gapPoint(Controls(f.form).RenFiles, gap);
        QVERIFY(dragAndDrop(Controls(f.form).RenFiles, data.get(), at, kFileManagerActions).accepted);
    };
}
// Needs at least one row, because the first of them becomes the current one.
Edit moveOneRow(const std::vector<int>& targetRows, bool up) {
    return [targetRows, up](FormFixture& f) {
        ordano::TargetListBox* list = Controls(f.form).RenFiles;
        list->setFocus();
        FormFixture::selectRows(list, targetRows);
        // NoUpdate moves the current index without touching the selection; an ordinary change of
        // the current row could replace the rows selected just above.
        list->selectionModel()->setCurrentIndex(list->model()->index(targetRows.front(), 0),
                                                QItemSelectionModel::NoUpdate);
        QTest::keyClick(list, up ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    };
}
// The order is applied as given. The Name tag does not sort anything here; it tells the form which
// kind of ordering the step stands for.
Edit reorder(const std::vector<std::size_t>& order) {
    return [order](FormFixture& f) { f.form->reorderTargets(order, ordano::TargetOrder::Name); };
}
// Permutes some rows and leaves the others in place: among[i] says which of the given rows
// supplies the entry for rows[i]. With rows {1, 3, 4} holding b, d, e and among {2, 0, 1}, row 1
// gets e, row 3 gets b and row 4 gets d, so a, b, c, d, e, f becomes a, e, c, b, d, f.
Edit reorderAmong(const std::vector<std::size_t>& rows, const std::vector<std::size_t>& among) {
    return [rows, among](FormFixture& f) {
        // The size is read when the edit runs, so the order fits the list as the earlier edits
        // left it.
        f.form->reorderTargets(ordano::OrderAmong(f.targets().size(), rows, among), ordano::TargetOrder::Name);
    };
}

}  // namespace

// A test column stores its values as QVariant, so Qt must know the type. The macro specialises a
// Qt template and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<Edit>)

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its data function by the _data suffix, so the two must be renamed
    // together. Each test builds a fixture of its own and does not depend on the ones before it.
    void everyEditIsTakenBackAndMadeAgainInTurn_data();
    void everyEditIsTakenBackAndMadeAgainInTurn();
    void whatAStepBringsBackIsSelected();
    void aReorderOfSomeEntriesLeavesTheOthersAndTheirSelection();
    void aChangeOfDirectoryForgetsTheEditsButNotTheBatch();
    void ctrlZTakesTheLastBatchBack();
    void noKeepsTheBatchAndATextBoxKeepsItsOwnUndo();
    void aBatchThatStoppedPartwayIsTakenBackForWhatItRenamed();
    void aTakenNameStopsTheUndoBeforeAnythingMoves();
    void aNameTakenWhileTheUndoRunsStopsItThere();
    void onlyTheMostRecentBatchCounts();
    void theRealQuestionHasYesAndNo();
    void aReReadIsOneStepThatBringsBackWhatIsStillThere_data();
    void aReReadIsOneStepThatBringsBackWhatIsStillThere();
    void theMenuTakesStepsBackAndMakesThemAgainByName();
    void ctrlZAfterABatchOffersItUnlessTheBoxHasTypingOfItsOwn();
};

void UndoTest::everyEditIsTakenBackAndMadeAgainInTurn_data() {
    // The column name must match the variable that QFETCH names in the test.
    QTest::addColumn<std::vector<Edit>>("edits");
    using Edits = std::vector<Edit>;
    QTest::newRow("select, unselect, select all, unselect all")
        << Edits{choose({1, 3}), choose({0}), unselect({1}), chooseAll(), unselectAll(), chooseAll()};
    QTest::newRow("double-clicks in and out")
        << Edits{chooseByDoubleClick(2), chooseByDoubleClick(4), chooseByDoubleClick(0), unselectByDoubleClick(1)};
    // From a, b, c, d, e, f the list goes to b, d, a, c, e, f, then f, b, d, a, c, e, then f, c,
    // e, b, d, a; removing both ends leaves c, e, b, d, and the last drag gives d, c, e, b. Rows
    // and gaps in a new edit must be worked out against such a trace.
    QTest::newRow("drags within the list")
        << Edits{chooseAll(), drag({0, 2}, 4), drag({5}, 0), drag({1, 2, 3}, 6), unselect({0, 5}), drag({3}, 0)};
    // Here the two kinds of drop follow each other, with files given out of order and some that
    // may be in the list already, so a step may have to restore both places and members.
    QTest::newRow("from the file list and a file manager, at the drop")
        << Edits{choose({0}), dragFromTheFileList({4, 2}, 0), dropFromAFileManager({"f", "d"}, 1),
                 dragFromTheFileList({1, 2, 3}, 2), dropFromAFileManager({"b"}, 5)};
    // Rows {0, 1} have no room to go up and {5} and {4, 5} none to go down. Such moves must leave
    // no step behind, or the undo count in the test would no longer fit.
    QTest::newRow("one row up and down, and nothing past the ends") << Edits{chooseAll(),
                                                                             moveOneRow({1, 3}, true),
                                                                             moveOneRow({0, 1}, true),
                                                                             moveOneRow({5}, false),
                                                                             moveOneRow({4, 5}, false),
                                                                             moveOneRow({2}, false)};
    // The second order is the identity and changes nothing. The one with 0 twice lacks row 5, so
    // it is no permutation of the six rows. Once unselect({2}) has run, five entries are left, and
    // the last order has five numbers to match.
    QTest::newRow("reorders of the whole list") << Edits{chooseAll(),
                                                         reorder({5, 4, 3, 2, 1, 0}),
                                                         reorder({0, 1, 2, 3, 4, 5}),
                                                         reorder({1, 0, 3, 2, 5, 4}),
                                                         reorder({0, 0, 1, 2, 3, 4}),
                                                         unselect({2}),
                                                         reorder({4, 3, 2, 1, 0})};
}

// After each edit the lists are noted; Ctrl+Z takes them back one step at a time to the start, Ctrl+Y and
// Ctrl+Shift+Z make them again to the end. An edit that changed nothing is no step.
void UndoTest::everyEditIsTakenBackAndMadeAgainInTurn() {
    QFETCH(std::vector<Edit>, edits);
    FormFixture f({"a", "b", "c", "d", "e", "f"});
    QVERIFY(f.ready());
    // steps[0] is the empty list before any edit, and steps[i] is the state after the i-th edit
    // that changed something.
    std::vector<Lists> steps{listsOf(f)};
    for (const Edit& edit : edits) {
        edit(f);
        // If the form recorded a history step for an edit that changed nothing, the undo loop
        // below would need one more key press than there are snapshots, and its comparison would
        // fail.
        if (listsOf(f) != steps.back()) {
            steps.push_back(listsOf(f));
        }
    }
    // Guards against a data row whose edits silently did nothing: the loops below would then have
    // next to nothing to compare and pass.
    QVERIFY(steps.size() > 3);
    for (std::size_t step = steps.size() - 1; step > 0; --step) {
        // Edits of the list are taken back without a question; only a batch, which touches the
        // disk, asks first.
        QVERIFY(undo(f).empty());
        QVERIFY2(listsOf(f) == steps[step - 1], qPrintable(QStringLiteral("undo to step %1: %2 instead of %3")
                                                               .arg(step - 1)
                                                               .arg(describe(listsOf(f)), describe(steps[step - 1]))));
    }
    QCOMPARE(f.messages.beeps, 0);
    // One undo more than there are steps must beep and leave the starting lists alone.
    QVERIFY(undo(f).empty());
    QCOMPARE(f.messages.beeps, 1);
    QVERIFY(listsOf(f) == steps.front());
    for (std::size_t step = 1; step < steps.size(); ++step) {
        // The two redo keys alternate, Ctrl+Shift+Z for odd steps and Ctrl+Y for even ones, so
        // both are tried on the same history.
        redo(f, step % 2 == 0);
        QVERIFY2(listsOf(f) == steps[step], qPrintable(QStringLiteral("redo to step %1: %2 instead of %3")
                                                           .arg(step)
                                                           .arg(describe(listsOf(f)), describe(steps[step]))));
    }
    // Past the end each redo key beeps once, which with the beep from the undo above makes three.
    redo(f, true);
    redo(f, false);
    QCOMPARE(f.messages.beeps, 3);
    QVERIFY(listsOf(f) == steps.back());
    QVERIFY(f.messages.shown.empty());
}

void UndoTest::whatAStepBringsBackIsSelected() {
    FormFixture f({"a", "b", "c", "d", "e"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    // The helper only builds the edit; the second pair of brackets runs it at once. It takes b and
    // d out.
    unselect({1, 3})(f);
    QCOMPARE(f.targets(), (Names{"a", "c", "e"}));
    // Another row is selected first, so that finding rows 1 and 3 selected afterwards can only be
    // the work of the undo.
    FormFixture::selectRows(list, {0});
    undo(f);
    QCOMPARE(f.targets(), (Names{"a", "b", "c", "d", "e"}));
    QCOMPARE(selectedRows(list), (std::vector<int>{1, 3}));

    drag({0, 1}, 5)(f);
    QCOMPARE(f.targets(), (Names{"c", "d", "e", "a", "b"}));
    // With the selection cleared, the rows checked next must come from the step: 0 and 1, where a
    // and b stood before the drag, and after the redo 3 and 4, where it put them.
    FormFixture::selectRows(list, {});
    undo(f);
    QCOMPARE(selectedRows(list), (std::vector<int>{0, 1}));
    redo(f, true);
    QCOMPARE(f.targets(), (Names{"c", "d", "e", "a", "b"}));
    QCOMPARE(selectedRows(list), (std::vector<int>{3, 4}));

    // Taking back an addition leaves nothing selected; making it again selects what it added.
    undo(f);
    // Two undos reach the empty list because the drag, as a new edit, did away with the removal
    // that was waiting to be made again: the history holds the addition and the drag alone.
    undo(f);
    QVERIFY(f.targets().empty());
    QVERIFY(selectedRows(list).empty());
    QVERIFY(!Controls(f.form).Renomear->isEnabled());
    redo(f, false);
    QCOMPARE(selectedRows(list), (std::vector<int>{0, 1, 2, 3, 4}));
    QVERIFY(Controls(f.form).Renomear->isEnabled());
}

// As a sort of the selected entries would: they trade places among their rows and stay selected, one step.
void UndoTest::aReorderOfSomeEntriesLeavesTheOthersAndTheirSelection() {
    FormFixture f({"a", "b", "c", "d", "e", "f"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    FormFixture::selectRows(Controls(f.form).RenFiles, {1, 3, 4});
    reorderAmong({1, 3, 4}, {2, 0, 1})(f);
    QCOMPARE(f.targets(), (Names{"a", "e", "c", "b", "d", "f"}));
    // The selection stays with the rows, which now hold other entries: e, b and d instead of b, d
    // and e.
    QCOMPARE(selectedRows(Controls(f.form).RenFiles), (std::vector<int>{1, 3, 4}));
    QCOMPARE(f.numbers(), numbered(6));
    undo(f);
    QCOMPARE(f.targets(), (Names{"a", "b", "c", "d", "e", "f"}));
    QCOMPARE(selectedRows(Controls(f.form).RenFiles), (std::vector<int>{1, 3, 4}));
    // An order that cannot be right comes back empty: here 0 is used twice, next the rows are not
    // ascending, and last row 6 lies outside a list of six, whose rows run from 0 to 5.
    QVERIFY(ordano::OrderAmong(6, {1, 3}, {0, 0}).empty());
    QVERIFY(ordano::OrderAmong(6, {3, 1}, {1, 0}).empty());
    QVERIFY(ordano::OrderAmong(6, {1, 6}, {1, 0}).empty());
}

// The target list belongs to the directory shown: a change of directory takes its edits along, but the batch,
// which renamed files on disk, can still be taken back.
void UndoTest::aChangeOfDirectoryForgetsTheEditsButNotTheBatch() {
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    f.dir.mkdir("sub");
    // The subdirectory was made after the fixture had opened the directory, so it is opened again
    // to read it in.
    f.open(f.dir.path());
    f.form->AddToRenlist(true);
    // The history now holds two steps, the addition and the drag, both of which the change of
    // directory must drop.
    drag({0}, 3)(f);
    f.open(f.dir.file("sub"));
    QVERIFY(f.targets().empty());
    QVERIFY(undo(f).empty());
    QCOMPARE(f.messages.beeps, 1);
    redo(f, true);
    QCOMPARE(f.messages.beeps, 2);
    QVERIFY(f.targets().empty());

    f.open(f.dir.path());
    f.choose({0, 1});
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "sub"}));
    // These two edits lie on top of the batch. The change of directory drops them, so the next
    // Ctrl+Z reaches the batch directly.
    f.choose({0, 1});
    drag({1}, 0)(f);
    f.open(f.dir.file("sub"));
    f.messages.answer = true;
    QCOMPARE(undo(f), (std::vector<std::string>{"UNDO: Undo the renaming of 2 file(s)?"}));
    // The files go back in the directory where they were renamed, although another one is shown.
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c", "sub"}));
    // The batch is taken back, not made again.
    redo(f, false);
    QVERIFY(undo(f).empty());
    // Two beeps came from the first half, one from the redo and one from the undo after it.
    QCOMPARE(f.messages.beeps, 4);
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c", "sub"}));
}

void UndoTest::ctrlZTakesTheLastBatchBack() {
    FormFixture f({"b.jpg", "UNTITLED0002.jpg", "c.jpg"});
    QVERIFY(f.ready());
    QVERIFY(undo(f).empty());  // nothing to undo yet

    // UNTITLED0002.jpg moves away before b.jpg takes its name, so only the last-first order can undo it.
    f.choose({2});
    // The file list shows b.jpg and c.jpg ahead of UNTITLED0002.jpg, so row 2 was the latter and
    // these rows are the other two.
    f.choose({0, 1});
    QCOMPARE(f.targets(), (Names{"UNTITLED0002.jpg", "b.jpg", "c.jpg"}));
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001.jpg", "UNTITLED0002.jpg", "UNTITLED0003.jpg"}));

    for (QWidget* focus :
         std::initializer_list<QWidget*>{Controls(f.form).NameList, Controls(f.form).Dir1, Controls(f.form).Drive1}) {
        // Each refusal leaves the batch in place, which is why the next control in turn can ask
        // the same question again.
        f.messages.answer = false;
        QCOMPARE(undo(f, focus), (std::vector<std::string>{"UNDO: Undo the renaming of 3 file(s)?"}));
    }
    f.messages.answer = true;
    // Files chosen since are the latest step; the batch is the one before.
    f.form->AddToRenlist(true);
    // The key also works from a button. This first press takes back the addition and asks nothing.
    QVERIFY(undo(f, Controls(f.form).Accept).empty());
    QVERIFY(f.targets().empty());
    // UNTITLED0003.jpg goes back to c.jpg, then UNTITLED0002.jpg to b.jpg, which frees the name
    // that UNTITLED0001.jpg needs. The other way round, the first rename would find its old name
    // taken.
    QCOMPARE(undo(f, Controls(f.form).Accept), (std::vector<std::string>{"UNDO: Undo the renaming of 3 file(s)?"}));

    QCOMPARE(f.dir.names(), (Names{"UNTITLED0002.jpg", "b.jpg", "c.jpg"}));
    // Each file was made with its own name as content, so this shows that the files themselves are
    // back and not merely a set with the right names.
    for (const std::string& name : f.dir.names()) {
        QCOMPARE(f.dir.contentOf(name), name);
    }
    QCOMPARE(f.listed(), (Names{"b.jpg", "c.jpg", "UNTITLED0002.jpg"}));
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    // Three questions answered no and one answered yes.
    QCOMPARE(f.messages.shown.size(), 4u);  // the questions, no other message

    QVERIFY(undo(f).empty());  // once only
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0002.jpg", "b.jpg", "c.jpg"}));
}

void UndoTest::noKeepsTheBatchAndATextBoxKeepsItsOwnUndo() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002"}));

    Controls(f.form).FinalPreffix->setFocus();
    // Typing over the selection replaces the whole prefix, so one undo in the box has to bring
    // UNTITLED back. The typing is newer than the batch, and the box keeps the key for itself.
    Controls(f.form).FinalPreffix->selectAll();
    QTest::keyClicks(Controls(f.form).FinalPreffix, "HOLIDAY");
    QVERIFY(undo(f, Controls(f.form).FinalPreffix).empty());
    QCOMPARE(Controls(f.form).FinalPreffix->text(), QStringLiteral("UNTITLED"));
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002"}));

    f.messages.answer = false;
    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002"}));
    QCOMPARE(f.listed(), (Names{"UNTITLED0001", "UNTITLED0002"}));

    // Ctrl with another key, or Z with another modifier, is no undo.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Z, Qt::KeyboardModifiers(Qt::AltModifier)},
                                         std::pair{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                                         std::pair{Qt::Key_Y, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        // The batch still stands after the no, so a key wrongly taken for undo would ask and raise
        // the count. Two of the three are redo keys, which have no batch to make again.
        const std::size_t before = f.messages.shown.size();
        QTest::keyClick(Controls(f.form).RenFiles, key, modifiers);
        QCOMPARE(f.messages.shown.size(), before);
    }
    f.messages.answer = true;
    // Having said no once does not use the batch up: the question comes again and yes still works.
    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.dir.names(), (Names{"a", "b"}));
}

void UndoTest::aBatchThatStoppedPartwayIsTakenBackForWhatItRenamed() {
    FormFixture f({"a", "b", "c", "d", "e"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    // The third rename of the batch fails with an I/O error, after a and b have their new names.
    f.fileLayer.fail(FailingFileLayer::Call::RenameNoReplace, EIO, 3);
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "d", "e"}));
    // The target list follows the disk: new names for the two files that were renamed, old names
    // for the rest.
    QCOMPARE(f.targets(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "d", "e"}));

    // The question counts what was really renamed, 2, and not the 5 that were chosen. No answer is
    // set in this test, so the fixture's own answer, yes, applies.
    QCOMPARE(undo(f), (std::vector<std::string>{"UNDO: Undo the renaming of 2 file(s)?"}));
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c", "d", "e"}));
    QCOMPARE(f.dir.contentOf("a"), std::string("a"));
    QCOMPARE(f.listed(), (Names{"a", "b", "c", "d", "e"}));
    QVERIFY(f.targets().empty());
    QVERIFY(undo(f).empty());
}

void UndoTest::aTakenNameStopsTheUndoBeforeAnythingMoves() {
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003"}));

    // Another program makes a file under an old name; undoing the last file first would succeed.
    const int fd = ::open(f.dir.file("a").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL makes sure the name was free. The 9 bytes are 7 letters, the line break and 0xff,
    // which is not valid UTF-8, so the comparison below would notice a file that had been
    // rewritten as text.
    QVERIFY(fd >= 0 && ::write(fd, "another\n\xff", 9) == 9);
    ::close(fd);
    // Taken before the undo; the file made behind the form's back must not turn up in the list
    // afterwards, as it would after a re-read.
    const Names listed = f.listed();

    QCOMPARE(undo(f).size(), 1u);
    // The question and then the refusal; undo() returns the question alone.
    QCOMPARE(f.messages.shown.size(), 2u);
    QCOMPARE(f.messages.shown[1].title, std::string("UNDO"));
    QCOMPARE(f.messages.shown[1].text, std::string("UNTITLED0001 cannot have its old name a back: another file has "
                                                   "that name now. Nothing was undone; rename or move that file, then "
                                                   "undo again."));
    // UNTITLED0003 could have gone back to c, yet it keeps its new name: the old names are looked
    // at for the whole batch before the first rename.
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003", "a"}));
    QCOMPARE(f.dir.contentOf("a"), std::string("another\n\xff"));
    QCOMPARE(f.dir.contentOf("UNTITLED0003"), std::string("c"));
    QCOMPARE(f.listed(), listed);  // nothing moved, nothing refreshed

    // A file gone meanwhile stops it too, with its own message; once both are mended, the undo goes through.
    std::filesystem::remove(f.dir.file("a"));
    std::filesystem::rename(f.dir.file("UNTITLED0002"), f.dir.file("elsewhere"));
    QCOMPARE(undo(f).size(), 1u);
    // Two more on top of the earlier two: the question and the error.
    QCOMPARE(f.messages.shown.size(), 4u);
    QCOMPARE(f.messages.shown[3].title, std::string("DISK ERROR"));
    QCOMPARE(f.messages.shown[3].text, std::string("No such file or directory\r\r") + f.dir.file("UNTITLED0002"));
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0003", "elsewhere"}));

    std::filesystem::rename(f.dir.file("elsewhere"), f.dir.file("UNTITLED0002"));
    // Neither refusal used the batch up, so it can be taken back whole once the names are in
    // order.
    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c"}));
}

// Another program takes a name between two of the undo's renames: the undo stops there and says which.
void UndoTest::aNameTakenWhileTheUndoRunsStopsItThere() {
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    proceed(f);
    using Call = FailingFileLayer::Call;
    // The last file goes back first: UNTITLED0003 to c, then UNTITLED0002 to b.
    const int second = f.fileLayer.calls(Call::RenameNoReplace) + 2;
    // The file appears just before that rename, after the check of the whole batch has passed, so
    // it is the rename that refuses to replace it.
    f.fileLayer.before(Call::RenameNoReplace, second, [&f] { f.dir.write("b", "another"); });

    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.messages.shown.back().title, std::string("UNDO"));
    QCOMPARE(f.messages.shown.back().text, std::string("UNTITLED0002 cannot have its old name b back: another file "
                                                       "has that name now. The undo stopped there; rename or move "
                                                       "that file, then undo again for the rest."));
    // UNTITLED0003 is back as c and stays so; the stop does not roll back what was already undone.
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "b", "c"}));
    QCOMPARE(f.dir.contentOf("b"), std::string("another"));

    std::filesystem::remove(f.dir.file("b"));
    // The batch has shrunk to the files still under their new names, so the question says 2
    // instead of 3.
    QCOMPARE(undo(f), (std::vector<std::string>{"UNDO: Undo the renaming of 2 file(s)?"}));
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c"}));
}

void UndoTest::onlyTheMostRecentBatchCounts() {
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    f.choose({0});
    proceed(f);
    // A different prefix keeps the two batches apart: the first made UNTITLED0001, the second
    // makes P0001 and P0002.
    Controls(f.form).FinalPreffix->setText(QStringLiteral("P"));
    f.choose({0, 1});  // b and c, listed before UNTITLED0001
    QCOMPARE(f.targets(), (Names{"b", "c"}));
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"P0001", "P0002", "UNTITLED0001"}));

    QCOMPARE(undo(f), (std::vector<std::string>{"UNDO: Undo the renaming of 2 file(s)?"}));
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "b", "c"}));
    // The second batch replaced the first, so UNTITLED0001 keeps its name and nothing is asked.
    QVERIFY(undo(f).empty());

    // A batch that renamed nothing leaves nothing to undo either.
    f.choose({0});  // b
    proceed(f);
    f.choose({0});  // c
    Controls(f.form).FinalPreffix->setText(QStringLiteral("UNTITLED"));
    // With this number and prefix the new name for c is UNTITLED0001, which the first batch left
    // on disk.
    Controls(f.form).StNumber->setText(QStringLiteral("0001"));
    proceed(f);  // its target is taken
    QCOMPARE(f.messages.shown.back().text, std::string(kExistsMessage));
    // The batch before it did rename b to P0001, but the failed one has taken its place as the
    // latest, so not even that is offered.
    QVERIFY(undo(f).empty());
    QCOMPARE(f.dir.names(), (Names{"P0001", "UNTITLED0001", "c"}));
}

void UndoTest::theRealQuestionHasYesAndNo() {
    for (const bool yes : {true, false}) {
        QString seen;
        QTimer watcher;
        watcher.setInterval(10);
        int ticks = 0;
        // The question below blocks in an event loop of its own, so it has to be answered from a
        // timer that fires inside that loop.
        connect(&watcher, &QTimer::timeout, [&] {
            // 500 ticks of 10 ms give the box about five seconds to appear.
            if (++ticks > 500) {
                watcher.stop();  // never hang: the missing box fails below
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The box is not up yet; the next tick looks again.
            if (box == nullptr) {
                return;
            }
            // Stopped before the answer is given, so no later tick acts on the same box.
            watcher.stop();
            seen = box->windowTitle() + QLatin1Char('|') + box->text();
            QVERIFY(box->button(QMessageBox::Yes) != nullptr && box->button(QMessageBox::No) != nullptr);
            if (yes) {
                box->button(QMessageBox::Yes)->click();
            } else {
                // Escape has to count as No, so the answer expected below is false.
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        watcher.start();
        ordano::QtMessageService real;
        QCOMPARE(ordano::AskYesNo(real, QStringLiteral("UNDO"), QStringLiteral("Undo the renaming of 1 file(s)?")),
                 yes);
        // If no box was found, seen is still empty and this fails.
        QCOMPARE(seen, QStringLiteral("UNDO|Undo the renaming of 1 file(s)?"));
    }
}

namespace {

// The ways the directory shown is read again, each emptying the lists.
using ReRead = std::function<void(FormFixture&)>;

}  // namespace

// ReRead and Edit name the same std::function type, so this one declaration serves both; another
// for Edit would define the same specialisation twice.
Q_DECLARE_METATYPE(ReRead)

void UndoTest::aReReadIsOneStepThatBringsBackWhatIsStillThere_data() {
    QTest::addColumn<ReRead>("reRead");
    QTest::addColumn<Names>("deleted");
    QTest::addColumn<Names>("broughtBack");
    const ReRead click = [](FormFixture& f) { FormFixture::release(Controls(f.form).FiltSt); };
    const ReRead sameDirectory = [](FormFixture& f) {
        QCOMPARE(Controls(f.form).Dir1->setPath(f.dir.path(), true), 0);
    };
    // The order after the test's drag, which moves c from row 2 to the top. What is brought back
    // must keep this order and not that of the directory.
    const Names all{"c", "a", "b", "d", "e"};
    QTest::newRow("a click in the pattern box") << click << Names{} << all;
    QTest::newRow("the directory shown opened again") << sameDirectory << Names{} << all;
    // With b gone, the remaining four close up without changing places.
    QTest::newRow("a click, one file gone") << click << Names{"b"} << Names{"c", "a", "d", "e"};
    QTest::newRow("opened again, two files gone") << sameDirectory << Names{"c", "e"} << Names{"a", "b", "d"};
}

// The re-read empties the lists as it always did; Ctrl+Z brings back, in their order, the entries whose files
// are still there, says how many it left out, and the history goes on from there.
void UndoTest::aReReadIsOneStepThatBringsBackWhatIsStillThere() {
    QFETCH(ReRead, reRead);
    QFETCH(Names, deleted);
    QFETCH(Names, broughtBack);
    FormFixture f({"a", "b", "c", "d", "e"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    drag({2}, 0)(f);
    QCOMPARE(f.targets(), (Names{"c", "a", "b", "d", "e"}));
    for (const std::string& name : deleted) {
        // Deleted before the re-read, so that the directory as read no longer has them when the
        // undo looks for them.
        std::filesystem::remove(f.dir.file(name));
    }
    reRead(f);
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QCOMPARE(f.listed().size(), 5 - deleted.size());

    // Taking the re-read back asks nothing; the notice about files left out is no question, so the
    // result is empty in either case.
    QVERIFY(undo(f).empty());
    QCOMPARE(f.targets(), broughtBack);
    QCOMPARE(f.numbers(), numbered(broughtBack.size()));
    QVERIFY(Controls(f.form).Renomear->isEnabled());
    if (deleted.empty()) {
        QVERIFY(f.messages.shown.empty());
        // The steps before it come back in turn, and all of them are made again.
        QVERIFY(undo(f).empty());
        QCOMPARE(f.targets(), (Names{"a", "b", "c", "d", "e"}));
        // The first redo makes the drag again, the second the re-read, which empties the list once
        // more.
        redo(f, true);
        redo(f, false);
        QVERIFY(f.targets().empty());
        QVERIFY(undo(f).empty());
        QCOMPARE(f.targets(), broughtBack);
    } else {
        QCOMPARE(f.messages.shown.size(), 1u);
        QCOMPARE(f.messages.shown[0].title, std::string("UNDO"));
        QCOMPARE(f.messages.shown[0].text,
                 QStringLiteral("Left out %1 file(s) of the list that this directory no longer holds.")
                     .arg(deleted.size())
                     .toStdString());
        // What came back is the list now: the steps that knew the files gone are forgotten.
        QVERIFY(undo(f).empty());
        // Older steps would bring back entries whose files are gone, so they are dropped and one
        // more undo only beeps.
        QCOMPARE(f.messages.beeps, 1);
        QCOMPARE(f.targets(), broughtBack);
    }
    QCOMPARE(f.messages.beeps, deleted.empty() ? 0 : 1);

    // A change of directory still forgets it all.
    f.dir.mkdir("sub");
    f.open(f.dir.file("sub"));
    QVERIFY(undo(f).empty());
    QVERIFY(f.targets().empty());
}

namespace {

// Found by its object name, which the form has to keep for the tests to reach the menu.
QMenu* targetMenu(FormFixture& f) {
    return f.form->findChild<QMenu*>(QStringLiteral("TargetOrderMenu"));
}

// The menu as the right button opens it over the target list, and its item chosen by the mouse.
void chooseFromMenu(FormFixture& f, QAction* action) {
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    // Sent to the viewport, where the mouse events of a list arrive, with the place given both
    // within it and on the screen.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list->viewport(), &event);
    QMenu* menu = targetMenu(f);
    // The menu must be showing before its items have a geometry to click on.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    // The menu closing is the sign that the click was taken by the item.
    QTRY_VERIFY(!menu->isVisible());
}

}  // namespace

// Undo and Redo head the target list's menu with their keys, greyed when there is nothing to do, named by what
// they would take back or make again; chosen, they do what Ctrl+Z and Ctrl+Y do.
void UndoTest::theMenuTakesStepsBackAndMakesThemAgainByName() {
    FormFixture f({"a", "b", "c", "d"});
    QVERIFY(f.ready());
    QAction* undoItem = f.form->undoAction();
    QAction* redoItem = f.form->redoAction();
    const QList<QAction*> items = targetMenu(f)->actions();
    QCOMPARE(items.value(0), undoItem);
    QCOMPARE(items.value(1), redoItem);
    QVERIFY(items.value(2)->isSeparator());
    QCOMPARE(undoItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(redoItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    QVERIFY(undoItem->isShortcutVisibleInContextMenu() && redoItem->isShortcutVisibleInContextMenu());

    const auto byName = [](FormFixture& g) {
        // The drag before this leaves its rows selected. With nothing selected the order by name
        // covers the whole list, turning c, d, a, b back into a, b, c, d.
        Controls(g.form).RenFiles->clearSelection();
        QTest::keyClick(Controls(g.form).RenFiles, Qt::Key_3, Qt::ControlModifier);
    };
    // Each edit with the text the Undo item must show after it. The counts follow from the edits:
    // two rows dragged, one moved by key, two removed, four added.
    const struct {
        Edit edit;
        const char* undoText;
    } steps[] = {
        {chooseAll(), "&Undo the adding of 4 file(s)"},
        {drag({0, 1}, 4), "&Undo the move of 2 file(s)"},
        {byName, "&Undo the order by name"},
        {moveOneRow({3}, true), "&Undo the move of 1 file(s)"},
        {unselect({0, 2}), "&Undo the removal of 2 file(s)"},
        {[](FormFixture& g) { FormFixture::release(Controls(g.form).FiltSt); },
         "&Undo the re-reading of the directory"},
    };
    QVERIFY(!undoItem->isEnabled() && !redoItem->isEnabled());
    QCOMPARE(undoItem->text(), QStringLiteral("&Undo"));
    std::vector<Lists> lists{listsOf(f)};
    for (const auto& step : steps) {
        step.edit(f);
        lists.push_back(listsOf(f));
        QCOMPARE(undoItem->text(), QLatin1String(step.undoText));
        QVERIFY(undoItem->isEnabled());
        // A new edit leaves nothing to make again.
        QVERIFY(!redoItem->isEnabled());
    }
    for (std::size_t step = std::size(steps); step > 0; --step) {
        chooseFromMenu(f, undoItem);
        QVERIFY(listsOf(f) == lists[step - 1]);
        // Redo uses the same description as Undo with only the verb changed, such as "Red&o the
        // move of 2 file(s)".
        QCOMPARE(redoItem->text(), QString::fromLatin1(steps[step - 1].undoText).replace("&Undo", "Red&o"));
    }
    QVERIFY(!undoItem->isEnabled());
    for (std::size_t step = 1; step <= std::size(steps); ++step) {
        chooseFromMenu(f, redoItem);
        // One more snapshot than there are edits: lists[0] is the empty start, so lists[step] is
        // the state after edit number step.
        QVERIFY2(listsOf(f) == lists[step], qPrintable(describe(listsOf(f)) + " / " + describe(lists[step])));
    }
    QVERIFY(!redoItem->isEnabled());
    QCOMPARE(f.messages.beeps, 0);

    // The batch is a step of its own, asked about first.
    f.form->AddToRenlist(true);
    proceed(f);
    // Before the batch the latest step was the addition; the item now names the renaming, with the
    // number of files renamed.
    QCOMPARE(undoItem->text(), QStringLiteral("&Undo the renaming of 4 file(s)"));
    f.messages.answer = true;
    chooseFromMenu(f, undoItem);
    QCOMPARE(f.messages.shown.back().text, std::string("Undo the renaming of 4 file(s)?"));
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c", "d"}));
    // With the batch taken back there is nothing further: the edits made before it are no longer
    // offered.
    QVERIFY(!undoItem->isEnabled());
}

// A batch started by Enter in a text box is the latest step there too: typing from before it is not what
// Ctrl+Z takes back, typing since is; Ctrl+Y and Ctrl+Shift+Z make the box's typing again.
void UndoTest::ctrlZAfterABatchOffersItUnlessTheBoxHasTypingOfItsOwn() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    ordano::TextBox* start = Controls(f.form).StNumber;
    start->setFocus();
    start->selectAll();
    // Replaces the whole start number. The two digits typed also set the width of the numbers,
    // hence UNTITLED01 and not UNTITLED0001.
    QTest::keyClicks(start, "01");
    QTest::keyClick(start, Qt::Key_Return);
    QVERIFY(f.form->extensionDialog() != nullptr);
    // Return in the dialog's box goes ahead as the button does, so the whole batch is run from the
    // keyboard.
    QTest::keyClick(Controls(f.form->extensionDialog()).ChangeString, Qt::Key_Return);
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED01", "UNTITLED02"}));
    f.form->activateWindow();
    // Focus and key handling depend on the form being the active window again once the dialog is
    // gone.
    QVERIFY(QTest::qWaitForWindowActive(f.form));

    // Returns the title of the last message if the key caused one, and otherwise an empty string.
    const auto press = [&f](QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        focus->setFocus();
        const std::size_t before = f.messages.shown.size();
        QTest::keyClick(focus, key, modifiers);
        return f.messages.shown.size() > before ? f.messages.shown.back().title : std::string();
    };
    f.messages.answer = false;
    // The box still has the typing of "01" in its own history, but the batch came later, so the
    // key asks about the batch and the text stays.
    QCOMPARE(press(start, Qt::Key_Z, Qt::ControlModifier), std::string("UNDO"));
    QCOMPARE(start->text(), QStringLiteral("01"));

    // End drops any selection, so the 5 is added to "01" and gives "015" instead of replacing it.
    QTest::keyClick(start, Qt::Key_End);
    QTest::keyClicks(start, "5");
    // Each key with the text the box must hold afterwards and the title of the message expected,
    // empty for none. The text swings between "01" and "015" until the last Ctrl+Z, which finds no
    // typing newer than the batch and asks about that instead.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* asked;
    } keys[] = {
        {Qt::Key_Z, Qt::ControlModifier, "01", ""}, {Qt::Key_Y, Qt::ControlModifier, "015", ""},
        {Qt::Key_Z, Qt::ControlModifier, "01", ""}, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "015", ""},
        {Qt::Key_Z, Qt::ControlModifier, "01", ""}, {Qt::Key_Z, Qt::ControlModifier, "01", "UNDO"},
    };
    for (const auto& k : keys) {
        QCOMPARE(press(start, k.key, k.modifiers), std::string(k.asked));
        QCOMPARE(start->text(), QLatin1String(k.text));
    }
    QCOMPARE(f.messages.beeps, 0);
    // The box's typing is made again; past it, with nothing to make again in the list either, Ctrl+Y beeps.
    QCOMPARE(press(start, Qt::Key_Y, Qt::ControlModifier), std::string());
    QCOMPARE(start->text(), QStringLiteral("015"));
    QCOMPARE(f.messages.beeps, 0);
    QCOMPARE(press(start, Qt::Key_Y, Qt::ControlModifier), std::string());
    QCOMPARE(start->text(), QStringLiteral("015"));
    QCOMPARE(f.messages.beeps, 1);

    // The extension dialog's box makes its typing again with Ctrl+Y too.
    Controls(f.form).Renomear->setEnabled(true);
    // The button was just enabled by hand, so the dialog opens whatever the target list holds.
    Controls(f.form).Renomear->click();
    QLineEdit* extension = Controls(f.form->extensionDialog()).ChangeString;
    QVERIFY(QTest::qWaitForWindowActive(f.form->extensionDialog()));
    extension->setFocus();
    QTest::keyClicks(extension, "jpg");
    QTest::keyClick(extension, Qt::Key_Z, Qt::ControlModifier);
    // The typing had replaced the "*" the box starts with, and one undo brings it back.
    QCOMPARE(extension->text(), QStringLiteral("*"));
    QTest::keyClick(extension, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(extension->text(), QStringLiteral("jpg"));
    Controls(f.form->extensionDialog()).Command2->click();
}

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because a Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
