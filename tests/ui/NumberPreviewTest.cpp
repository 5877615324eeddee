// SPDX-License-Identifier: GPL-3.0-or-later
// The number list: its preview of the numbering, its warning, its width, and its scrolling with the target list.
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include "resources/design/MainWindowDesign.h"
#include "tests/ui/FormFixture.h"

// Drives the form as a user would and reads back what its lists show. Each test builds a
// FormFixture on a set of files, sets the start or increment text, fills the target list, then
// compares the number texts, messages or scroll positions. The two width tests take their rows
// from the _data slots of the same name and share numberAll, which must run before anything is
// measured. The scrolling tests move one list and expect the other at the same top row.
class NumberPreviewTest : public QObject {
    Q_OBJECT
private slots:
    void aNegativeLastNumberWarnsAndKeepsTheFiles();
    void anOutOfRangeStartIsANormalStart();
    void thePreviewFollowsEveryEdit();
    void clickingATargetListScrollsTheOtherAlike();
    void numbersOfSevenDigitsShowWhole_data();
    void numbersOfSevenDigitsShowWhole();
    void widerNumbersShowWholeOrVisiblyShortened_data();
    void widerNumbersShowWholeOrVisiblyShortened();
    void theNumberListFollowsTheTargetListsScrolling();
};

void NumberPreviewTest::aNegativeLastNumberWarnsAndKeepsTheFiles() {
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    // The last number is start + (files - 1) * increment: with the start at 1 and three files, 1 +
    // 2 * -1 = -1, which sets off the warning.
    Controls(f.form).IncrementValue->setText(QStringLiteral("-1"));
    FormFixture::release(Controls(f.form).Accept, Qt::ShiftModifier);

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("                    INVALID INCREMENT VALUE"));
    QCOMPARE(f.messages.shown[0].text,
             std::string("                                        ERROR\r\r"
                         "    INCREMENT value will produce NEGATIVE target file names!       \r"
                         "                 Change it or choose more files to rename!"));
    QCOMPARE(f.targets(), (Names{"a", "b", "c"}));
    // Numbers that are not negative carry a blank in the sign's place, so " 1" and "-1" are
    // equally long. The warning stops nothing: the list is numbered down to -1 all the same.
    QCOMPARE(f.numbers(), (Names{" 1", " 0", "-1"}));
    QVERIFY(Controls(f.form).Renomear->isEnabled());

    // With an empty list the check tests start minus increment.
    FormFixture g;
    QVERIFY(g.ready());
    // With no files the formula gives 0 + (0 - 1) * 1 = -1, so even a rising count warns here.
    Controls(g.form).StNumber->setText(QStringLiteral("0"));
    Controls(g.form).IncrementValue->setText(QStringLiteral("1"));
    FormFixture::release(Controls(g.form).Accept);
    QCOMPARE(g.messages.shown.size(), 1u);
}

void NumberPreviewTest::anOutOfRangeStartIsANormalStart() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    // 40000 lies above 32767, the top of a signed 16-bit integer; the count must neither wrap nor
    // warn.
    Controls(f.form).StNumber->setText(QStringLiteral("40000"));
    f.form->AddToRenlist(true);
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.numbers(), (Names{" 40000", " 40001"}));
}

void NumberPreviewTest::thePreviewFollowsEveryEdit() {
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    Controls(f.form).StNumber->setFocus();
    // Without the selection the typed digits would join the text already there instead of
    // replacing it.
    Controls(f.form).StNumber->selectAll();
    QTest::keyClicks(Controls(f.form).StNumber, "10");
    QCOMPARE(f.numbers(), (Names{" 10", " 11", " 12"}));
    // The increment becomes whole before it is multiplied: 2.5 counts as 2 and gives 10, 12, 14.
    // Rounding each sum instead would make the third number 15.
    Controls(f.form).IncrementValue->setText(QStringLiteral("2.5"));
    QCOMPARE(f.numbers(), (Names{" 10", " 12", " 14"}));
}

