// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMimeData>
#include <QTest>
#include <filesystem>
#include <memory>

#include "DriveList.h"
#include "FormFixture.h"

namespace {

constexpr Qt::DropActions kFileManagerActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

struct DropResult {
    bool entered = false;
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// What a real drag delivers to the list under the mouse: enter, move, drop (offscreen QDrag::exec returns at once).
DropResult dragAndDrop(QAbstractItemView* view, const QMimeData* data, QPoint at, Qt::DropActions actions) {
    DropResult result;
    QWidget* viewport = view->viewport();
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered) {
        return result;
    }
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    result.accepted = drop.isAccepted();
    result.action = drop.dropAction();
    // The lists act once the drop is over.
    QCoreApplication::processEvents();
    return result;
}

// The view's own drag data for its selected rows, as its startDrag hands it to QDrag.
std::unique_ptr<QMimeData> dragDataOf(QAbstractItemView* view) {
    QModelIndexList rows = view->selectionModel()->selectedIndexes();
    std::sort(rows.begin(), rows.end());
    return std::unique_ptr<QMimeData>(view->model()->mimeData(rows));
}

// A point in the upper half of a row, which drops into the gap above it; past the last row for the end.
QPoint gapPoint(QAbstractItemView* view, int gap) {
    const int rows = view->model()->rowCount();
    if (gap < rows) {
        const QRect rect = view->visualRect(view->model()->index(gap, 0));
        return QPoint(rect.center().x(), rect.top() + 2);
    }
    const QRect last = view->visualRect(view->model()->index(rows - 1, 0));
    return QPoint(last.center().x(), last.bottom() - 2);
}

std::unique_ptr<QMimeData> uriList(const std::vector<std::string>& uris) {
    QByteArray list;
    for (const std::string& uri : uris) {
        list += QByteArray::fromStdString(uri) + "\r\n";
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/uri-list"), list);
    return data;
}

// A file manager's URI for a native path: every byte outside the unreserved set percent-encoded.
std::string fileUri(const std::string& path) {
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/").toStdString();
}

std::vector<int> selectedRows(QAbstractItemView* view) {
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

Names numbered(std::size_t count) {
    Names texts;
    for (std::size_t i = 1; i <= count; ++i) {
        texts.push_back(" " + std::to_string(i));
    }
    return texts;
}

}  // namespace

class TargetOrderTest : public QObject {
    Q_OBJECT
private slots:
    void draggingEntriesMovesThemBetweenRows();
    void altUpAndAltDownMoveTheSelectionOneRow();
    void theNumberListFollowsAMoveOutOfSight();
    void filesDraggedFromTheFileListAreAddedAtTheDrop();
    void dropsFromAFileManagerFollowTheDirectoryRule();
    void aDroppedFileCountsEvenWhereThePatternHidesIt();
    void aFileManagerDropIsNeverAMove();
    void aNameThatIsNotUtf8ArrivesByteForByte();
};

void TargetOrderTest::draggingEntriesMovesThemBetweenRows() {
    FormFixture f({"a", "b", "c", "d", "e", "f"});
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = f.form->RenFiles;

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
    QVERIFY(!dragAndDrop(f.form->NameList, data.get(), QPoint(5, 5), Qt::MoveAction).entered);
    QVERIFY(!data->hasUrls());
    QCOMPARE(f.targets().size(), 6u);
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c", "d", "e", "f"}));
    QVERIFY(f.messages.shown.empty());
    QVERIFY(f.form->Renomear->isEnabled());
}

void TargetOrderTest::altUpAndAltDownMoveTheSelectionOneRow() {
    FormFixture f({"a", "b", "c", "d", "e"});
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = f.form->RenFiles;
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
    Names files;
    for (int i = 0; i < 100; ++i) {
        files.push_back("f" + std::to_string(100 + i));
    }
    FormFixture f(files);
    f.form->AddToRenlist(true);
    ordano::TargetListBox* list = f.form->RenFiles;
    list->setFocus();
    FormFixture::selectRows(list, {0});
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    }
    QCOMPARE(f.targets()[60], std::string("f100"));
    QVERIFY(list->topIndex() > 0);
    QVERIFY(list->viewport()->rect().intersects(list->visualRect(list->model()->index(60, 0))));
    QCOMPARE(f.form->List1->topIndex(), list->topIndex());

    // A drag to the top brings both lists back together too.
    std::unique_ptr<QMimeData> data = dragDataOf(list);
    list->setTopIndex(0);
    QVERIFY(dragAndDrop(list, data.get(), gapPoint(list, 0), Qt::MoveAction).accepted);
    QCOMPARE(f.targets()[0], std::string("f100"));
    QCOMPARE(f.form->List1->topIndex(), list->topIndex());
}

void TargetOrderTest::filesDraggedFromTheFileListAreAddedAtTheDrop() {
    FormFixture f({"a", "b", "c", "d", "e"});
    f.choose({0, 4});
    QCOMPARE(f.targets(), (Names{"a", "e"}));

    FormFixture::selectRows(f.form->NameList, {4, 2, 1});  // e is there already
    std::unique_ptr<QMimeData> data = dragDataOf(f.form->NameList);
    QVERIFY(!data->hasUrls());  // a file manager must not copy or move them
    const DropResult added = dragAndDrop(f.form->RenFiles, data.get(), gapPoint(f.form->RenFiles, 1), Qt::CopyAction);
    QVERIFY(added.accepted);
    QCOMPARE(added.action, Qt::CopyAction);
    QCOMPARE(f.targets(), (Names{"a", "b", "c", "e"}));
    QCOMPARE(f.numbers(), numbered(4));
    QVERIFY(f.messages.shown.empty());

    // Rename is enabled and the negative check runs, as for SELECT.
    FormFixture g({"a", "b", "c"});
    g.form->IncrementValue->setText(QStringLiteral("-1"));
    FormFixture::selectRows(g.form->NameList, {0, 1, 2});
    data = dragDataOf(g.form->NameList);
    QVERIFY(dragAndDrop(g.form->RenFiles, data.get(), QPoint(5, 5), Qt::CopyAction).accepted);
    QCOMPARE(g.targets(), (Names{"a", "b", "c"}));
    QCOMPARE(g.numbers(), (Names{" 1", " 0", "-1"}));
    QVERIFY(g.form->Renomear->isEnabled());
    QCOMPARE(g.messages.shown.size(), 1u);
    QCOMPARE(g.messages.shown[0].title, std::string("                    INVALID INCREMENT VALUE"));

    // Another list's data is not taken for this one's.
    f.form->EraseFromRenlist(true);
    QVERIFY(dragAndDrop(f.form->RenFiles, data.get(), QPoint(5, 5), Qt::CopyAction).accepted);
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
        f.dir.mkdir("other");
        TempDir::touchAt(f.dir.file("other"), "x");
        TempDir::touchAt(f.dir.file("other"), "y");
        f.open(f.dir.path());
        // The subdirectory stands for a volume of its own, which the drive list follows to.
        f.form->Drive1->setVolumes({{"/", {}, {}}, {f.dir.file("other"), {}, {}}}, 0);
        for (const std::string& name : c.chosenFirst) {
            const Names listed = f.listed();
            f.choose({static_cast<int>(std::find(listed.begin(), listed.end(), name) - listed.begin())});
        }
        std::vector<std::string> uris;
        for (const std::string& path : c.paths) {
            uris.push_back(fileUri(f.dir.file(path)));
        }
        std::unique_ptr<QMimeData> data = uriList(uris);
        QAbstractItemView* view = c.onFileList ? static_cast<QAbstractItemView*>(f.form->NameList)
                                               : static_cast<QAbstractItemView*>(f.form->RenFiles);
        QVERIFY2(dragAndDrop(view, data.get(), gapPoint(view, c.gap), kFileManagerActions).accepted, c.rule);
        QVERIFY2(f.targets() == c.targets, c.rule);
        const std::string shown = c.shownDir.empty() ? f.dir.path() : f.dir.file(c.shownDir);
        QVERIFY2(f.form->Dir1->path() == shown && f.form->NameList->path() == shown, c.rule);
        QVERIFY2(f.form->Drive1->currentIndex() == (c.shownDir.empty() ? 0 : 1), c.rule);
        if (!c.targets.empty()) {
            QVERIFY2(f.numbers() == numbered(c.targets.size()), c.rule);
            QVERIFY2(f.form->Renomear->isEnabled(), c.rule);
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
    f.form->FiltSt->setText(QStringLiteral("*.jpg"));
    QTest::mouseClick(f.form->FiltSt, Qt::LeftButton);
    QCOMPARE(f.listed(), (Names{"a.jpg"}));
    std::unique_ptr<QMimeData> data = uriList({fileUri(f.dir.file("notes.txt")), fileUri(f.dir.file("a.jpg"))});
    QVERIFY(dragAndDrop(f.form->NameList, data.get(), QPoint(5, 5), kFileManagerActions).accepted);
    QCOMPARE(f.targets(), (Names{"notes.txt", "a.jpg"}));
}

void TargetOrderTest::aFileManagerDropIsNeverAMove() {
    FormFixture f({"a"});
    std::unique_ptr<QMimeData> data = uriList({fileUri(f.dir.file("a")), "https://example.org/b.jpg"});
    const DropResult refused = dragAndDrop(f.form->RenFiles, data.get(), QPoint(5, 5), kFileManagerActions);
    QCOMPARE(refused.action, Qt::CopyAction);
    QVERIFY(f.targets().empty());
    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].text,
             std::string("Only files on this computer can be added. This is not one of them:\r"
                         "https://example.org/b.jpg"));

