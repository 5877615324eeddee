// SPDX-License-Identifier: GPL-3.0-or-later
// Every window centred by its frame under a real window manager.
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "core/FileLayer.h"
#include "tests/support/OwnedWindow.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/WindowControls.h"
#include "ui/Controls.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Extension.h"
#include "ui/windows/Form1.h"
#include "ui/windows/SelectForm.h"

// Run under a window manager, which reports each frame only after its window is shown.
class CentringTest : public QObject {
    Q_OBJECT
private slots:
    // A single slot, because each window is reached from the one before: the splash makes the main
    // window, whose buttons open the two dialogs.
    void everyWindowIsCentredByItsFrame();
};

namespace {

// One pixel of tolerance covers an odd remainder: a frame 405 wide on a screen 1280 wide belongs
// at 437.5, which whole pixels can only give as 437 or 438.
bool centred(const QWidget& window) {
    const QRect screen = window.screen()->geometry();
    const QRect outer = window.frameGeometry();
    return qAbs(outer.left() - (screen.width() - outer.width()) / 2) <= 1 &&
           qAbs(outer.top() - (screen.height() - outer.height()) / 2) <= 1;
}

void verifyCentred(QWidget* window, bool framed) {
    // Checked first, since all that follows dereferences the window, which is null if a dialog was
    // not opened.
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Only framed windows are waited on to become active; the splash need only be exposed.
    if (framed) {
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    QApplication::processEvents();
    const QMargins frame = window->windowHandle()->frameMargins();
    // Proves the frame is known before the position is judged. With margins still at zero,
    // frameGeometry would be the bare window and the wrong rectangle would be measured.
    QCOMPARE(!frame.isNull(), framed);
    QCOMPARE(window->frameGeometry().size(), window->size().grownBy(frame));
    const auto where = [window] {
        const QRect outer = window->frameGeometry();
        return QStringLiteral("%1: frame %2,%3 %4x%5")
            .arg(window->objectName())
            .arg(outer.x())
            .arg(outer.y())
            .arg(outer.width())
            .arg(outer.height());
    };
    // The window manager moves a window asynchronously.
    QTRY_VERIFY2_WITH_TIMEOUT(centred(*window), qPrintable(where()), 2000);
}

}  // namespace

void CentringTest::everyWindowIsCentredByItsFrame() {
    // Declared before the windows, which are handed references to them, and so destroyed after
    // them.
    RecordingMessages messages;
    ordano::FileLayer files;
    OwnedWindow<SelectForm> main;
    const OwnedWindow<Form1> splash{[&main, &files, &messages]() -> QWidget* { return main.emplace(files, messages); }};
    splash->show();
    verifyCentred(splash, false);

    QTRY_VERIFY_WITH_TIMEOUT(!main.isNull() && main->isVisible(), 20000);
    verifyCentred(main, true);

    // click() does nothing on a disabled button, so it is enabled by hand instead of by selecting
    // files.
    Controls(main).Renomear->setEnabled(true);
    Controls(main).Renomear->click();
    verifyCentred(main->extensionDialog(), true);

    Controls(main).About->click();
    verifyCentred(main->findChild<AboutWindow*>(), true);
}

QTEST_MAIN(CentringTest)
#include "CentringTest.moc"
