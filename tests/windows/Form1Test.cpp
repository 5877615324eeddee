// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPointer>
#include <QTest>
#include <memory>

#include "Form1.h"
#include "Toolkit.h"

// A main window factory that records how it was called.
struct MainWindowFactory {
    QPointer<Form1> splash;
    int calls = 0;
    bool splashVisibleAtCall = false;
    QPointer<QWidget> created;

    std::function<QWidget*()> function() {
        return [this]() -> QWidget* {
            ++calls;
            splashVisibleAtCall = !splash.isNull() && splash->isVisible();
            auto* window = new QWidget;
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->resize(400, 300);
            created = window;
            return window;
        };
    }
    ~MainWindowFactory() { delete created.data(); }
};

class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void showsFramelessAndCentred();
    void givesWayToTheMainWindow();
    void closedEarlyLeavesNoMainWindow();
};

void Form1Test::showsFramelessAndCentred() {
    MainWindowFactory factory;
    factory.splash = new Form1(factory.function());
    Form1& splash = *factory.splash;
    QVERIFY(!splash.Timer1->isActive());

    splash.show();

    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.geometry(), QRect(490, 412, 300, 200));
    QCOMPARE(splash.Image1->geometry(), QRect(0, 0, 300, 200));
    QCOMPARE(splash.Image1->picture().size(), QSize(300, 200));
    QVERIFY(!splash.windowIcon().isNull());
    QVERIFY(splash.Timer1->isActive());
    QVERIFY(splash.Timer1->isSingleShot());
    QCOMPARE(splash.Timer1->interval(), 1500);
    splash.close();
}

void Form1Test::givesWayToTheMainWindow() {
    MainWindowFactory factory;
    factory.splash = new Form1(factory.function());
    factory.splash->show();

    QTRY_VERIFY_WITH_TIMEOUT(!factory.created.isNull() && factory.created->isVisible(), 20000);

    QCOMPARE(factory.calls, 1);
    QVERIFY2(!factory.splashVisibleAtCall, "the splash was still shown when the main window was created");
    QCOMPARE(factory.created->geometry(), QRect(440, 362, 400, 300));
    QTRY_VERIFY(factory.splash.isNull());
}

void Form1Test::closedEarlyLeavesNoMainWindow() {
    MainWindowFactory factory;
    factory.splash = new Form1(factory.function());
    factory.splash->show();

    factory.splash->close();

    QTRY_VERIFY(factory.splash.isNull());
    QTest::qWait(2500);  // longer than the splash would have stayed
    QCOMPARE(factory.calls, 0);
}

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
