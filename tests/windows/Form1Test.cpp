// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window and its hand-over to the main window.
#include <QPointer>
#include <QShowEvent>
#include <QTest>
#include <memory>

#include "tests/support/OwnedWindow.h"
#include "tests/support/WindowControls.h"
#include "ui/windows/Form1.h"

// A moment the tests give the splash in place of its own, to see what its end does without waiting for it.
constexpr int kShortMoment = 50;  // milliseconds

// A main window that records whether the splash was still shown when it appeared.
class MainWindow : public QWidget {
public:
    explicit MainWindow(QPointer<Form1> splash) : m_splash(std::move(splash)) {}
    bool shownWithTheSplash = false;

protected:
    void showEvent(QShowEvent* event) override {
        shownWithTheSplash = shownWithTheSplash || (!m_splash.isNull() && m_splash->isVisible());
        QWidget::showEvent(event);
    }

private:
    QPointer<Form1> m_splash;
};

// A main window factory that records how it was called.
struct MainWindowFactory {
    OwnedWindow<Form1> splash;
    int calls = 0;
    bool splashVisibleAtCall = false;
    OwnedWindow<MainWindow> created;
    // Run while the main window is being made, as a slow start would.
    std::function<void()> whileMaking;

    std::function<QWidget*()> function() {
        return [this]() -> QWidget* {
            ++calls;
            splashVisibleAtCall = !splash.isNull() && splash->isVisible();
            if (whileMaking) {
                whileMaking();
            }
            MainWindow* window = created.emplace(splash.get());
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->resize(400, 300);
            return window;
        };
    }
};

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void showsFramelessAndCentred();
    void givesWayToTheMainWindow();
    void closedEarlyLeavesNoMainWindow();
    void closedOnceTheMainWindowIsMadeLeavesNone();
    void aMomentThatEndsWhileTheMainWindowIsMadeWaitsForIt();
};

void Form1Test::showsFramelessAndCentred() {
    MainWindowFactory factory;
    factory.splash.emplace(factory.function());
    Form1& splash = *factory.splash;
    QVERIFY(!Controls(&splash).Timer1->isActive());

    splash.show();

    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.geometry(), QRect(490, 412, 300, 200));
    QCOMPARE(Controls(&splash).Image1->geometry(), QRect(0, 0, 300, 200));
    QCOMPARE(Controls(&splash).Image1->picture().size(), QSize(300, 200));
    QVERIFY(!splash.windowIcon().isNull());
    QVERIFY(Controls(&splash).Timer1->isActive());
    QVERIFY(Controls(&splash).Timer1->isSingleShot());
    QCOMPARE(Controls(&splash).Timer1->interval(), 1500);
    QCOMPARE(Controls(&splash).Timer1->timerType(), Qt::PreciseTimer);
    splash.close();
}

void Form1Test::givesWayToTheMainWindow() {
    MainWindowFactory factory;
    factory.splash.emplace(factory.function());
    factory.splash->show();

    // Made while the splash shows, so that it is ready when the splash goes; shown only then.
    QTRY_COMPARE_WITH_TIMEOUT(factory.calls, 1, 1000);
    QVERIFY(factory.splashVisibleAtCall);
    QVERIFY(!factory.created->isVisible());
    QVERIFY(Controls(factory.splash).Timer1->isActive());

    Controls(factory.splash).Timer1->start(0);  // the moment ends now
    QTRY_VERIFY_WITH_TIMEOUT(!factory.created.isNull() && factory.created->isVisible(), 20000);

    QCOMPARE(factory.calls, 1);
    QVERIFY2(!factory.created->shownWithTheSplash, "the main window appeared while the splash was still shown");
    QCOMPARE(factory.created->geometry(), QRect(440, 362, 400, 300));
    QTRY_VERIFY(factory.splash.isNull());
}

void Form1Test::closedEarlyLeavesNoMainWindow() {
    MainWindowFactory factory;
    factory.splash.emplace(factory.function());
    factory.splash->show();
    Controls(factory.splash).Timer1->start(kShortMoment);

    factory.splash->close();

    QTRY_VERIFY(factory.splash.isNull());
    QTest::qWait(3 * kShortMoment);  // longer than the splash would have stayed
    QCOMPARE(factory.calls, 0);
}

void Form1Test::closedOnceTheMainWindowIsMadeLeavesNone() {
    MainWindowFactory factory;
    factory.splash.emplace(factory.function());
    factory.splash->show();
    QTRY_COMPARE_WITH_TIMEOUT(factory.calls, 1, 1000);
    Controls(factory.splash).Timer1->start(kShortMoment);

    factory.splash->close();

    QTRY_VERIFY(factory.splash.isNull());
    QVERIFY(factory.created.isNull());
    QTest::qWait(3 * kShortMoment);  // longer than the splash would have stayed
    QCOMPARE(factory.calls, 1);
}

void Form1Test::aMomentThatEndsWhileTheMainWindowIsMadeWaitsForIt() {
    MainWindowFactory factory;
    factory.splash.emplace(factory.function());
    factory.whileMaking = [&factory] {
        Controls(factory.splash).Timer1->start(0);
        QTest::qWait(3 * kShortMoment);  // the moment ends meanwhile
        QVERIFY(!factory.splash.isNull() && factory.splash->isVisible());
    };
    factory.splash->show();

    QTRY_VERIFY_WITH_TIMEOUT(!factory.created.isNull() && factory.created->isVisible(), 20000);
    QCOMPARE(factory.calls, 1);
    QVERIFY(factory.splashVisibleAtCall);
    QVERIFY2(!factory.created->shownWithTheSplash, "the main window appeared while the splash was still shown");
    QTRY_VERIFY(factory.splash.isNull());
}

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
