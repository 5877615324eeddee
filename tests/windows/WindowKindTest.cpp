// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs as dialogs of the main window under a real window manager.
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>

#include "core/FileLayer.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/WindowControls.h"
#include "ui/Controls.h"
#include "ui/MessageService.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Extension.h"
#include "ui/windows/SelectForm.h"

namespace {

// The main window shown and active, with its extension dialog and About window open; nulls when the window
// never becomes active.
std::array<QWidget*, 2> openDialogs(SelectForm& main) {
    main.show();
    if (!QTest::qWaitForWindowActive(&main)) {
        return {};
    }
    Controls(&main).Renomear->setEnabled(true);
    Controls(&main).Renomear->click();
    Controls(&main).About->click();
    return {main.extensionDialog(), main.findChild<AboutWindow*>()};
}

}  // namespace

// Run under a window manager, which minimises a window together with the dialogs that belong to it.
class WindowKindTest : public QObject {
    Q_OBJECT
private slots:
    void theDialogsBelongToTheMainWindow();
    void minimisingADialogAloneBringsTheProgramBack();
    void aMessageBoxMinimisedAloneComesBackWithItsWindow();
    void theMainWindowOffersNoMaximise();
};

// The extension dialog and the About window are dialogs of the main window: no minimise or maximise button of
// their own, and minimising the main window takes them along.
void WindowKindTest::theDialogsBelongToTheMainWindow() {
    RecordingMessages messages;
    ordano::FileLayer files;
    SelectForm main(files, messages);
    const auto dialogs = openDialogs(main);
    for (QWidget* dialog : dialogs) {
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowType(), Qt::Dialog);
        QVERIFY(!dialog->windowFlags().testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->windowHandle()->transientParent(), main.windowHandle());
    }

    QCursor::setPos(0, 0);
    main.showMinimized();
    for (QWidget* dialog : dialogs) {
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->windowHandle()->isExposed(), 2000);
    }
    QTest::qWait(300);
    QVERIFY(main.isMinimized());
    main.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    for (QWidget* dialog : dialogs) {
        QTRY_VERIFY_WITH_TIMEOUT(dialog->windowHandle()->isExposed(), 2000);
    }
}

// The window manager minimises a dialog together with its main window whatever the dialog hints; when the
// request was the dialog's own (the pointer on its frame), both come back.
void WindowKindTest::minimisingADialogAloneBringsTheProgramBack() {
    RecordingMessages messages;
    ordano::FileLayer files;
    SelectForm main(files, messages);
    const auto dialogs = openDialogs(main);
    for (QWidget* dialog : dialogs) {
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCursor::setPos(dialog->frameGeometry().topLeft() + QPoint(dialog->frameGeometry().width() - 8, 4));
        dialog->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isMinimized() && dialog->windowHandle()->isExposed(), 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!main.isMinimized() && main.windowHandle()->isExposed(), 2000);
    }
}

// The boxes the program asks and tells with come back with the main window from their own minimise, as the
// dialogs do.
void WindowKindTest::aMessageBoxMinimisedAloneComesBackWithItsWindow() {
    ordano::QtMessageService messages;
    ordano::FileLayer files;
    SelectForm main(files, messages);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const std::function<void()> boxes[] = {
        [&main] { main.IncrementError(); },
        [&messages] { ordano::AskYesNo(messages, QStringLiteral("UNDO"), QStringLiteral("Undo the renaming?")); },
    };
    for (const auto& open : boxes) {
        bool minimised = false;
        bool back = false;
        QElapsedTimer waited;
        waited.start();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || !box->windowHandle()->isExposed()) {
                if (waited.elapsed() > 5000 && box != nullptr) {
                    static_cast<QDialog*>(box)->reject();
                }
                return;
            }
            if (!minimised) {
                QCursor::setPos(box->frameGeometry().topLeft() + QPoint(box->frameGeometry().width() - 8, 4));
                box->showMinimized();
                minimised = true;
                return;
            }
            back = !box->isMinimized() && !main.isMinimized() && main.windowHandle()->isExposed();
            if (back || waited.elapsed() > 5000) {
                static_cast<QDialog*>(box)->reject();
            }
        });
        watch.start(20);
        open();
        watch.stop();
        QVERIFY(minimised);
        QVERIFY(back);
    }
}

// The window is of a fixed size with no maximise hint; a window manager that draws the button anyway
// (openbox draws it from its theme) is not let change the size.
void WindowKindTest::theMainWindowOffersNoMaximise() {
    RecordingMessages messages;
    ordano::FileLayer files;
    SelectForm main(files, messages);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QVERIFY(!main.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(main.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const QSize size = main.size();
    main.showMaximized();
    QTest::qWait(500);
    QCOMPARE(main.size(), size);
}

QTEST_MAIN(WindowKindTest)
#include "WindowKindTest.moc"
