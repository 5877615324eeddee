// SPDX-License-Identifier: GPL-3.0-or-later
// The About window.
#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "core/FileLayer.h"
#include "resources/Version.h"
#include "tests/support/OwnedWindow.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/WindowControls.h"
#include "ui/TextPanel.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Contact.h"
#include "ui/windows/SelectForm.h"

namespace {

// Tests the About window alone, with printAddress as the function that fills its panel, and then
// as the main window opens it. Pressing Command1 prints into Picture1, and the result is compared
// with kContactLines, so a change to the contact text has to be made there too. Closing the window
// destroys it: tests that close it hold it in OwnedWindow or QPointer and wait for null, while
// windows built on the stack have WA_DeleteOnClose turned off first.
void printAddress(ordano::TextPanel& panel) {
    ordano::PrintContactLines(panel, ordano::LoadContactLines().address);
}

// Compared as a whole list, so the five leading spaces and the empty strings count. The first line
// takes its version from kVersion, whereas the title check spells the version out.
const QStringList kContactLines{
    QStringLiteral("     Ordano ") + QLatin1String(ordano::kVersion),
    QStringLiteral("     renames a block of files in one directory to sequential names"),
    QStringLiteral("     it never replaces an existing file"),
    QStringLiteral("     Copyright (C) 2026 the Ordano developers"),
    QStringLiteral("     free software under the GNU General Public License,"),
    QStringLiteral("     version 3 or later (GPL-3.0-or-later), with no warranty"),
    QString(),
    QStringLiteral("     Report problems and suggestions in the issue tracker"),
    QStringLiteral("     of the project's source repository."),
    QString(),
    QStringLiteral("     Keys"),
    QStringLiteral("     Shift+SELECT, Shift+UNSELECT: all the files at once"),
    QStringLiteral("     Alt+Up, Alt+Down: move the selected target files one row"),
    QStringLiteral("     Drag and drop: put the target files in order, or bring files"),
    QStringLiteral("     in from the file list or from a file manager"),
    QStringLiteral("     Ctrl+1 to Ctrl+4: order the target files by date taken, date"),
    QStringLiteral("     modified, name or size; Ctrl+5: reverse their order; the same"),
    QStringLiteral("     in a menu from the right button, Menu key or Shift+F10 on them"),
    QStringLiteral("     Ctrl+Z: take back the latest change, the last batch too"),
    QStringLiteral("     Ctrl+Y, Ctrl+Shift+Z: make it again"),
};

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensCentredWithItsTitle();
    void command1PrintsProductThenAddress();
    void keysPressTheDefaultAndCancelButtons();
    void theMainWindowKeepsOneInstance();
    void screenReadersReadThePrintedLines();
    void everyPrintedLineFitsThePanel();
};

void AboutWindowTest::opensCentredWithItsTitle() {
    QWidget owner;
    const OwnedWindow<AboutWindow> about{printAddress, &owner};
    about->present();
    // The focus check below needs an active window, since without one QApplication::focusWidget()
    // is null.
    QVERIFY(QTest::qWaitForWindowActive(about));

    QCOMPARE(about->objectName(), QStringLiteral("AboutWindow"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Ordano"));
    QCOMPARE(Controls(about).Title->text(), QStringLiteral("ORDANO - 1.31"));
    // The centre is (320 + 320, 272 + 240) = (640, 512), the middle of a 1280 by 1024 area that
    // starts at the origin; the numbers depend on that screen size.
    QCOMPARE(about->geometry(), QRect(320, 272, 640, 480));
    QVERIFY(about->isWindow());
    QVERIFY(!about->isModal());
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!about->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(!about->windowIcon().isNull());
    QCOMPARE(QApplication::focusWidget(), Controls(about).Command1);
    QVERIFY(Controls(about).Picture1->lines().isEmpty());
    about->close();
    QTRY_VERIFY(about.isNull());
}

// Clicks twice on purpose: the panel must hold one copy of the text afterwards, not two.
void AboutWindowTest::command1PrintsProductThenAddress() {
    AboutWindow about(printAddress);
    // The window lives on the stack here, so Qt must not delete it when it closes.
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.show();

    Controls(&about).Command1->click();
    Controls(&about).Command1->click();

    QCOMPARE(Controls(&about).Picture1->lines(), kContactLines);
}

// Return on Command1 prints, Enter on Quit closes, and Escape closes even while Command1 has the
// focus.
void AboutWindowTest::keysPressTheDefaultAndCancelButtons() {
    OwnedWindow<AboutWindow> about{printAddress};
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about));

    QTest::keyClick(Controls(about).Command1, Qt::Key_Return);
    QCOMPARE(Controls(about).Picture1->lines(), kContactLines);

    QTest::keyClick(Controls(about).Quit, Qt::Key_Enter);  // Enter on the focused OK button is OK's
    QTRY_VERIFY(about.isNull());

    // The first window is gone by now, so the Escape check needs a new one in the same holder.
    about.emplace(printAddress);
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(Controls(about).Command1, Qt::Key_Escape);
    QTRY_VERIFY(about.isNull());
}