void NumberPreviewTest::clickingATargetListScrollsTheOtherAlike() {
    FormFixture f(ManyFiles(200, 1000));
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);

    // With 200 files, row 120 can stand at the top with enough rows left below it to fill the
    // list.
    Controls(f.form).RenFiles->setTopIndex(120);
    QTest::mouseClick(Controls(f.form).RenFiles->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(Controls(f.form).List1->topIndex(), 120);

    // The other direction: the click at (5, 5) falls on the topmost visible row, here row 40, and
    // bringing the target list along must not clear that selection.
    Controls(f.form).List1->setTopIndex(40);
    QTest::mouseClick(Controls(f.form).List1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(Controls(f.form).RenFiles->topIndex(), 40);
    QVERIFY2(Controls(f.form).List1->selectionModel()->isRowSelected(40, QModelIndex()),
             "the clicked number stays selected");
}

namespace {

// Every file chosen with the start and increment given; the warning of negative numbers, if any, is let be.
void numberAll(FormFixture& f, const QString& start, const QString& increment) {
    // Both texts are set before the files are added, so the list is filled with the numbering
    // under test.
    Controls(f.form).StNumber->setText(start);
    Controls(f.form).IncrementValue->setText(increment);
    f.form->AddToRenlist(true);
    f.messages.shown.clear();
    // Lets pending layout and scroll bar changes happen before the caller measures widths and
    // visibility.
    QApplication::processEvents();
}

}  // namespace

// The test runs once for each row with 40 files, so the last number is start + 39 * increment.
// -999960 ends at -999921, still six digits and a minus; -1234567 counting down ends at -1234606.
// An increment of 0 repeats the same wide text on all rows.
void NumberPreviewTest::numbersOfSevenDigitsShowWhole_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increment");
    QTest::newRow("five digits and the sign's blank") << "40000"
                                                      << "1";
    QTest::newRow("six digits and the sign's blank") << "400000"
                                                     << "1";
    QTest::newRow("six digits and a minus") << "-999960"
                                            << "1";
    QTest::newRow("a fraction") << "8888.5"
                                << "1";
    QTest::newRow("the widest digit") << "888888"
                                      << "0";
    QTest::newRow("seven digits and the sign's blank") << "1234567"
                                                       << "1";
    QTest::newRow("seven digits and a minus") << "-1234567"
                                              << "-1";
    QTest::newRow("seven of the widest digit and a minus") << "-8888888"
                                                           << "0";
}

// The design's 852 twips hold every number text of up to seven digits and the sign's place, with no scroll bar
// of its own.
void NumberPreviewTest::numbersOfSevenDigitsShowWhole() {
    QFETCH(QString, start);
    QFETCH(QString, increment);
    FormFixture f(ManyFiles(40, 100));
    QVERIFY(f.ready());
    numberAll(f, start, increment);

    ordano::ListBox* list = Controls(f.form).List1;
    // Pins the column to its design width, so that the numbers cannot pass by the list having
    // grown.
    QCOMPARE(list->width(), ordano::TwipsToPixels(852));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // A vertical bar would take its width from the viewport, and with it the room for the digits.
    QVERIFY(!list->verticalScrollBar()->isVisible());
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QString text = list->model()->index(row, 0).data().toString();
        // Eight characters are seven digits and the place of the sign.
        QVERIFY2(text.size() <= 8, qPrintable(text));
        // The size hint is the width the row asks for when drawn in full; if it exceeds the
        // viewport, part of the number is cut off.
        QVERIFY2(list->sizeHintForIndex(list->model()->index(row, 0)).width() <= list->viewport()->width(),
                 qPrintable(text + QStringLiteral(" is cut off")));
    }
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("-8888888")) <= list->viewport()->width());
}

// With 20 files the last number is start + 19 * increment: 9999990 ends at 10000009, passing from
// seven to eight digits on the way. A false "fits" asks for at least one shortened row, not for
// all of them.
void NumberPreviewTest::widerNumbersShowWholeOrVisiblyShortened_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increment");
    QTest::addColumn<bool>("fits");
    QTest::newRow("up to eight digits") << "9999990"
                                        << "1" << true;
    QTest::newRow("down to eight digits and a minus") << "-9999990"
                                                      << "-1" << true;
    QTest::newRow("eight of the widest digit") << "88888888"
                                               << "1" << true;
    QTest::newRow("eight widest digits and a minus") << "-88888888"
                                                     << "1" << true;
    QTest::newRow("fifteen digits") << "123456789012345"
                                    << "1" << false;
    QTest::newRow("fifteen digits and a minus") << "-123456789012345"
                                                << "-1" << false;
    QTest::newRow("fifteen digits counting down to a minus") << "-999999999999990"
                                                             << "-1" << false;
    QTest::newRow("past fifteen digits, with an exponent") << "-1234567890123456789"
                                                           << "1" << false;
}

