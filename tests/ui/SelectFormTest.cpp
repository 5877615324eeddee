// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "DriveList.h"
#include "FormFixture.h"
#include "HintText.h"

class SelectFormTest : public QObject {
    Q_OBJECT
private slots:
    void firstStateIsAsDesigned();
    void controlsSitWhereDesigned();
    void everyRefreshEmptiesTheTargetListsButKeepsRenameEnabled();
    void theFilterTakesEffectOnAClickInItsBox();
    void spaceOpensTheHighlightedDirectory();
    void aDirectoryThatCannotBeReadIsReportedAndListsNothing();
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
    void aNameThatIsNotUtf8IsListedAndChosenIntact();
    void enterRenamesOnlyWhileRenameIsEnabled();
    void escapeQuits();
};

void SelectFormTest::firstStateIsAsDesigned() {
    FormFixture f;
    SelectForm& form = *f.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Ordano 1.33c"));
    QCOMPARE(form.size(), QSize(632, 448));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.Renomear->isEnabled());
    QCOMPARE(form.FinalPreffix->text(), QStringLiteral("UNTITLED"));
    QCOMPARE(form.StNumber->text(), QStringLiteral("0001"));
    QCOMPARE(form.IncrementValue->text(), QStringLiteral("0001"));
    QCOMPARE(form.FiltSt->text(), QStringLiteral("*.*"));
    QCOMPARE(form.RenFiles->model()->rowCount(), 0);
    QCOMPARE(form.List1->model()->rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.Drive1));
    QCOMPARE(form.Rodape->text(), SharedCode::HintText(1));
}

void SelectFormTest::controlsSitWhereDesigned() {
    FormFixture f;
    const struct {
        const char* name;
        QRect twips;
    } layout[] = {
        {"Drive1", {360, 1080, 2775, 315}},          {"Dir1", {360, 1440, 2775, 2055}},
        {"NameList", {360, 3480, 2772, 2160}},       {"FiltSt", {3960, 960, 1575, 285}},
        {"FinalPreffix", {3720, 2040, 1815, 285}},   {"StNumber", {3720, 2640, 1815, 285}},
        {"IncrementValue", {3720, 3240, 1815, 285}}, {"Accept", {3360, 3720, 2415, 375}},
        {"Desmarcar", {3360, 4080, 2415, 375}},      {"Renomear", {3360, 4560, 2415, 735}},
        {"Cancelar", {3360, 5400, 2415, 375}},       {"List1", {6000, 1320, 852, 4080}},
        {"RenFiles", {6960, 1320, 2292, 4080}},      {"About", {240, 6240, 9135, 375}},
    };
    for (const auto& control : layout) {
        auto* widget = f.form->findChild<QWidget*>(QLatin1String(control.name));
        QVERIFY2(widget != nullptr, control.name);
        const QRect& t = control.twips;
        QCOMPARE(widget->geometry(), ordano::TwipsRect(t.x(), t.y(), t.width(), t.height()));
    }
    // The tab order of the design.
    const char* order[] = {"Drive1", "Dir1",      "NameList", "FiltSt",   "FinalPreffix", "StNumber", "IncrementValue",
                           "Accept", "Desmarcar", "Renomear", "Cancelar", "About",        "List1",    "RenFiles"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* widget = f.form->findChild<QWidget*>(QLatin1String(order[i]));
        QWidget* next = widget->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus || !next->isEnabled() || next->focusProxy() != nullptr ||
               next->parentWidget() != f.form) {
            next = next->nextInFocusChain();
        }
        if (QLatin1String(order[i + 1]) == QLatin1String("Renomear")) {
            continue;  // disabled at first
        }
        QCOMPARE(next->objectName(), QLatin1String(order[i + 1]));
    }
}

void SelectFormTest::everyRefreshEmptiesTheTargetListsButKeepsRenameEnabled() {
    FormFixture f({"a.txt", "b.txt"});
    f.dir.mkdir("sub");
    TempDir::touchAt(f.dir.file("sub"), "c.txt");

    f.form->AddToRenlist(true);
    QCOMPARE(f.targets().size(), 2u);
    QVERIFY(f.form->Renomear->isEnabled());

    f.open(f.dir.file("sub"));  // a change of directory
    QCOMPARE(f.listed(), (Names{"c.txt"}));
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(f.form->Renomear->isEnabled());

    f.form->AddToRenlist(true);
    QTest::mouseClick(f.form->FiltSt, Qt::LeftButton);  // a click in the pattern box
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(f.form->Renomear->isEnabled());
}

