// SPDX-License-Identifier: GPL-3.0-or-later
// The hint line and what screen readers hear of each control and window.
#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include "resources/design/MainWindowDesign.h"
#include "tests/ui/FormFixture.h"
#include "ui/HintText.h"
#include "ui/windows/AboutWindow.h"

// Checks that the hint line and the accessibility data tell the same about each control tested.
// Both draw on SharedCode::HintText, whose row numbers the tables here pair with the controls. The
// first test moves the focus and the mouse and reads the hint line; the second reads the widgets'
// accessible properties; the third asks the QAccessible interfaces, which is what a screen reader
// gets, and also covers the roles of the windows.
class HintsTest : public QObject {
    Q_OBJECT
private slots:
    void hintsFollowTheFocusAndTheMouse();
    void controlsCarryTheirCaptionsForScreenReaders();
    void screenReadersHearWhatEachControlAndWindowIs();
};

void HintsTest::hintsFollowTheFocusAndTheMouse() {
    FormFixture f;
    QVERIFY(f.ready());
    SelectForm& form = *f.form;
    QTest::mouseMove(&form, QPoint(5, 5));
    Controls(&form).IncrementValue->setFocus();
    QTest::keyClick(Controls(&form).IncrementValue, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Controls(&form).StNumber));
    QCOMPARE(Controls(&form).Rodape->text(), SharedCode::HintText(7));

    const struct {
        QWidget* target;
        int row;
    } pointed[] = {
        {Controls(&form).List1->viewport(), 11},
        {Controls(&form).RenFiles->viewport(), 12},
        {Controls(&form).Rodape, 14},
        {Controls(&form).Cancelar, 4},
        {Controls(&form).About, SharedCode::kAboutHint},
        {Controls(&form).FiltSt, 5},
    };
    for (const auto& p : pointed) {
        QTest::mouseMove(p.target, p.target->rect().center());
        QTRY_COMPARE(Controls(&form).Rodape->text(), SharedCode::HintText(p.row));
    }
    // The drive list shows its hint on focus only; the last hint stays.
    QTest::mouseMove(Controls(&form).Drive1, Controls(&form).Drive1->rect().center());
    QCOMPARE(Controls(&form).Rodape->text(), SharedCode::HintText(5));

    // A hint too long for one line makes the line grow downwards.
    form.ImprimaRodape(4);
    const int oneLine = Controls(&form).Rodape->height();
    form.ImprimaRodape(3);
    QVERIFY(Controls(&form).Rodape->height() > oneLine);
    QCOMPARE(Controls(&form).Rodape->y(), ordano::TwipsToPixels(5880));
}

void HintsTest::controlsCarryTheirCaptionsForScreenReaders() {
    FormFixture f;
    QVERIFY(f.ready());
    const struct {
        QWidget* control;
        const char* name;
        int row;
    } captions[] = {
        {Controls(f.form).Drive1, "drive", 1},
        {Controls(f.form).Dir1, "directories", 2},
        {Controls(f.form).NameList, "files", 3},
        {Controls(f.form).FiltSt, "filter", 5},
        {Controls(f.form).FinalPreffix, "prefix", 6},
        {Controls(f.form).StNumber, "starting number", 7},
        {Controls(f.form).IncrementValue, "increment", 8},
        {Controls(f.form).List1, "target numbers", 11},
    };
    for (const auto& c : captions) {
        QCOMPARE(c.control->accessibleName(), QLatin1String(c.name));
        QCOMPARE(c.control->accessibleDescription(), SharedCode::HintText(c.row));
    }
    // The target list also tells how to change its order.
    QCOMPARE(Controls(f.form).RenFiles->accessibleName(), QLatin1String("target files"));
    const QString described = Controls(f.form).RenFiles->accessibleDescription();
    QVERIFY(described.startsWith(SharedCode::HintText(12)));
    for (const char* words : {"Drag", "Alt+Up", "Alt+Down", "file manager"}) {
        QVERIFY2(described.contains(QLatin1String(words)), words);
    }
}

// What a screen reader reads: a name that says what the control is, never its value or its chevrons, and the
// windows as a frame and dialogs.
void HintsTest::screenReadersHearWhatEachControlAndWindowIs() {
    FormFixture f;
    QVERIFY(f.ready());
    const struct {
        QObject* object;
        const char* name;
    } names[] = {
        {Controls(f.form).Drive1, "drive"},          {Controls(f.form).Accept, "Select"},
        {Controls(f.form).Desmarcar, "Unselect"},    {Controls(f.form).Renomear, "Rename"},
        {Controls(f.form).Cancelar, "Quit"},         {Controls(f.form).About, "About the program"},
        {Controls(f.form).RenFiles, "target files"},
    };
    for (const auto& n : names) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(n.object);
        QVERIFY(control != nullptr);
        QCOMPARE(control->text(QAccessible::Name), QLatin1String(n.name));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form)->role(), QAccessible::Window);

    // The target list's description is sentences, each with its full stop.
    const QString described =
        QAccessible::queryAccessibleInterface(Controls(f.form).RenFiles)->text(QAccessible::Description);
    QVERIFY(described.startsWith(SharedCode::HintText(12) + QStringLiteral(". ")));
    QVERIFY(described.endsWith(QLatin1Char('.')));
    for (const QString& sentence : described.split(QRegularExpression(QStringLiteral("\\.\\s+")))) {
        QVERIFY2(sentence.front().isUpper(), qPrintable(sentence));
    }

    Controls(f.form).Renomear->setEnabled(true);
    Controls(f.form).Renomear->click();
    Controls(f.form).About->click();
    for (QWidget* window :
         {static_cast<QWidget*>(f.form->extensionDialog()), static_cast<QWidget*>(f.form->findChild<AboutWindow*>())}) {
        QVERIFY(window != nullptr);
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Dialog);
    }
}

QTEST_MAIN(HintsTest)
#include "HintsTest.moc"
