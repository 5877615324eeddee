// SPDX-License-Identifier: GPL-3.0-or-later
// A list box places its rows by arithmetic; the keys, the mouse and the scrolling must do what they do in a list
// view of rows of one size that lays out every row.
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <functional>

#include "ui/Controls.h"

namespace {

using Action = std::function<void(QAbstractItemView&)>;

// Keys go to the view itself, while clicks go to its viewport.
void key(QAbstractItemView& view, Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&view, which, modifiers);
}

// A click on the middle of a row that is on screen.
void click(QAbstractItemView& view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // visualRect answers in viewport coordinates, hence the viewport as the target below. Nothing
    // here scrolls, so the row must already be in view.
    const QRect rect = view.visualRect(view.model()->index(row, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, rect.center());
}

// What a run of actions leaves behind in a view. The rows are plain numbers, and top and topMost
// are the value and the maximum of the vertical scroll bar.
struct State {
    QList<int> selected;
    int current;
    int top;
    int topMost;

    // The defaulted comparison takes the lists element by element, so stateOf has to sort the rows
    // first.
    bool operator==(const State&) const = default;
};

State stateOf(QAbstractItemView& view) {
    // With no current row the index is invalid and its row is -1.
    State state{{}, view.currentIndex().row(), view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum()};
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
        state.selected.append(index.row());
    }
    // selectedIndexes() promises no order. Control clicks on 3, 7 and 5 must read as 3, 5, 7 for
    // both views.
    std::sort(state.selected.begin(), state.selected.end());
    return state;
}

QString textOf(const State& state) {
    QStringList rows;
    for (int row : state.selected) {
        rows.append(QString::number(row));
    }
    // Each arg() fills the lowest marker left, and the joined rows hold just digits and commas, so
    // they bring in no marker of their own.
    return QStringLiteral("selected {%1}, current %2, top %3 of %4")
        .arg(rows.join(QLatin1Char(',')))
        .arg(state.current)
        .arg(state.top)
        .arg(state.topMost);
}

}  // namespace

// Gives a QListView and an ordano::ListBox the same model, size and input and demands the same
// outcome. The expected values come from Qt's own view, so they hold whatever the font and the
// style make of the row height.
class ListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void keysAndClicksDoWhatTheyDoInAListView_data();
    void keysAndClicksDoWhatTheyDoInAListView();
    void rowsArePlacedWhereAListViewPlacesThem();
};

void ListBoxTest::keysAndClicksDoWhatTheyDoInAListView_data() {
    // QFETCH finds the column by this name and type, so both must match there.
    QTest::addColumn<Action>("actions");
    QTest::newRow("down and extending down") << Action([](QAbstractItemView& v) {
        key(v, Qt::Key_Down);
        key(v, Qt::Key_Down, Qt::ShiftModifier);
        key(v, Qt::Key_Down, Qt::ShiftModifier);
    });
    QTest::newRow("extending upwards from below") << Action([](QAbstractItemView& v) {
        // The click pins the start: from 9, two steps up leave 7, 8 and 9 selected and 7 current.
        click(v, 9);
        key(v, Qt::Key_Up, Qt::ShiftModifier);
        key(v, Qt::Key_Up, Qt::ShiftModifier);
    });
    QTest::newRow("pages down and up") << Action([](QAbstractItemView& v) {
        key(v, Qt::Key_Down);
        key(v, Qt::Key_PageDown);
        key(v, Qt::Key_PageDown);
        key(v, Qt::Key_PageUp);
        key(v, Qt::Key_Down);
        key(v, Qt::Key_PageUp);
        key(v, Qt::Key_PageUp);
    });
    QTest::newRow("end, then extending up across the top of the view") << Action([](QAbstractItemView& v) {
        key(v, Qt::Key_End);
        // End reaches row 199, so 25 steps up stop at 174 with 26 rows selected.
        for (int i = 0; i < 25; ++i) {
            key(v, Qt::Key_Up, Qt::ShiftModifier);
        }
    });
    QTest::newRow("home after end") << Action([](QAbstractItemView& v) {
        key(v, Qt::Key_End);
        key(v, Qt::Key_Home);
    });
    QTest::newRow("pages at the end") << Action([](QAbstractItemView& v) {
        key(v, Qt::Key_End);
        key(v, Qt::Key_PageUp);
        key(v, Qt::Key_Up);
        key(v, Qt::Key_PageDown, Qt::ShiftModifier);
        key(v, Qt::Key_PageDown, Qt::ShiftModifier);
    });
    QTest::newRow("a shift click above the current row") << Action([](QAbstractItemView& v) {
        click(v, 12);
        // The plain click sets the anchor at 12, so this one selects 4 to 12, nine rows.
        click(v, 4, Qt::ShiftModifier);
    });
    QTest::newRow("a control click adds a row") << Action([](QAbstractItemView& v) {
        click(v, 3);
        click(v, 7, Qt::ControlModifier);
        click(v, 5, Qt::ControlModifier);
    });
    QTest::newRow("left and right keep the row") << Action([](QAbstractItemView& v) {
        click(v, 6);
        key(v, Qt::Key_Right);
        key(v, Qt::Key_Left);
    });
}

