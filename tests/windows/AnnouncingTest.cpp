// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers are told while the program runs: the events the accessibility bridge passes on.
#include <QAccessible>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "selection/Volumes.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/HeldFile.h"
#include "ui/TargetOrdering.h"
#include "ui/browser/DriveList.h"

namespace {

struct Heard {
    QObject* object;
    QAccessible::Event type;
};
std::vector<Heard> g_heard;

void hear(QAccessibleEvent* event) {
    g_heard.push_back({event->object(), event->type()});
}

// The events of the object and its children since the last call.
std::vector<QAccessible::Event> heardFrom(const QObject* object) {
    std::vector<QAccessible::Event> types;
    for (const Heard& event : g_heard) {
        for (const QObject* from = event.object; from != nullptr; from = from->parent()) {
            if (from == object) {
                types.push_back(event.type);
                break;
            }
        }
    }
    return types;
}

bool has(const std::vector<QAccessible::Event>& types, QAccessible::Event type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

class AnnouncingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { g_heard.clear(); }
    void theProgressIsAnnouncedWithItsCountAndFocus();
    void theDriveListSpeaksOnlyWhenItsValueChanges();
};

void AnnouncingTest::initTestCase() {
    // The bridge is on only with a screen reader's bus; without it nothing is ever told.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "run inside dbus-run-session with the accessibility bus", 10000);
    QAccessible::installUpdateHandler(hear);
}

void AnnouncingTest::cleanupTestCase() {
    QAccessible::installUpdateHandler(nullptr);
}

// The progress appears as a dialog named by the reading, takes the focus to its Cancel, tells each new count
// as a value change, and goes with the focus back on the list.
void AnnouncingTest::theProgressIsAnnouncedWithItsCountAndFocus() {
    FormFixture f(ManyFiles(40, 100));
    QVERIFY(f.ready());
    f.release(Controls(f.form).Accept, Qt::ShiftModifier);
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    list->setFocus();
    auto* progress = f.form->findChild<QWidget*>(QStringLiteral("OrderProgress"));
    auto* bar = f.form->findChild<QProgressBar*>(QStringLiteral("OrderProgressBar"));
    auto* cancel = f.form->findChild<QPushButton*>(QStringLiteral("OrderCancel"));
    HeldFile held(f.fileLayer);
    QTest::keyClick(list, Qt::Key_1, Qt::ControlModifier);
    QTRY_VERIFY(progress->isVisible());
    QTRY_COMPARE(bar->value(), 39);
    QTest::qWait(100);

    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(progress);
    QCOMPARE(panel->role(), QAccessible::Dialog);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Reading the dates taken…"));
    const std::vector<QAccessible::Event> fromPanel = heardFrom(progress);
    QVERIFY(has(fromPanel, QAccessible::ObjectShow));
    QVERIFY(has(heardFrom(cancel), QAccessible::Focus));
    QVERIFY(has(heardFrom(bar), QAccessible::ValueChanged));
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->valueInterface()->currentValue().toInt(), 39);

    g_heard.clear();
    QTest::keyClick(cancel, Qt::Key_Escape);
    QVERIFY(has(heardFrom(progress), QAccessible::ObjectHide));
    QVERIFY(has(heardFrom(list), QAccessible::Focus));
    held.release();
    QTRY_VERIFY(f.form->ordering().findChildren<ordano::FileKeyReading*>().isEmpty());
}

// Activating the window again tells the drive list's focus and nothing else; the same volumes shown again tell
// nothing; another volume shown tells its value.
void AnnouncingTest::theDriveListSpeaksOnlyWhenItsValueChanges() {
    FormFixture f;
    QVERIFY(f.ready());
    ordano::DriveList* drives = Controls(f.form).Drive1;
    // Volumes of its own, so that the mounts other tests make meanwhile change nothing here.
    const std::vector<ordano::Volume> two{{"/", QString(), "root"}, {"/media/card", QStringLiteral("CARD"), "sdb1"}};
    drives->setVolumes(two, 0);
    drives->setFocus();
    QWidget other;
    other.resize(200, 100);
    QTest::qWait(200);
    g_heard.clear();
    for (int i = 0; i < 3; ++i) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form));
    }
    QTest::qWait(200);
    for (const QAccessible::Event type : heardFrom(drives)) {
        QCOMPARE(type, QAccessible::Focus);
    }

    g_heard.clear();
    drives->setVolumes(two, 0);
    QCOMPARE(heardFrom(drives), std::vector<QAccessible::Event>{});
    drives->setVolumes(two, 1);
    QVERIFY(!heardFrom(drives).empty());
}

QTEST_MAIN(AnnouncingTest)
#include "AnnouncingTest.moc"