    // Offered only a move, both lists decline: the file manager would delete what it gave.
    data = uriList({fileUri(f.dir.file("a"))});
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(f.form->RenFiles), static_cast<QAbstractItemView*>(f.form->NameList)}) {
        QVERIFY(!dragAndDrop(view, data.get(), QPoint(5, 5), Qt::MoveAction).accepted);
    }
    QVERIFY(f.targets().empty());
    const DropResult linked = dragAndDrop(f.form->NameList, data.get(), QPoint(5, 5), Qt::LinkAction);
    QCOMPARE(linked.action, Qt::LinkAction);
    QCOMPARE(f.targets(), (Names{"a"}));
    QCOMPARE(f.dir.names(), (Names{"a"}));
}

void TargetOrderTest::aNameThatIsNotUtf8ArrivesByteForByte() {
    const std::string invalid = "scan-\xff\xfe.tif";
    FormFixture f({invalid, "scan-\xef\xbf\xbd\xef\xbf\xbd.tif"});  // and one that displays alike
    std::unique_ptr<QMimeData> data = uriList({fileUri(f.dir.file(invalid))});
    QVERIFY(QString::fromUtf8(data->data(QStringLiteral("text/uri-list"))).contains(QLatin1String("%FF%FE")));
    QVERIFY(dragAndDrop(f.form->RenFiles, data.get(), QPoint(5, 5), kFileManagerActions).accepted);
    QCOMPARE(f.targets(), (Names{invalid}));
    QVERIFY(f.messages.shown.empty());
}

QTEST_MAIN(TargetOrderTest)
#include "TargetOrderTest.moc"
