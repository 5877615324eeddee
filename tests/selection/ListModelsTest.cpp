// SPDX-License-Identifier: GPL-3.0-or-later
// The list models: removal, renaming, resets and native names, with Qt's model tester.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "selection/NumberList.h"
#include "selection/SourceFileModel.h"
#include "selection/TargetList.h"

using Names = std::vector<std::string>;
using Rows = std::vector<std::size_t>;
// Puts three list models through their changes and compares the rows a view would read with the
// expected texts. Each test attaches a model tester first, then changes the model and checks row
// texts, return values or signal counts. The removal test runs once for each row of its data
// function, and declaring the two vector types as metatypes is what lets them travel through the
// test table as columns.
Q_DECLARE_METATYPE(Names)
Q_DECLARE_METATYPE(Rows)

namespace {

// The tester checks the model again whenever it signals a change, and reports a breach as a
// failure of the running test. Callers must keep the returned pointer, since destroying it ends
// the watch; declared after the model, it is also destroyed before it.
std::unique_ptr<QAbstractItemModelTester> checked(QAbstractItemModel* model) {
    return std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Reads through index() and data() as a view does, so the result reflects the display role and not
// a model's own accessors.
Names shown(const QAbstractItemModel& model) {
    Names texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.push_back(model.index(row, 0).data().toString().toStdString());
    }
    return texts;
}

}  // namespace

// The three list models behind the main window's lists, each watched by QAbstractItemModelTester while it
// changes, so that a view never sees rows that are not there.
class ListModelsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the test of the same name by the "_data" suffix.
    void targetListRemovesExactlyTheGivenRows_data();
    void targetListRemovesExactlyTheGivenRows();
    void targetListRenamesAndClears();
    void numberListResetsOnlyForNewTexts();
    void sourceFileModelShowsDisplayNamesAndKeepsNativeOnes();
};

void ListModelsTest::targetListRemovesExactlyTheGivenRows_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Names>("expected");
    QTest::newRow("one row") << Rows{2} << Names{"a", "b", "d", "e", "f"};
    // Row numbers refer to the list before the removal: 4, 0 and 2 are "e", "a" and "c", whatever
    // goes first.
    QTest::newRow("scattered rows in any order") << Rows{4, 0, 2} << Names{"b", "d", "f"};
    QTest::newRow("two runs") << Rows{0, 1, 3, 4} << Names{"c", "f"};
    QTest::newRow("the last row") << Rows{5} << Names{"a", "b", "c", "d", "e"};
    QTest::newRow("every row") << Rows{5, 4, 3, 2, 1, 0} << Names{};
    QTest::newRow("none") << Rows{} << Names{"a", "b", "c", "d", "e", "f"};
}

void ListModelsTest::targetListRemovesExactlyTheGivenRows() {
    QFETCH(Rows, rows);
    QFETCH(Names, expected);
    ordano::TargetList list;
    const auto tester = checked(&list);
    // The result counts the names actually taken in; names already in the list are refused and not
    // counted.
    QCOMPARE(list.append({"a", "b", "c", "d", "e", "f"}), 6u);
    list.remove(rows);
    QCOMPARE(list.names(), expected);
    QCOMPARE(shown(list), expected);
    // A removed name can be chosen again; the others stay refused.
    QCOMPARE(list.append({"a", "f"}), static_cast<std::size_t>(std::count(rows.begin(), rows.end(), 0) +
                                                               std::count(rows.begin(), rows.end(), 5)));

    // Taken out, the rows go back where they were, one run at a time.
    ordano::TargetList again;
    const auto watched = checked(&again);
    again.append({"a", "b", "c", "d", "e", "f"});
    // Taking must leave the same list as removing, but the result keeps what putBack() needs to
    // restore the original order.
    const ordano::TargetList::Taken taken = again.take(rows);
    QCOMPARE(again.names(), expected);
    again.putBack(taken);
    QCOMPARE(shown(again), (Names{"a", "b", "c", "d", "e", "f"}));
}

void ListModelsTest::targetListRenamesAndClears() {
    ordano::TargetList list;
    const auto tester = checked(&list);
    list.append({"b.jpg", "a.jpg"});
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QVERIFY(list.setName(1, "UNTITLED0002.jpg"));
    QCOMPARE(changed.count(), 1);
    // The first argument of the first recorded signal is the top left index of the changed range.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(shown(list), (Names{"b.jpg", "UNTITLED0002.jpg"}));
    // The old name must be forgotten on renaming, or appending it again below would be refused.
    QVERIFY(!list.contains("a.jpg"));
    QCOMPARE(list.append({"a.jpg"}), 1u);

    list.clear();
    QCOMPARE(list.rowCount(), 0);
    // Accepted only if clearing also forgets the names used for refusing duplicates.
    QCOMPARE(list.append({"b.jpg"}), 1u);
}

void ListModelsTest::numberListResetsOnlyForNewTexts() {
    ordano::NumberList numbers;
    const auto tester = checked(&numbers);
    QSignalSpy reset(&numbers, &QAbstractItemModel::modelReset);
    numbers.setTexts({" 1", " 2", " 3"});
    QCOMPARE(shown(numbers), (Names{" 1", " 2", " 3"}));
    numbers.setTexts({" 1", " 2", " 3"});
    QCOMPARE(reset.count(), 1);  // the same texts keep a view's selection and scrolling
    numbers.setTexts({"-1"});
    QCOMPARE(shown(numbers), (Names{"-1"}));
    numbers.clear();
    QCOMPARE(numbers.rowCount(), 0);
    // Three resets for four calls: the first texts, the changed texts and the clearing; the
    // repeated texts added none.
    QCOMPARE(reset.count(), 3);
    QVERIFY(!numbers.index(0, 0).isValid());
}

void ListModelsTest::sourceFileModelShowsDisplayNamesAndKeepsNativeOnes() {
    ordano::SourceFileModel model;
    const auto tester = checked(&model);
    // The byte 0xff cannot occur in valid UTF-8, so this name has no exact text form.
    const std::string invalid = "scan-\xff.tif";
    auto table = std::make_shared<ordano::NameTable>();
    table->add("a.jpg");
    table->add(invalid);
    // The row list picks entries of the table by index, so {1, 0} shows the second added name
    // first.
    model.setFiles(ordano::NameRows{table, {1, 0}});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("scan-\uFFFD.tif"));
    // The stored bytes must survive unchanged, because the displayed replacement character cannot
    // be turned back into the original byte.
    QCOMPARE(std::string(model.files()[0]), invalid);
    QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid() || model.index(0, 0).data(Qt::EditRole).isNull());
    QVERIFY(model.flags(model.index(1, 0)).testFlag(Qt::ItemIsSelectable));
    QVERIFY(!model.flags(model.index(1, 0)).testFlag(Qt::ItemIsEditable));
    // The table still holds two names; the row list alone decides how many are shown.
    model.setFiles(ordano::NameRows{table, {}});
    QCOMPARE(model.rowCount(), 0);
}

// Runs without a GUI application, which item models do not need.
QTEST_GUILESS_MAIN(ListModelsTest)
#include "ListModelsTest.moc"