void ListBoxTest::keysAndClicksDoWhatTheyDoInAListView() {
    QFETCH(Action, actions);
    QStringList texts;
    for (int i = 0; i < 200; ++i) {
        texts.append(QStringLiteral("entry %1").arg(i));
    }
    QStringListModel model(texts);
    QListView reference;
    // With rows of one size and scrolling per item, the reference's scroll bar counts rows, which
    // makes its value comparable as a top row.
    reference.setUniformItemSizes(true);
    reference.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ordano::ListBox box;
    State states[2];
    int side = 0;
    // The reference comes first, so states[0] is the list view and states[1] the list box. They
    // share the model, but setModel gives each its own selection.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{&reference, &box}) {
        view->setModel(&model);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->resize(200, 300);
        view->show();
        // Page keys depend on the height of the viewport, which is settled once the window is up.
        QVERIFY(QTest::qWaitForWindowExposed(view));
        view->setFocus();
        actions(*view);
        QApplication::processEvents();
        states[side++] = stateOf(*view);
        // The first view leaves the screen before the second one is shown and takes the focus.
        view->hide();
    }
    QVERIFY2(states[0] == states[1],
             qPrintable(QStringLiteral("a list view: %1; the list box: %2").arg(textOf(states[0]), textOf(states[1]))));
}

void ListBoxTest::rowsArePlacedWhereAListViewPlacesThem() {
    QStringList texts;
    for (int i = 0; i < 50; ++i) {
        // At a width of 150 these rows need the horizontal bar, which takes height from the
        // viewport and so changes the vertical range too.
        texts.append(QStringLiteral("a name long enough to need the horizontal scroll bar %1").arg(i));
    }
    QStringListModel model(texts);
    QListView reference;
    reference.setUniformItemSizes(true);
    reference.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ordano::ListBox box;
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{&reference, &box}) {
        view->setModel(&model);
        view->resize(150, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Row 7 becomes the top row and row 6 lies just above the view.
        view->verticalScrollBar()->setValue(7);
        QApplication::processEvents();
    }
    QCOMPARE(box.horizontalScrollBar()->isVisible(), reference.horizontalScrollBar()->isVisible());
    QCOMPARE(box.horizontalScrollBar()->maximum(), reference.horizontalScrollBar()->maximum());
    QCOMPARE(box.verticalScrollBar()->maximum(), reference.verticalScrollBar()->maximum());
    QCOMPARE(box.viewport()->size(), reference.viewport()->size());
    // Rows off the screen count too: 0 and 6 lie above the view and 49 far below it.
    for (int row : {0, 6, 7, 12, 49}) {
        const QModelIndex index = model.index(row, 0);
        QCOMPARE(box.visualRect(index).top(), reference.visualRect(index).top());
        QCOMPARE(box.visualRect(index).height(), reference.visualRect(index).height());
    }
    // Both views share one model, so their indexes can be compared directly. At 199 the point
    // falls in the strip of the horizontal bar, below the viewport.
    for (int y : {0, 5, 40, 150, 199}) {
        QCOMPARE(box.indexAt(QPoint(10, y)), reference.indexAt(QPoint(10, y)));
    }
}

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