void SelectFormTest::theFilterTakesEffectOnAClickInItsBox() {
    FormFixture f({"a.jpg", "b.png", "c.txt", "README"});
    QCOMPARE(f.listed(), (Names{"a.jpg", "b.png", "c.txt", "README"}));
    f.form->FiltSt->setText(QStringLiteral("*.jpg;*.PNG"));
    QCOMPARE(f.listed().size(), 4u);  // typing alone changes nothing
    QTest::mouseClick(f.form->FiltSt, Qt::LeftButton);
    QCOMPARE(f.listed(), (Names{"a.jpg", "b.png"}));
}

void SelectFormTest::spaceOpensTheHighlightedDirectory() {
    FormFixture f({"top.txt"});
    f.dir.mkdir("inner");
    TempDir::touchAt(f.dir.file("inner"), "deep.txt");
    f.open(f.dir.path());
    f.form->AddToRenlist(true);

    ordano::DirectoryList* dirs = f.form->Dir1;
    dirs->setFocus();
    // The subdirectory is the last entry of the list.
    QTest::keyClick(dirs, Qt::Key_End);
    QCOMPARE(dirs->highlightedPath(), f.dir.file("inner"));
    QTest::keyClick(dirs, Qt::Key_Space);

    QCOMPARE(dirs->path(), f.dir.file("inner"));
    QCOMPARE(f.listed(), (Names{"deep.txt"}));
    QVERIFY(f.targets().empty());
}

void SelectFormTest::aDirectoryThatCannotBeReadIsReportedAndListsNothing() {
    FormFixture f;
    f.dir.mkdir("doomed");
    TempDir::touchAt(f.dir.file("doomed"), "x.txt");
    f.open(f.dir.file("doomed"));
    std::filesystem::remove_all(f.dir.file("doomed"));

    QTest::mouseClick(f.form->FiltSt, Qt::LeftButton);

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("DISK ERROR"));
    QVERIFY(f.messages.shown[0].text.find("No such file or directory") != std::string::npos);
    QVERIFY(f.messages.shown[0].text.find(f.dir.file("doomed")) != std::string::npos);
    QCOMPARE(f.form->NameList->count(), 0u);
    QVERIFY(f.form->isVisible());
}

void SelectFormTest::aDriveThatCannotBeReadReportsEachFailingStep() {
    FormFixture f({"a"});
    f.form->AddToRenlist(true);
    const std::string gone = f.dir.file("unplugged");
    f.form->Drive1->setVolumes(
        {ordano::Volume{"/", QString(), "/dev/root"}, ordano::Volume{gone, QString(), "/dev/sdz1"}}, 0);
    f.form->Drive1->setCurrentIndex(1);
    emit f.form->Drive1->activated(1);

    QCOMPARE(f.messages.shown.size(), 2u);  // the file list, then the directory list
    for (const auto& message : f.messages.shown) {
        QCOMPARE(message.title, std::string("DISK ERROR"));
        QCOMPARE(message.text, std::string("That path doesn't exist'."));
    }
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(f.form->Renomear->isEnabled());
    QVERIFY(f.form->isVisible());
}

