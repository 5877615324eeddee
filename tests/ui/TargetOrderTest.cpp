// SPDX-License-Identifier: GPL-3.0-or-later
// Putting the target list in order: dragging, Alt+Up and Alt+Down, and drops from a file manager.
#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>

#include "tests/ui/DragEvents.h"
#include "tests/ui/FormFixture.h"
#include "ui/browser/DriveList.h"

class TargetOrderTest : public QObject {
    Q_OBJECT
private slots:
    void draggingEntriesMovesThemBetweenRows();
    void altUpAndAltDownMoveTheSelectionOneRow();
    void theNumberListFollowsAMoveOutOfSight();
    void aDragNearAnEdgeScrollsTheFasterTheNearer();
    void aDragAboveOrBelowTheListScrollsTheFasterTheFarther();
    void aPressAndMoveDragsOnlyPastTheStartDistance();
    void filesDraggedFromTheFileListAreAddedAtTheDrop();
    void dropsFromAFileManagerFollowTheDirectoryRule();
    void aDroppedFileCountsEvenWhereThePatternHidesIt();
    void aFileManagerDropIsNeverAMove();
    void aNameThatIsNotUtf8ArrivesByteForByte();
};

void TargetOrderTest::draggingEntriesMovesThemBetweenRows() {
    FormFixture f({"a", "b", "c", "d", "e", "f"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = Controls(f.form).RenFiles;

    FormFixture::selectRows(list, {0, 2});
    std::unique_ptr<QMimeData> data = dragDataOf(list);
    const DropResult moved = dragAndDrop(list, data.get(), gapPoint(list, 4), Qt::MoveAction);
    QVERIFY(moved.accepted);
    QCOMPARE(moved.action, Qt::MoveAction);
    QCOMPARE(f.targets(), (Names{"b", "d", "a", "c", "e", "f"}));
    QCOMPARE(f.numbers(), numbered(6));
    QCOMPARE(selectedRows(list), (std::vector<int>{2, 3}));
    QCOMPARE(list->dropGap(), -1);  // the line is gone

    // Below the last row is the end; into the dragged block itself changes nothing.
    data = dragDataOf(list);
    QVERIFY(dragAndDrop(list, data.get(), QPoint(5, list->viewport()->height() - 2), Qt::MoveAction).accepted);
    QCOMPARE(f.targets(), (Names{"b", "d", "e", "f", "a", "c"}));
    data = dragDataOf(list);
    QVERIFY(dragAndDrop(list, data.get(), gapPoint(list, 5), Qt::MoveAction).accepted);
    QCOMPARE(f.targets(), (Names{"b", "d", "e", "f", "a", "c"}));
    QCOMPARE(selectedRows(list), (std::vector<int>{4, 5}));

    // The entries go nowhere else: not to the file list, not to another program.
    QVERIFY(!dragAndDrop(Controls(f.form).NameList, data.get(), QPoint(5, 5), Qt::MoveAction).entered);
    QVERIFY(!data->hasUrls());
    QCOMPARE(f.targets().size(), 6u);
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c", "d", "e", "f"}));
    QVERIFY(f.messages.shown.empty());
    QVERIFY(Controls(f.form).Renomear->isEnabled());
}

void TargetOrderTest::altUpAndAltDownMoveTheSelectionOneRow() {
    FormFixture f({"a", "b", "c", "d", "e"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    list->setFocus();
    FormFixture::selectRows(list, {1, 3});
    list->selectionModel()->setCurrentIndex(list->model()->index(3, 0), QItemSelectionModel::NoUpdate);

    // The keypad's arrows, with Num Lock off, do as the others.
    constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
    constexpr Qt::KeyboardModifiers kAltOnKeypad = Qt::AltModifier | Qt::KeypadModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Names order;
        std::vector<int> selected;
    } steps[] = {
        {Qt::Key_Up, kAlt, {"b", "a", "d", "c", "e"}, {0, 2}},
        {Qt::Key_Up, kAlt, {"b", "d", "a", "c", "e"}, {0, 1}},  // the top row stays, the one below joins it
        {Qt::Key_Up, kAlt, {"b", "d", "a", "c", "e"}, {0, 1}},
        {Qt::Key_Down, kAlt, {"a", "b", "d", "c", "e"}, {1, 2}},
        {Qt::Key_Down, kAlt, {"a", "c", "b", "d", "e"}, {2, 3}},
        {Qt::Key_Down, kAlt, {"a", "c", "e", "b", "d"}, {3, 4}},
        {Qt::Key_Down, kAlt, {"a", "c", "e", "b", "d"}, {3, 4}},  // a block at the bottom stays
        {Qt::Key_Up, kAltOnKeypad, {"a", "c", "b", "d", "e"}, {2, 3}},
        {Qt::Key_Up, kAltOnKeypad, {"a", "b", "d", "c", "e"}, {1, 2}},
        {Qt::Key_Down, kAltOnKeypad, {"a", "c", "b", "d", "e"}, {2, 3}},
    };
    for (const auto& step : steps) {
        QTest::keyClick(list, step.key, step.modifiers);
        QCOMPARE(f.targets(), step.order);
        QCOMPARE(selectedRows(list), step.selected);
        QCOMPARE(f.numbers(), numbered(5));
    }
    // Without Alt the keys only move the current row.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Down, Qt::KeypadModifier);
    QCOMPARE(f.targets(), (Names{"a", "c", "b", "d", "e"}));
}

void TargetOrderTest::theNumberListFollowsAMoveOutOfSight() {
    FormFixture f(ManyFiles(100, 100));
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    list->setFocus();
    FormFixture::selectRows(list, {0});
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    }
    QCOMPARE(f.targets()[60], std::string("f100"));
    QVERIFY(list->topIndex() > 0);
    QVERIFY(list->viewport()->rect().intersects(list->visualRect(list->model()->index(60, 0))));
    QCOMPARE(Controls(f.form).List1->topIndex(), list->topIndex());

    // A drag to the top brings both lists back together too.
    std::unique_ptr<QMimeData> data = dragDataOf(list);
    list->setTopIndex(0);
    QVERIFY(dragAndDrop(list, data.get(), gapPoint(list, 0), Qt::MoveAction).accepted);
    QCOMPARE(f.targets()[0], std::string("f100"));
    QCOMPARE(Controls(f.form).List1->topIndex(), list->topIndex());
}

namespace {

struct Scrolled {
    double rowsPerSecond;
    int gap;  // the line afterwards
};

// Holds a drag still at one point of the target list for a while, as a pointer held near an edge does.
Scrolled holdDrag(ordano::TargetListBox* list, const QMimeData* data, QPoint at, Qt::DropActions actions) {
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    const int top = list->topIndex();
    QElapsedTimer held;
    held.start();
    QTest::qWait(700);
    const double seconds = static_cast<double>(held.elapsed()) / 1000.0;
    return {(list->topIndex() - top) / seconds, list->dropGap()};
}

}  // namespace

// Held near the bottom or top edge, a drag scrolls the list without a move of the pointer, slowly at the
// zone's inner side and fast at the edge, and the line where the entries will land follows the rows.
void TargetOrderTest::aDragNearAnEdgeScrollsTheFasterTheNearer() {
    FormFixture f(ManyFiles(200, 100));
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    const int rowHeight = list->visualRect(list->model()->index(0, 0)).height();
    const int bottom = list->viewport()->height() - 1;
    const int zone = list->autoScrollMargin();
    QVERIFY(zone >= rowHeight);
    const QPoint middle(10, bottom / 2);
    const QPoint innerSide(10, bottom - zone + 2);
    const QPoint edge(10, bottom);
    const QPoint topInnerSide(10, zone - 2);
    const auto rowUnder = [list](QPoint at) { return list->indexAt(at).row(); };

    FormFixture::selectRows(list, {0});
    std::unique_ptr<QMimeData> data = dragDataOf(list);
    QDragEnterEvent enter(middle, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(holdDrag(list, data.get(), middle, Qt::MoveAction).rowsPerSecond, 0.0);

    const Scrolled slow = holdDrag(list, data.get(), innerSide, Qt::MoveAction);
    QVERIFY2(slow.rowsPerSecond > 1 && slow.rowsPerSecond < 8, qPrintable(QString::number(slow.rowsPerSecond)));
    QVERIFY(slow.gap >= rowUnder(innerSide) && slow.gap <= rowUnder(innerSide) + 1);
    const Scrolled fast = holdDrag(list, data.get(), edge, Qt::MoveAction);
    QVERIFY2(fast.rowsPerSecond > 25, qPrintable(QString::number(fast.rowsPerSecond)));
    const QRect lastRow = list->visualRect(list->model()->index(rowUnder(edge), 0));
    QCOMPARE(fast.gap, rowUnder(edge) + (edge.y() >= lastRow.center().y() ? 1 : 0));
    QCOMPARE(Controls(f.form).List1->topIndex(), list->topIndex());

    // Back up near the top edge, then the drop lands where the line is.
    const Scrolled up = holdDrag(list, data.get(), topInnerSide, Qt::MoveAction);
    QVERIFY2(up.rowsPerSecond < -1 && up.rowsPerSecond > -8, qPrintable(QString::number(up.rowsPerSecond)));
    const int topRow = list->topIndex();
    QVERIFY(topRow > 0);
    const QPoint aim(10, list->visualRect(list->model()->index(topRow + 3, 0)).top() + 2);
    QDragMoveEvent move(aim, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QCOMPARE(list->dropGap(), topRow + 3);
    QDropEvent drop(aim, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    QCoreApplication::processEvents();
    QCOMPARE(f.targets()[static_cast<std::size_t>(topRow + 2)], std::string("f100"));

    // Files from a file manager scroll alike; once the drag has left, nothing scrolls.
    data = uriList({fileUri(f.dir.file("f150"))});
    QDragEnterEvent another(middle, kFileManagerActions, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &another);
    QVERIFY(holdDrag(list, data.get(), edge, kFileManagerActions).rowsPerSecond > 25);
    QDragLeaveEvent leave;
    QApplication::sendEvent(list->viewport(), &leave);
    const int left = list->topIndex();
    QTest::qWait(200);
    QCOMPARE(list->topIndex(), left);
    QCOMPARE(list->dropGap(), -1);
}

namespace {

// Holds a drag still over the window at a point of the list's rows area, outside it.
double holdBeside(ordano::TargetListBox* list, const QMimeData* data, QPoint atRows) {
    QWidget* window = list->window();
    const QPoint at = list->viewport()->mapTo(window, atRows);
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    if (move.isAccepted()) {
        return std::nan("a drop beside the list was taken");
    }
    const int top = list->topIndex();
    QElapsedTimer held;
    held.start();
    QTest::qWait(500);
    return (list->topIndex() - top) / (static_cast<double>(held.elapsed()) / 1000.0);
}

}  // namespace

// Past the edge, above or below the list in its window, a drag held still goes on scrolling, the farther
// the faster up to the same cap either way; beside the list or once the drag has left, nothing scrolls.
void TargetOrderTest::aDragAboveOrBelowTheListScrollsTheFasterTheFarther() {
    FormFixture f(ManyFiles(2000, 1000));
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    QWidget* window = f.form;
    const int height = list->viewport()->height();
    const int zone = list->autoScrollMargin();
    const int x = list->viewport()->width() / 2;
    FormFixture::selectRows(list, {0});
    std::unique_ptr<QMimeData> data = dragDataOf(list);
    // The drag leaves the list downwards and goes on over the window.
    QVERIFY(dragAndDrop(list, data.get(), QPoint(x, height - 1), Qt::MoveAction).entered == true);
    list->setTopIndex(0);
    QDragLeaveEvent leave;
    QApplication::sendEvent(list->viewport(), &leave);
    const QPoint below(x, height + 2);
    QDragEnterEvent enter(list->viewport()->mapTo(window, below), Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());

    const double near = holdBeside(list, data.get(), below);
    const double far = holdBeside(list, data.get(), QPoint(x, height + 2 * zone));
    const double farther = holdBeside(list, data.get(), QPoint(x, height + 4 * zone));
    QVERIFY2(near > 25 && far > near + 10, qPrintable(QStringLiteral("%1 %2").arg(near).arg(far)));
    QVERIFY2(farther < 75 && farther > far - 12, qPrintable(QStringLiteral("%1 %2").arg(far).arg(farther)));
    QCOMPARE(list->dropGap(), -1);
    QCOMPARE(Controls(f.form).List1->topIndex(), list->topIndex());

    const double up = holdBeside(list, data.get(), QPoint(x, -2 * zone));
    QVERIFY2(up < -(far - 12) && up > -75, qPrintable(QString::number(up)));
    QCOMPARE(holdBeside(list, data.get(), QPoint(-4, -2 * zone)), 0.0);

    QApplication::sendEvent(window, &leave);
    const int left = list->topIndex();
    QTest::qWait(200);
    QCOMPARE(list->topIndex(), left);
}

namespace {

// A move of the mouse with the left button held.
void moveHeld(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The drags a view has started since events were last processed: each makes a QDrag of its own, deleted later.
int dragsStarted(QObject* view) {
    return static_cast<int>(view->findChildren<QDrag*>(Qt::FindDirectChildrenOnly).size());
}

}  // namespace

// A press on a row that is not selected, moved less than the start distance, only selects that row; moved
// further, it drags the row.
void TargetOrderTest::aPressAndMoveDragsOnlyPastTheStartDistance() {
    FormFixture f({"a", "b", "c", "d", "e"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    QWidget* viewport = list->viewport();
    const int distance = QApplication::startDragDistance();
    FormFixture::selectRows(list, {3});

    QPoint at = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < distance; ++step) {
        at += QPoint(0, 1);
        moveHeld(viewport, at);
    }
    QCOMPARE(dragsStarted(list), 0);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(selectedRows(list), (std::vector<int>{1}));
    QCOMPARE(f.targets(), (Names{"a", "b", "c", "d", "e"}));

    at = list->visualRect(list->model()->index(2, 0)).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step <= distance; ++step) {
        at += QPoint(0, 1);
        moveHeld(viewport, at);
    }
    QCOMPARE(dragsStarted(list), 1);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(selectedRows(list), (std::vector<int>{2}));
}

void TargetOrderTest::filesDraggedFromTheFileListAreAddedAtTheDrop() {
    FormFixture f({"a", "b", "c", "d", "e"});
    QVERIFY(f.ready());
    f.choose({0, 4});
    QCOMPARE(f.targets(), (Names{"a", "e"}));

    FormFixture::selectRows(Controls(f.form).NameList, {4, 2, 1});  // e is there already
    std::unique_ptr<QMimeData> data = dragDataOf(Controls(f.form).NameList);
    QVERIFY(!data->hasUrls());  // a file manager must not copy or move them
    const DropResult added =
        dragAndDrop(Controls(f.form).RenFiles, data.get(), gapPoint(Controls(f.form).RenFiles, 1), Qt::CopyAction);
    QVERIFY(added.accepted);
    QCOMPARE(added.action, Qt::CopyAction);
    QCOMPARE(f.targets(), (Names{"a", "b", "c", "e"}));
    QCOMPARE(f.numbers(), numbered(4));
    QVERIFY(f.messages.shown.empty());

    // Rename is enabled and the negative check runs, as for SELECT.
    FormFixture g({"a", "b", "c"});
    QVERIFY(g.ready());
    Controls(g.form).IncrementValue->setText(QStringLiteral("-1"));
    FormFixture::selectRows(Controls(g.form).NameList, {0, 1, 2});
    data = dragDataOf(Controls(g.form).NameList);
    QVERIFY(dragAndDrop(Controls(g.form).RenFiles, data.get(), QPoint(5, 5), Qt::CopyAction).accepted);
    QCOMPARE(g.targets(), (Names{"a", "b", "c"}));
    QCOMPARE(g.numbers(), (Names{" 1", " 0", "-1"}));
    QVERIFY(Controls(g.form).Renomear->isEnabled());
    QCOMPARE(g.messages.shown.size(), 1u);
    QCOMPARE(g.messages.shown[0].title, std::string("                    INVALID INCREMENT VALUE"));

    // Another list's data is not taken for this one's.
    f.form->EraseFromRenlist(true);
    QVERIFY(dragAndDrop(Controls(f.form).RenFiles, data.get(), QPoint(5, 5), Qt::CopyAction).accepted);
    QVERIFY(f.targets().empty());
}

void TargetOrderTest::dropsFromAFileManagerFollowTheDirectoryRule() {
    const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): the fields read in the order of a case
        const char* rule;
        bool onFileList;
        Names chosenFirst;  // already in the target list
        Names paths;        // relative to the directory shown: "other/x" lies in its subdirectory
        int gap;
        Names targets;         // afterwards
        std::string shownDir;  // relative, "" for the directory itself
        std::string message;   // the start of the one message shown, "" for none
    } cases[] = {
        {"files of the directory shown, at the drop",
         false,
         {"a", "d"},
         {"c", "b", "a"},
         1,
         {"a", "c", "b", "d"},
         "",
         ""},
        {"on the file list, at the end", true, {"d"}, {"c", "a"}, 0, {"d", "c", "a"}, "", ""},
        {"another directory, target list empty", false, {}, {"other/y", "other/x"}, 0, {"y", "x"}, "other", ""},
        {"another directory, target list holding files",
         false,
         {"a"},
         {"other/x"},
         0,
         {"a"},
         "",
         "The dropped files lie in\r"},
        {"several directories",
         true,
         {},
         {"a", "other/x"},
         0,
         {},
         "",
         "The dropped files lie in more than one directory."},
        {"a directory alone opens it", false, {"a"}, {"other"}, 0, {}, "other", ""},
        {"a directory among files", false, {}, {"a", "other"}, 0, {}, "", ""},
        {"a file that is gone", true, {}, {"a", "gone"}, 0, {}, "", ""},
    };
    for (const auto& c : cases) {
        FormFixture f({"a", "b", "c", "d"});
        QVERIFY(f.ready());
        f.dir.mkdir("other");
        TempDir::touchAt(f.dir.file("other"), "x");
        TempDir::touchAt(f.dir.file("other"), "y");
        f.open(f.dir.path());
        // The subdirectory stands for a volume of its own, which the drive list follows to.
        Controls(f.form).Drive1->setVolumes({{"/", {}, {}}, {f.dir.file("other"), {}, {}}}, 0);
        for (const std::string& name : c.chosenFirst) {
            const Names listed = f.listed();
            f.choose({static_cast<int>(std::find(listed.begin(), listed.end(), name) - listed.begin())});
        }
        std::vector<std::string> uris;
        for (const std::string& path : c.paths) {
            uris.push_back(fileUri(f.dir.file(path)));
        }
        std::unique_ptr<QMimeData> data = uriList(uris);
        QAbstractItemView* view = c.onFileList ? static_cast<QAbstractItemView*>(Controls(f.form).NameList)
                                               : static_cast<QAbstractItemView*>(Controls(f.form).RenFiles);
        QVERIFY2(dragAndDrop(view, data.get(), gapPoint(view, c.gap), kFileManagerActions).accepted, c.rule);
        QVERIFY2(f.targets() == c.targets, c.rule);
        const std::string shown = c.shownDir.empty() ? f.dir.path() : f.dir.file(c.shownDir);
        QVERIFY2(Controls(f.form).Dir1->path() == shown && Controls(f.form).NameList->path() == shown, c.rule);
        QVERIFY2(Controls(f.form).Drive1->currentIndex() == (c.shownDir.empty() ? 0 : 1), c.rule);
        if (!c.targets.empty()) {
            QVERIFY2(f.numbers() == numbered(c.targets.size()), c.rule);
            QVERIFY2(Controls(f.form).Renomear->isEnabled(), c.rule);
        }
        const bool refused = c.targets.empty() && c.shownDir.empty();
        QVERIFY2(f.messages.shown.size() == (refused || !c.message.empty() ? 1u : 0u), c.rule);
        if (!f.messages.shown.empty()) {
            QVERIFY2(f.messages.shown[0].title == "FILES NOT ADDED", c.rule);
            QVERIFY2(f.messages.shown[0].text.starts_with(c.message), c.rule);
        }
    }
}

void TargetOrderTest::aDroppedFileCountsEvenWhereThePatternHidesIt() {
    FormFixture f({"a.jpg", "notes.txt"});
    QVERIFY(f.ready());
    Controls(f.form).FiltSt->setText(QStringLiteral("*.jpg"));
    QTest::mouseClick(Controls(f.form).FiltSt, Qt::LeftButton);
    QCOMPARE(f.listed(), (Names{"a.jpg"}));
    std::unique_ptr<QMimeData> data = uriList({fileUri(f.dir.file("notes.txt")), fileUri(f.dir.file("a.jpg"))});
    QVERIFY(dragAndDrop(Controls(f.form).NameList, data.get(), QPoint(5, 5), kFileManagerActions).accepted);
    QCOMPARE(f.targets(), (Names{"notes.txt", "a.jpg"}));
}

void TargetOrderTest::aFileManagerDropIsNeverAMove() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    std::unique_ptr<QMimeData> data = uriList({fileUri(f.dir.file("a")), "https://example.org/b.jpg"});
    const DropResult refused = dragAndDrop(Controls(f.form).RenFiles, data.get(), QPoint(5, 5), kFileManagerActions);
    QCOMPARE(refused.action, Qt::CopyAction);
    QVERIFY(f.targets().empty());
    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].text,
             std::string("Only files on this computer can be added. This is not one of them:\r"
                         "https://example.org/b.jpg"));

    // Offered only a move, both lists decline: the file manager would delete what it gave.
    data = uriList({fileUri(f.dir.file("a"))});
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(Controls(f.form).RenFiles),
                                    static_cast<QAbstractItemView*>(Controls(f.form).NameList)}) {
        QVERIFY(!dragAndDrop(view, data.get(), QPoint(5, 5), Qt::MoveAction).accepted);
    }
    QVERIFY(f.targets().empty());
    const DropResult linked = dragAndDrop(Controls(f.form).NameList, data.get(), QPoint(5, 5), Qt::LinkAction);
    QCOMPARE(linked.action, Qt::LinkAction);
    QCOMPARE(f.targets(), (Names{"a"}));
    QCOMPARE(f.dir.names(), (Names{"a"}));
}

void TargetOrderTest::aNameThatIsNotUtf8ArrivesByteForByte() {
    const std::string invalid = "scan-\xff\xfe.tif";
    FormFixture f({invalid, "scan-\xef\xbf\xbd\xef\xbf\xbd.tif"});  // and one that displays alike
    QVERIFY(f.ready());
    std::unique_ptr<QMimeData> data = uriList({fileUri(f.dir.file(invalid))});
    QVERIFY(QString::fromUtf8(data->data(QStringLiteral("text/uri-list"))).contains(QLatin1String("%FF%FE")));
    QVERIFY(dragAndDrop(Controls(f.form).RenFiles, data.get(), QPoint(5, 5), kFileManagerActions).accepted);
    QCOMPARE(f.targets(), (Names{invalid}));
    QVERIFY(f.messages.shown.empty());
}

QTEST_MAIN(TargetOrderTest)
#include "TargetOrderTest.moc"
