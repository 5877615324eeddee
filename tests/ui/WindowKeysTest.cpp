// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keys and buttons: Enter, Escape, the keys a control keeps, and the About button.
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include "tests/ui/FormFixture.h"
#include "ui/browser/DriveList.h"
#include "ui/windows/AboutWindow.h"

// Drives the main window with simulated keys and clicks and checks which widget ends up acting on
// them. Every test builds its own FormFixture, checks ready() before touching a control, and then
// reads two signals: extensionDialog() turning non-null means that Enter reached the window's
// rename action, and f.form turning null means that Escape quit. The pop-up and list tests check
// that neither happens when the focused control has a use for the key. The last test follows
// keyboard focus into the target list and judges the selection by which file Alt+Up or Alt+Down
// then moves.
class WindowKeysTest : public QObject {
    Q_OBJECT
private slots:
    void enterRenamesOnlyWhileRenameIsEnabled();
    void escapeQuits();
    void keysThatAnOpenPopupUsesStayThere();
    void enterThatAListBoxUsesStaysThere();
    void theAboutButtonOpensTheAboutWindow();
    void keysIntoTheTargetListSelectItsCurrentRow();
};

// Presses the same key in the same field twice, with AddToRenlist as the only difference, so the
// dialog can be put down to the filled rename list.
void WindowKeysTest::enterRenamesOnlyWhileRenameIsEnabled() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    Controls(f.form).FinalPreffix->setFocus();
    QTest::keyClick(Controls(f.form).FinalPreffix, Qt::Key_Return);
    QVERIFY(f.form->extensionDialog() == nullptr);

    f.form->AddToRenlist(true);
    QTest::keyClick(Controls(f.form).FinalPreffix, Qt::Key_Return);
    QTRY_VERIFY(f.form->extensionDialog() != nullptr);
}

void WindowKeysTest::escapeQuits() {
    FormFixture f;
    QVERIFY(f.ready());
    QTest::keyClick(Controls(f.form).FinalPreffix, Qt::Key_Escape);
    // Keeps the event loop running until the form is gone, since the window may be destroyed only
    // after keyClick returns.
    QTRY_VERIFY(f.form.isNull());
}

namespace {

// Waits for the popup that the toolkit opened, or returns nullptr.
QWidget* openPopup() {
    // Gives the pop-up up to 200 waits of 10 ms, about two seconds, and stops at the first one
    // that finds it. After a timeout the result is nullptr, which fails the caller's QMenu check.
    for (int i = 0; i < 200 && QApplication::activePopupWidget() == nullptr; ++i) {
        QTest::qWait(10);
    }
    return QApplication::activePopupWidget();
}

}  // namespace

// Escape and Enter in a drop-down or a context menu close it (Enter picks), and nothing else happens.
void WindowKeysTest::keysThatAnOpenPopupUsesStayThere() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.form->AddToRenlist(true);
    QVERIFY(Controls(f.form).Renomear->isEnabled());
    ordano::DriveList* drives = Controls(f.form).Drive1;
    // Two volumes with different paths, the first one current: one Down highlights the fixture's
    // directory, so drivePath() tells a pick from a cancel.
    drives->setVolumes({ordano::Volume{"/", QString(), "/dev/root"}, ordano::Volume{f.dir.path(), QString(), "/dev/x"}},
                       0);

    // Return and Enter are separate key codes in Qt, the main key and the keypad's, so both are
    // tried.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        drives->setFocus();
        drives->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(drives->view()->window()));
        QTest::keyClick(drives->view(), Qt::Key_Down);
        QTest::keyClick(drives->view(), key);
        QTRY_VERIFY(!drives->view()->window()->isVisible());
        QVERIFY2(!f.form.isNull(), "the key quit the program");
        QVERIFY2(f.form->extensionDialog() == nullptr, "the key opened the extension dialog");
        QCOMPARE(drives->drivePath(), key == Qt::Key_Escape ? std::string("/") : f.dir.path());
        // Goes back to the first row, so that Down in the next round has a second row to move to.
        drives->setCurrentIndex(0);
    }

    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        Controls(f.form).FinalPreffix->setFocus();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  Controls(f.form).FinalPreffix->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(Controls(f.form).FinalPreffix, &menuKey);
        // Held in a QPointer because the menu may be deleted as it closes; the wait below accepts
        // a deleted menu as well as a hidden one.
        QPointer<QWidget> menu = openPopup();
        QVERIFY(qobject_cast<QMenu*>(menu.data()) != nullptr);
        QTest::keyClick(menu, key);
        QTRY_VERIFY(menu.isNull() || !menu->isVisible());
        QVERIFY2(!f.form.isNull(), "the key quit the program");
        QVERIFY2(f.form->extensionDialog() == nullptr, "the key opened the extension dialog");
        QCOMPARE(Controls(f.form).FinalPreffix->text(), QStringLiteral("UNTITLED"));
    }

    // Keys nobody used still reach the window.
    QTest::keyClick(Controls(f.form).FinalPreffix, Qt::Key_Enter);
    // The same form opens the dialog here, which shows that the null checks above did not pass
    // merely because Enter had no effect.
    QTRY_VERIFY(f.form->extensionDialog() != nullptr);
}