// A number too wide for the column never shows as another number: it shows whole up to eight digits and a
// sign, or without its sign's blank, or shortened with an ellipsis where digits are left out, keeping its sign
// and last digits; the hint line then gives the current row's number whole.
void NumberPreviewTest::widerNumbersShowWholeOrVisiblyShortened() {
    QFETCH(QString, start);
    QFETCH(QString, increment);
    QFETCH(bool, fits);
    FormFixture f(ManyFiles(20, 100));
    QVERIFY(f.ready());
    numberAll(f, start, increment);

    ordano::ListBox* list = Controls(f.form).List1;
    // Two pixels less than the viewport, so a text that exactly fills it already fails.
    const int room = list->viewport()->width() - 2;
    const QFontMetrics metrics(list->font());
    const QChar ellipsis(0x2026);
    int shortened = -1;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        // Trimming takes off the sign's blank, so a row that gave up only that blank still counts
        // as whole.
        const QString whole = list->model()->index(row, 0).data().toString().trimmed();
        const QString shown = list->shownText(row).trimmed();
        QVERIFY2(metrics.horizontalAdvance(list->shownText(row)) <= room, qPrintable(shown));
        if (shown == whole) {
            continue;
        }
        // Keeps the last shortened row for the hint line check below; -1 means there was none.
        shortened = row;
        QVERIFY2(shown.contains(ellipsis),
                 qPrintable(shown + QStringLiteral(" reads as another number than ") + whole));
        QCOMPARE(shown.startsWith(QLatin1Char('-')), whole.startsWith(QLatin1Char('-')));
        // Around the ellipsis: what the whole number starts and ends with.
        const qsizetype at = shown.indexOf(ellipsis);
        // If "-123456789012345" were shown as "-12…2345", the ellipsis would be at 3: the part
        // before it, "-12", must start the whole number and the part after it, "2345", must end
        // it.
        QVERIFY2(whole.startsWith(shown.left(at)) && whole.endsWith(shown.mid(at + 1)),
                 qPrintable(shown + QStringLiteral(" is no part of ") + whole));
        QVERIFY(shown.size() - 1 >= 4);  // enough digits to tell neighbours apart
    }
    // Eight digits and a sign fit the column whole.
    QCOMPARE(shortened < 0, fits);
    // Where all numbers fit, there is no shortened row to make current.
    if (fits) {
        return;
    }
    ordano::TargetListBox* targets = Controls(f.form).RenFiles;
    targets->setFocus();
    // The same row index serves both lists, as a file and its number stand in the same row.
    targets->setCurrentIndex(targets->model()->index(shortened, 0));
    const QString whole = list->model()->index(shortened, 0).data().toString().trimmed();
    QVERIFY2(Controls(f.form).Rodape->text().contains(whole), qPrintable(Controls(f.form).Rodape->text()));
}

// Scrolling the target list, by its bar, the wheel or the keyboard, scrolls the numbers alike, and back.
void NumberPreviewTest::theNumberListFollowsTheTargetListsScrolling() {
    Names files;
    for (int i = 0; i < 60; ++i) {
        // Long enough for the target list to need its horizontal scroll bar.
        files.push_back("a rather long file name that does not fit " + std::to_string(100 + i));
    }
    FormFixture f(files);
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    QApplication::processEvents();
    ordano::ListBox* targets = Controls(f.form).RenFiles;
    ordano::ListBox* numbers = Controls(f.form).List1;
    // A precondition for the height check below: the bar takes height from the target list, while
    // the numbers need no such bar.
    QVERIFY(targets->horizontalScrollBar()->isVisible());

    targets->verticalScrollBar()->setValue(17);
    QCOMPARE(numbers->topIndex(), 17);
    numbers->setFocus();
    // End goes to the last row, so this time the number list leads and the target list has to
    // follow.
    QTest::keyClick(numbers, Qt::Key_End);
    QApplication::processEvents();
    QVERIFY(numbers->topIndex() > 17);
    QCOMPARE(targets->topIndex(), numbers->topIndex());
    // Equal heights let both lists reach the same last top row. If one showed 20 of the 60 rows
    // and the other 19, they would stop at 40 and 41 and come apart at the end.
    QCOMPARE(numbers->viewport()->height(), targets->viewport()->height());

    const QPointF at = targets->viewport()->rect().center();
    // An angle of 120 is one notch of a common wheel, and positive is upwards. Two rows a notch
    // would already cover all 60 rows, so the list must end at the top.
    for (int notch = 0; notch < 30; ++notch) {
        QWheelEvent up(at, targets->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(targets->viewport(), &up);
    }
    QApplication::processEvents();
    QCOMPARE(targets->topIndex(), 0);
    QCOMPARE(numbers->topIndex(), 0);

    // Editing the numbers keeps both where they are.
    targets->verticalScrollBar()->setValue(30);
    // A new start rewrites all the number texts, which must not send either list back to the top.
    Controls(f.form).StNumber->setText(QStringLiteral("7"));
    QApplication::processEvents();
    QCOMPARE(targets->topIndex(), 30);
    QCOMPARE(numbers->topIndex(), 30);
}

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is defined in this source file and has no header.
QTEST_MAIN(NumberPreviewTest)
#include "NumberPreviewTest.moc"