// About again shows the one window where it is; once it is closed, About loads a new one, centred.
void AboutWindowTest::theMainWindowKeepsOneInstance() {
    RecordingMessages messages;
    // Declared before the form, which is given references to both objects, so that they are
    // destroyed after it.
    ordano::FileLayer files;
    SelectForm owner(files, messages);
    owner.setAttribute(Qt::WA_DeleteOnClose, false);
    Controls(&owner).About->click();
    QPointer<AboutWindow> first = owner.findChild<AboutWindow*>();
    QVERIFY(!first.isNull());
    // Moves the window away from its opening place, so that the position check shows whether the
    // second click re-centred or replaced it.
    first->move(10, 10);
    Controls(&owner).About->click();
    QCOMPARE(owner.findChildren<AboutWindow*>().size(), 1);
    QCOMPARE(owner.findChild<AboutWindow*>(), first.data());
    QCOMPARE(first->pos(), QPoint(10, 10));

    Controls(first).Quit->click();
    // Waits for the old window to be destroyed; otherwise findChild could return it in place of
    // the new one.
    QTRY_VERIFY(first.isNull());

    Controls(&owner).About->click();
    QPointer<AboutWindow> second = owner.findChild<AboutWindow*>();
    QVERIFY(!second.isNull());
    // The new window opens centred and does not take over the (10, 10) its predecessor was moved
    // to.
    QCOMPARE(second->geometry(), QRect(320, 272, 640, 480));
}

// Asks the same accessible interface before printing, after printing and after clear(), so its
// name has to follow the panel's current lines rather than a copy taken once.
void AboutWindowTest::screenReadersReadThePrintedLines() {
    AboutWindow about(printAddress);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.show();
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Controls(&about).Picture1);
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->role(), QAccessible::StaticText);
    QVERIFY(panel->text(QAccessible::Name).isEmpty());

    Controls(&about).Command1->click();
    QCOMPARE(panel->text(QAccessible::Name), kContactLines.join(QLatin1Char('\n')));
    Controls(&about).Picture1->clear();
    QVERIFY(panel->text(QAccessible::Name).isEmpty());
}

// Printed from two pixels in, one line spacing apart: the last line ends inside the panel, the longest too.
void AboutWindowTest::everyPrintedLineFitsThePanel() {
    AboutWindow about(printAddress);
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.show();
    Controls(&about).Command1->click();
    const QStringList& lines = Controls(&about).Picture1->lines();
    const QFontMetrics metrics(Controls(&about).Picture1->font());
    // The last line adds its full height, not another line spacing. With 20 lines, a spacing of 16
    // and a height of 15, the bottom is 2 + 19 * 16 + 15 = 321.
    const int bottom = 2 + (static_cast<int>(lines.size()) - 1) * metrics.lineSpacing() + metrics.height();
    QVERIFY2(bottom <= Controls(&about).Picture1->height(), qPrintable(QStringLiteral("%1 lines end at %2 of %3")
                                                                           .arg(lines.size())
                                                                           .arg(bottom)
                                                                           .arg(Controls(&about).Picture1->height())));
    for (const QString& line : lines) {
        // Counts the two pixels on the left as part of the width, and names the line that is too
        // long when the check fails.
        QVERIFY2(2 + metrics.horizontalAdvance(line) <= Controls(&about).Picture1->width(), qPrintable(line));
    }
}

QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