// Enter opens the highlighted directory, not the extension dialog; in the other lists it renames.
void WindowKeysTest::enterThatAListBoxUsesStaysThere() {
    FormFixture f({"a"});
    QVERIFY(f.ready());
    f.dir.mkdir("inner");
    // Opened after mkdir so that the list includes "inner", which End then reaches as the last
    // row.
    f.open(f.dir.path());
    f.form->AddToRenlist(true);
    ordano::DirectoryList* dirs = Controls(f.form).Dir1;
    dirs->setFocus();
    QTest::keyClick(dirs, Qt::Key_End);
    QTest::keyClick(dirs, Qt::Key_Return);
    QCOMPARE(dirs->path(), f.dir.file("inner"));
    // Leaves time for a dialog that opens late. QTRY_VERIFY would not do here, because it passes
    // at once while the pointer is still null.
    QTest::qWait(50);
    QVERIFY2(f.form->extensionDialog() == nullptr, "Enter in the directory list opened the extension dialog");
    QVERIFY(!f.form.isNull());

    // Enter moved the form into "inner", so the test returns to the directory that holds "a" and
    // fills the rename list again.
    f.open(f.dir.path());
    f.form->AddToRenlist(true);
    // Escape in either list must leave the window open, unlike Escape in FinalPreffix, which
    // quits. The casts give the two list types one common pointer type for the loop.
    for (QWidget* list :
         {static_cast<QWidget*>(Controls(f.form).NameList), static_cast<QWidget*>(Controls(f.form).RenFiles)}) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!f.form.isNull());
    }
    QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_Return);
    QTRY_VERIFY(f.form->extensionDialog() != nullptr);
}

void WindowKeysTest::theAboutButtonOpensTheAboutWindow() {
    FormFixture f;
    QVERIFY(f.ready());
    QVERIFY(f.form->findChild<AboutWindow*>() == nullptr);

    QTest::mouseClick(Controls(f.form).About, Qt::LeftButton);

    AboutWindow* about = f.form->findChild<AboutWindow*>();
    QVERIFY(about != nullptr);
    QTRY_VERIFY(about->isVisible());
    QCOMPARE(Controls(about).Title->text(), QStringLiteral("ORDANO - 1.31"));
    // A second click must reuse the window already open, so the form still has one AboutWindow
    // child.
    QTest::mouseClick(Controls(f.form).About, Qt::LeftButton);
    QCOMPARE(f.form->findChildren<AboutWindow*>().size(), 1);
}

// Reached by keys with nothing selected, the target list's current row is its selection, so that Alt+Down
// moves it; a selection already made stays.
void WindowKeysTest::keysIntoTheTargetListSelectItsCurrentRow() {
    using Control = QWidget* (*)(SelectForm*);
    // Functions rather than widget pointers, because the table is built before the forms exist and
    // each case makes a new one.
    const Control numbers = [](SelectForm* form) -> QWidget* { return Controls(form).List1; };
    const Control drives = [](SelectForm* form) -> QWidget* { return Controls(form).Drive1; };
    const Control targets = [](SelectForm* form) -> QWidget* { return Controls(form).RenFiles; };
    // From a, b, c, d with row 0 current, Tab selects a and Alt+Down gives b, a, c, d. In the last
    // case row 2 is already selected, so c moves instead and gives a, b, d, c; had Tab replaced
    // the selection, a would have moved.
    const struct {
        const char* what;
        Control focus;
        std::vector<int> selected;  // before the keys
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        Names order;  // after them
    } cases[] = {
        {"Tab from the number list",
         numbers,
         {},
         {{Qt::Key_Tab, {}}, {Qt::Key_Down, Qt::AltModifier}},
         {"b", "a", "c", "d"}},
        {"Shift+Tab from the drive list",
         drives,
         {},
         {{Qt::Key_Backtab, {}}, {Qt::Key_Down, Qt::AltModifier}},
         {"b", "a", "c", "d"}},
        {"Home onto the current row",
         targets,
         {},
         {{Qt::Key_Home, {}}, {Qt::Key_Down, Qt::AltModifier}},
         {"b", "a", "c", "d"}},
        {"End", targets, {}, {{Qt::Key_End, {}}, {Qt::Key_Up, Qt::AltModifier}}, {"a", "b", "d", "c"}},
        {"Tab onto a selection made",
         numbers,
         {2},
         {{Qt::Key_Tab, {}}, {Qt::Key_Down, Qt::AltModifier}},
         {"a", "b", "d", "c"}},
    };
    for (const auto& c : cases) {
        FormFixture f({"a", "b", "c", "d"});
        QVERIFY(f.ready());
        f.form->AddToRenlist(true);
        ordano::TargetListBox* list = Controls(f.form).RenFiles;
        FormFixture::selectRows(list, c.selected);
        // NoUpdate moves the current row without touching the selection, so a case with no
        // selected rows starts with a current row and nothing selected.
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
        QWidget* first = c.focus(f.form);
        first->setFocus(Qt::MouseFocusReason);
        for (const auto& [key, modifiers] : c.keys) {
            // Looks up the focus before each key, because Tab moves it: the first key goes to the
            // starting control, Alt+Down to the target list.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        }
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        QVERIFY2(f.targets() == c.order, c.what);
    }
}

QTEST_MAIN(WindowKeysTest)
#include "WindowKeysTest.moc"
