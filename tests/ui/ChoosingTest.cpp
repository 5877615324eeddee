// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the files: SELECT and UNSELECT, with and without Shift, and names that are not UTF-8.
#include <QTest>
#include "tests/ui/FormFixture.h"

// Drives the form's two choosing buttons as a user would, by mouse release, access key, Space and
// double-click, and compares the target list with the names expected. Each test builds its own
// FormFixture over a directory of named files, selects rows, acts, and reads back the targets, and
// in places their numbers and the state of the rename button. Plain actions work on the selection,
// while Shift extends them to the whole list. New targets go after those already there, so the
// expected lists depend on the order of the steps.
class ChoosingTest : public QObject {
    Q_OBJECT
private slots:
    void releaseOnSelectAddsTheSelectionInSourceOrder();
    void shiftReleaseAddsEveryFileSkippingThoseAlreadyChosen();
    void ctrlAndAltDoNotCountAsShift();
    void accessKeysAndSpaceActLikeARelease();
    void unselectRemovesExactlyTheSelectedEntries();
    void unselectingTheLastEntryDisablesRename();
    void aNameThatIsNotUtf8IsListedAndChosenIntact();
};

void ChoosingTest::releaseOnSelectAddsTheSelectionInSourceOrder() {
    FormFixture f({"a", "b", "c", "d"});
    QVERIFY(f.ready());
    // The rows are given backwards, 3 then 1, yet b comes before d below: the order of the file
    // list counts, not that of selecting.
    FormFixture::selectRows(Controls(f.form).NameList, {3, 1});
    FormFixture::release(Controls(f.form).Accept);
    QCOMPARE(f.targets(), (Names{"b", "d"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2"}));
    QVERIFY(Controls(f.form).Renomear->isEnabled());

    // Choosing again refuses the duplicate.
    FormFixture::selectRows(Controls(f.form).NameList, {0, 1});
    // Row 1 is b, already a target, so only a is added, and it goes to the end instead of before
    // b.
    FormFixture::release(Controls(f.form).Accept);
    QCOMPARE(f.targets(), (Names{"b", "d", "a"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2", " 3"}));

    // A double-click on the file list adds too; nothing selected adds nothing.
    FormFixture::selectRows(Controls(f.form).NameList, {});
    FormFixture::release(Controls(f.form).Accept);
    QCOMPARE(f.targets().size(), 3u);
    FormFixture::doubleClick(Controls(f.form).NameList, 2);
    QCOMPARE(f.targets(), (Names{"b", "d", "a", "c"}));
}

void ChoosingTest::shiftReleaseAddsEveryFileSkippingThoseAlreadyChosen() {
    FormFixture f({"img10.jpg", "img2.jpg", "img1.jpg"});
    QVERIFY(f.ready());
    // The file list puts numbers in names by value: img1, img2, img10. Row 2 is therefore
    // img10.jpg.
    f.choose({2});
    QCOMPARE(f.targets(), (Names{"img10.jpg"}));
    FormFixture::selectRows(Controls(f.form).NameList, {});
    FormFixture::release(Controls(f.form).Accept, Qt::ShiftModifier);
    QCOMPARE(f.targets(), (Names{"img10.jpg", "img1.jpg", "img2.jpg"}));
}

void ChoosingTest::ctrlAndAltDoNotCountAsShift() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    FormFixture::selectRows(Controls(f.form).NameList, {0});
    FormFixture::release(Controls(f.form).Accept, Qt::ControlModifier | Qt::AltModifier);
    // Taken for Shift, either key would have added b as well.
    QCOMPARE(f.targets(), (Names{"a"}));
}

void ChoosingTest::accessKeysAndSpaceActLikeARelease() {
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    FormFixture::selectRows(Controls(f.form).NameList, {1});
    QTest::keyClick(f.form, Qt::Key_S, Qt::AltModifier);
    // The key's effect may come after keyClick returns, so the comparison is retried until it
    // holds.
    QTRY_COMPARE(f.targets(), (Names{"b"}));

    QTest::keyClick(f.form, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    QTRY_COMPARE(f.targets(), (Names{"b", "a", "c"}));

    // Row 0 of the target list is b, the first one chosen.
    FormFixture::selectRows(Controls(f.form).RenFiles, {0});
    Controls(f.form).Desmarcar->setFocus();
    QTest::keyClick(Controls(f.form).Desmarcar, Qt::Key_Space);
    QTRY_COMPARE(f.targets(), (Names{"a", "c"}));

    QTest::keyClick(f.form, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(f.targets().empty());
    QVERIFY(!Controls(f.form).Renomear->isEnabled());
}

void ChoosingTest::unselectRemovesExactlyTheSelectedEntries() {
    FormFixture f({"a", "b", "c", "d", "e"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    // The rows mean a, c and e as the list stands now. Removing a first and then counting again
    // would make row 2 d.
    FormFixture::selectRows(Controls(f.form).RenFiles, {0, 2, 4});
    FormFixture::release(Controls(f.form).Desmarcar);
    QCOMPARE(f.targets(), (Names{"b", "d"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2"}));

    // A double-click on the target list removes the selected entries as well.
    FormFixture::doubleClick(Controls(f.form).RenFiles, 1);
    QCOMPARE(f.targets(), (Names{"b"}));
}

void ChoosingTest::unselectingTheLastEntryDisablesRename() {
    FormFixture f({"a", "b"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    // No row is selected here: with Shift, UNSELECT takes out every entry.
    FormFixture::release(Controls(f.form).Desmarcar, Qt::ShiftModifier);
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(!Controls(f.form).Renomear->isEnabled());
}

void ChoosingTest::aNameThatIsNotUtf8IsListedAndChosenIntact() {
    // The bytes ff and fe never occur in UTF-8, so a detour through QString would replace them and
    // the name would no longer lead to its file. The full stop also ends the hex escape; a hex
    // digit there would be read as part of it.
    const std::string invalid = "scan-\xff\xfe.tif";
    FormFixture f({invalid, "ok.tif"});
    QVERIFY(f.ready());
    QCOMPARE(f.listed().size(), 2u);
    f.form->AddToRenlist(true);
    const Names chosen = f.targets();
    // Compared byte for byte, with the place in the list left open.
    QVERIFY(std::find(chosen.begin(), chosen.end(), invalid) != chosen.end());
}

QTEST_MAIN(ChoosingTest)
#include "ChoosingTest.moc"
