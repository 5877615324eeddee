// SPDX-License-Identifier: GPL-3.0-or-later
// The target list as a model: moves, shifts, the selection that follows them, drags.
#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "selection/TargetList.h"

using Names = std::vector<std::string>;
using Rows = std::vector<std::size_t>;
// Lets QVariant hold these types, which the test tables need to store them and QFETCH to read them
// back. The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Names)
Q_DECLARE_METATYPE(Rows)

namespace {

const Names kSix{"a", "b", "c", "d", "e", "f"};

// A list watched by Qt's model tester, which checks the model's signals and indexes on every
// change and reports a violation as a test failure. The tester is declared after the list, so it
// is destroyed first and does not outlive the model it watches.
struct Checked {
    explicit Checked(const Names& names = kSix) {
        list.append(names);
        tester =
            std::make_unique<QAbstractItemModelTester>(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    ordano::TargetList list;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Reads the names through index() and data() as a view would, so that they can be held against
// what names() returns.
Names shown(const ordano::TargetList& list) {
    Names names;
    for (int row = 0; row < list.rowCount(); ++row) {
        names.push_back(list.index(row).data().toString().toStdString());
    }
    return names;
}

}  // namespace

class TargetListModelTest : public QObject {
    Q_OBJECT
private slots:
    void moveKeepsTheOrderOfTheMovedRows_data();
    void moveKeepsTheOrderOfTheMovedRows();
    void shiftMovesOneRowAndBlocksStayAtTheEnds_data();
    void shiftMovesOneRowAndBlocksStayAtTheEnds();
    void selectionAndCurrentRowFollowTheMovedEntries();
    void insertSkipsNamesAlreadyPresent();
    void dragDataComesBackOnlyToItsOwnList();
};

// The gap is counted in the rows as they stand before the move: rows 0, 2 and 5 moved to gap 4
// land after b and d, the unmoved rows ahead of that gap, and before e. A gap past the end counts
// as the end, and repeated rows count once.
void TargetListModelTest::moveKeepsTheOrderOfTheMovedRows_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("gap");
    QTest::addColumn<Names>("expected");
    QTest::newRow("one row down") << Rows{0} << 3 << Names{"b", "c", "a", "d", "e", "f"};
    QTest::newRow("one row up") << Rows{4} << 1 << Names{"a", "e", "b", "c", "d", "f"};
    QTest::newRow("scattered rows gather at the gap") << Rows{0, 2, 5} << 4 << Names{"b", "d", "a", "c", "f", "e"};
    QTest::newRow("to the end") << Rows{1, 3} << 6 << Names{"a", "c", "e", "f", "b", "d"};
    QTest::newRow("past the end is the end") << Rows{1} << 99 << Names{"a", "c", "d", "e", "f", "b"};
    QTest::newRow("to the start") << Rows{3, 5} << 0 << Names{"d", "f", "a", "b", "c", "e"};
    QTest::newRow("rows in any order, repeated") << Rows{5, 1, 5} << 0 << Names{"b", "f", "a", "c", "d", "e"};
    QTest::newRow("rows past the end are ignored") << Rows{2, 9} << 0 << Names{"c", "a", "b", "d", "e", "f"};
    QTest::newRow("a block dropped into itself stays") << Rows{2, 3} << 3 << kSix;
    QTest::newRow("a block dropped at its own edge stays") << Rows{2, 3} << 4 << kSix;
}

void TargetListModelTest::moveKeepsTheOrderOfTheMovedRows() {
    QFETCH(Rows, rows);
    QFETCH(int, gap);
    QFETCH(Names, expected);
    Checked c;
    QSignalSpy layouts(&c.list, &QAbstractItemModel::layoutChanged);
    c.list.move(rows, static_cast<std::size_t>(gap));
    QCOMPARE(c.list.names(), expected);
    QCOMPARE(shown(c.list), expected);
    // A move that changes nothing must not announce a new layout; any other move announces exactly
    // one.
    QCOMPARE(layouts.count(), expected == kSix ? 0 : 1);
    for (const std::string& name : kSix) {
        QVERIFY(c.list.contains(name));
    }
}

// A row moves by trading places with an unselected neighbour. With rows 0, 1 and 3 going up, 0 and
// 1 are stuck against the top, while d in row 3 passes c. Rows 3 and 5 going down work the same
// way from the bottom.
void TargetListModelTest::shiftMovesOneRowAndBlocksStayAtTheEnds_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<Names>("expected");
    QTest::newRow("a block up") << Rows{1, 2} << true << Names{"b", "c", "a", "d", "e", "f"};
    QTest::newRow("the top block stays, the rest goes up")
        << Rows{0, 1, 3} << true << Names{"a", "b", "d", "c", "e", "f"};
    QTest::newRow("scattered rows down") << Rows{0, 2} << false << Names{"b", "a", "d", "c", "e", "f"};
    QTest::newRow("the bottom row stays, the rest goes down")
        << Rows{3, 5} << false << Names{"a", "b", "c", "e", "d", "f"};
    QTest::newRow("the bottom block stays") << Rows{4, 5} << false << kSix;
    QTest::newRow("the top row stays") << Rows{0} << true << kSix;
    QTest::newRow("nothing selected") << Rows{} << true << kSix;
}

void TargetListModelTest::shiftMovesOneRowAndBlocksStayAtTheEnds() {
    QFETCH(Rows, rows);
    QFETCH(bool, up);
    QFETCH(Names, expected);
    Checked c;
    c.list.shift(rows, up);
    QCOMPARE(c.list.names(), expected);
    QCOMPARE(shown(c.list), expected);
}

// The selection model keeps persistent indexes, so it follows the entries only if the list updates
// those indexes whenever it changes its order.
void TargetListModelTest::selectionAndCurrentRowFollowTheMovedEntries() {
    Checked c;
    QItemSelectionModel selection(&c.list);
    selection.select(c.list.index(1), QItemSelectionModel::Select);
    selection.select(c.list.index(4), QItemSelectionModel::Select);
    selection.setCurrentIndex(c.list.index(4), QItemSelectionModel::NoUpdate);

    // The selected b and e go from rows 1 and 4 to rows 4 and 5, and the current row goes with e.
    c.list.move({1, 4}, 6);  // a c d f b e
    QCOMPARE(c.list.names(), (Names{"a", "c", "d", "f", "b", "e"}));
    QCOMPARE(selection.selectedRows().size(), 2);
    QVERIFY(selection.isRowSelected(4));
    QVERIFY(selection.isRowSelected(5));
    QCOMPARE(selection.currentIndex().row(), 5);

    // The block b, e goes up one row and f drops from row 3 to row 5, which must not stay
    // selected.
    c.list.shift({4, 5}, true);  // a c d b e f
    QCOMPARE(c.list.names(), (Names{"a", "c", "d", "b", "e", "f"}));
    QVERIFY(selection.isRowSelected(3));
    QVERIFY(selection.isRowSelected(4));
    QVERIFY(!selection.isRowSelected(5));
    QCOMPARE(selection.currentIndex().row(), 4);
}

void TargetListModelTest::insertSkipsNamesAlreadyPresent() {
    Checked c({"a", "b", "c"});
    // Returns the number of names added: b is already there and the second x repeats the first,
    // which leaves x and y.
    QCOMPARE(c.list.insert(1, {"x", "b", "y", "x"}), std::size_t{2});
    QCOMPARE(c.list.names(), (Names{"a", "x", "y", "b", "c"}));
    QCOMPARE(c.list.insert(99, {"z"}), std::size_t{1});
    QCOMPARE(c.list.names(), (Names{"a", "x", "y", "b", "c", "z"}));
    QCOMPARE(c.list.insert(0, {"a", "z"}), std::size_t{0});
    // Removing x must also release its name, or the insertion that follows would skip it as a
    // duplicate.
    c.list.remove({1});
    QVERIFY(!c.list.contains("x"));
    QCOMPARE(c.list.insert(0, {"x"}), std::size_t{1});
    QCOMPARE(c.list.names(), (Names{"x", "a", "y", "b", "c", "z"}));
}

void TargetListModelTest::dragDataComesBackOnlyToItsOwnList() {
    Checked c;
    QVERIFY(c.list.flags(c.list.index(0)).testFlag(Qt::ItemIsDragEnabled));
    // Rows are given out of order and with a repeat; they come back ascending, each once.
    std::unique_ptr<QMimeData> data(c.list.mimeData({c.list.index(4), c.list.index(1), c.list.index(4)}));
    QVERIFY(data != nullptr);
    QCOMPARE(data->formats(), c.list.mimeTypes());
    QVERIFY(!data->hasUrls());  // nothing that a file manager would copy or move
    QCOMPARE(c.list.draggedRows(data.get()), std::optional<Rows>(Rows{1, 4}));

    Checked other;
    // This list holds the same six names, so it is the list the drag came from that counts, not
    // its content.
    QCOMPARE(other.list.draggedRows(data.get()), std::nullopt);

    // Four rows remain, so row 4 no longer exists. The whole drag is refused, although row 1 is
    // still there.
    c.list.remove({5, 4});  // the data names a row that is gone
    QCOMPARE(c.list.draggedRows(data.get()), std::nullopt);

    QMimeData text;
    text.setText(QStringLiteral("1"));
    QCOMPARE(c.list.draggedRows(&text), std::nullopt);
    QCOMPARE(c.list.mimeData({}), nullptr);
}

// Runs the private slots as tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TargetListModelTest)
#include "TargetListModelTest.moc"