void SelectFormTest::releaseOnSelectAddsTheSelectionInSourceOrder() {
    FormFixture f({"a", "b", "c", "d"});
    FormFixture::selectRows(f.form->NameList, {3, 1});
    FormFixture::release(f.form->Accept);
    QCOMPARE(f.targets(), (Names{"b", "d"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2"}));
    QVERIFY(f.form->Renomear->isEnabled());

    // Choosing again refuses the duplicate.
    FormFixture::selectRows(f.form->NameList, {0, 1});
    FormFixture::release(f.form->Accept);
    QCOMPARE(f.targets(), (Names{"b", "d", "a"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2", " 3"}));

    // A double-click on the file list adds too; nothing selected adds nothing.
    FormFixture::selectRows(f.form->NameList, {});
    FormFixture::release(f.form->Accept);
    QCOMPARE(f.targets().size(), 3u);
    FormFixture::doubleClick(f.form->NameList, 2);
    QCOMPARE(f.targets(), (Names{"b", "d", "a", "c"}));
}

void SelectFormTest::shiftReleaseAddsEveryFileSkippingThoseAlreadyChosen() {
    FormFixture f({"img10.jpg", "img2.jpg", "img1.jpg"});
    f.choose({2});
    QCOMPARE(f.targets(), (Names{"img10.jpg"}));
    FormFixture::selectRows(f.form->NameList, {});
    FormFixture::release(f.form->Accept, Qt::ShiftModifier);
    QCOMPARE(f.targets(), (Names{"img10.jpg", "img1.jpg", "img2.jpg"}));
}

void SelectFormTest::ctrlAndAltDoNotCountAsShift() {
    FormFixture f({"a", "b"});
    FormFixture::selectRows(f.form->NameList, {0});
    FormFixture::release(f.form->Accept, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(f.targets(), (Names{"a"}));
}

void SelectFormTest::accessKeysAndSpaceActLikeARelease() {
    FormFixture f({"a", "b", "c"});
    FormFixture::selectRows(f.form->NameList, {1});
    QTest::keyClick(f.form, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(f.targets(), (Names{"b"}));

    QTest::keyClick(f.form, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    QTRY_COMPARE(f.targets(), (Names{"b", "a", "c"}));

    FormFixture::selectRows(f.form->RenFiles, {0});
    f.form->Desmarcar->setFocus();
    QTest::keyClick(f.form->Desmarcar, Qt::Key_Space);
    QTRY_COMPARE(f.targets(), (Names{"a", "c"}));

    QTest::keyClick(f.form, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
    QTRY_VERIFY(f.targets().empty());
    QVERIFY(!f.form->Renomear->isEnabled());
}

void SelectFormTest::unselectRemovesExactlyTheSelectedEntries() {
    FormFixture f({"a", "b", "c", "d", "e"});
    f.form->AddToRenlist(true);
    FormFixture::selectRows(f.form->RenFiles, {0, 2, 4});
    FormFixture::release(f.form->Desmarcar);
    QCOMPARE(f.targets(), (Names{"b", "d"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 2"}));

    // A double-click on the target list removes the selected entries as well.
    FormFixture::doubleClick(f.form->RenFiles, 1);
    QCOMPARE(f.targets(), (Names{"b"}));
}

void SelectFormTest::unselectingTheLastEntryDisablesRename() {
    FormFixture f({"a", "b"});
    f.form->AddToRenlist(true);
    FormFixture::release(f.form->Desmarcar, Qt::ShiftModifier);
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QVERIFY(!f.form->Renomear->isEnabled());
}

void SelectFormTest::aNegativeLastNumberWarnsAndKeepsTheFiles() {
    FormFixture f({"a", "b", "c"});
    f.form->IncrementValue->setText(QStringLiteral("-1"));
    FormFixture::release(f.form->Accept, Qt::ShiftModifier);

    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0].title, std::string("                    INVALID INCREMENT VALUE"));
    QCOMPARE(f.messages.shown[0].text,
             std::string("                                        ERROR\r\r"
                         "    INCREMENT value will produce NEGATIVE target file names!       \r"
                         "                 Change it or choose more files to rename!"));
    QCOMPARE(f.targets(), (Names{"a", "b", "c"}));
    QCOMPARE(f.numbers(), (Names{" 1", " 0", "-1"}));
    QVERIFY(f.form->Renomear->isEnabled());

    // With an empty list the check tests start minus increment.
    FormFixture g;
    g.form->StNumber->setText(QStringLiteral("0"));
    g.form->IncrementValue->setText(QStringLiteral("1"));
    FormFixture::release(g.form->Accept);
    QCOMPARE(g.messages.shown.size(), 1u);
}

void SelectFormTest::anOutOfRangeStartIsANormalStart() {
    FormFixture f({"a", "b"});
    f.form->StNumber->setText(QStringLiteral("40000"));
    f.form->AddToRenlist(true);
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.numbers(), (Names{" 40000", " 40001"}));
}

void SelectFormTest::thePreviewFollowsEveryEdit() {
    FormFixture f({"a", "b", "c"});
    f.form->AddToRenlist(true);
    f.form->StNumber->setFocus();
    f.form->StNumber->selectAll();
    QTest::keyClicks(f.form->StNumber, "10");
    QCOMPARE(f.numbers(), (Names{" 10", " 11", " 12"}));
    f.form->IncrementValue->setText(QStringLiteral("2.5"));
    QCOMPARE(f.numbers(), (Names{" 10", " 12", " 14"}));
}

void SelectFormTest::clickingATargetListScrollsTheOtherAlike() {
    Names files;
    for (int i = 0; i < 200; ++i) {
        files.push_back("f" + std::to_string(1000 + i));
    }
    FormFixture f(files);
    f.form->AddToRenlist(true);

    f.form->RenFiles->setTopIndex(120);
    QTest::mouseClick(f.form->RenFiles->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(f.form->List1->topIndex(), 120);

    f.form->List1->setTopIndex(40);
    QTest::mouseClick(f.form->List1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(f.form->RenFiles->topIndex(), 40);
    QVERIFY2(f.form->List1->selectionModel()->isRowSelected(40, QModelIndex()), "the clicked number stays selected");
}

void SelectFormTest::hintsFollowTheFocusAndTheMouse() {
    FormFixture f;
    SelectForm& form = *f.form;
    QTest::mouseMove(&form, QPoint(5, 5));
    form.IncrementValue->setFocus();
    QTest::keyClick(form.IncrementValue, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.StNumber));
    QCOMPARE(form.Rodape->text(), SharedCode::HintText(7));

    const struct {
        QWidget* target;
        int row;
    } pointed[] = {
        {form.List1->viewport(), 11}, {form.RenFiles->viewport(), 12},      {form.Rodape, 14},
        {form.Cancelar, 4},           {form.About, SharedCode::kAboutHint}, {form.FiltSt, 5},
    };
    for (const auto& p : pointed) {
        QTest::mouseMove(p.target, p.target->rect().center());
        QTRY_COMPARE(form.Rodape->text(), SharedCode::HintText(p.row));
    }
    // The drive list shows its hint on focus only; the last hint stays.
    QTest::mouseMove(form.Drive1, form.Drive1->rect().center());
    QCOMPARE(form.Rodape->text(), SharedCode::HintText(5));

    // A hint too long for one line makes the line grow downwards.
    form.ImprimaRodape(4);
    const int oneLine = form.Rodape->height();
    form.ImprimaRodape(3);
    QVERIFY(form.Rodape->height() > oneLine);
    QCOMPARE(form.Rodape->y(), ordano::TwipsToPixels(5880));
}

void SelectFormTest::controlsCarryTheirCaptionsForScreenReaders() {
    FormFixture f;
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
        {f.form->RenFiles, "target files", 12},
    };
    for (const auto& c : captions) {
        QCOMPARE(c.control->accessibleName(), QLatin1String(c.name));
        QCOMPARE(c.control->accessibleDescription(), SharedCode::HintText(c.row));
    }
}

void SelectFormTest::aNameThatIsNotUtf8IsListedAndChosenIntact() {
    const std::string invalid = "scan-\xff\xfe.tif";
    FormFixture f({invalid, "ok.tif"});
    QCOMPARE(f.listed().size(), 2u);
    f.form->AddToRenlist(true);
    const Names chosen = f.targets();
    QVERIFY(std::find(chosen.begin(), chosen.end(), invalid) != chosen.end());
}

void SelectFormTest::enterRenamesOnlyWhileRenameIsEnabled() {
    FormFixture f({"a"});
    f.form->FinalPreffix->setFocus();
    QTest::keyClick(f.form->FinalPreffix, Qt::Key_Return);
    QVERIFY(f.form->extensionDialog() == nullptr);

    f.form->AddToRenlist(true);
    QTest::keyClick(f.form->FinalPreffix, Qt::Key_Return);
    QTRY_VERIFY(f.form->extensionDialog() != nullptr);
}

void SelectFormTest::escapeQuits() {
    FormFixture f;
    QTest::keyClick(f.form->FinalPreffix, Qt::Key_Escape);
    QTRY_VERIFY(f.form.isNull());
}

QTEST_MAIN(SelectFormTest)
#include "SelectFormTest.moc"
