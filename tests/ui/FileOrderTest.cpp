// SPDX-License-Identifier: GPL-3.0-or-later
// Ordering the target list by what the files know, on photos and movies the test makes.
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <iterator>
#include <map>

#include "tests/support/ChildProcesses.h"
#include "tests/support/MediaFiles.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/HeldFile.h"
#include "ui/TargetOrdering.h"

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

// Noon UTC of the first of January of a year from 2017 to 2026.
std::int64_t newYear(int year) {
    constexpr std::int64_t k2017 = 1483272000;
    std::int64_t days = 0;
    for (int y = 2017; y < year; ++y) {
        days += y % 4 == 0 ? 366 : 365;
    }
    return (k2017 + days * 86400) * kSecond;
}

// Files whose names sort against their dates and sizes, in the order the file list shows them. Two bursts
// of one second, ties of date and of size, a movie, and files without a date taken.
// Orders by the key and waits until the reading, if any, is done.
void pressOrder(const FormFixture& f, int key) {
    QTest::keyClick(Controls(f.form).RenFiles, static_cast<Qt::Key>(key), Qt::ControlModifier);
    QTRY_VERIFY(!f.form->ordering().reading());
}

const Names kAlbum{"a.jpg", "b.jpg", "c.txt", "d.mp4", "e.jpg", "f9.png", "f10.png"};

struct Album : FormFixture {
    Album() : FormFixture(kAlbum) {
        const std::string jpeg = media::Jpeg();
        const struct {
            const char* name;
            std::string bytes;
            int modifiedYear;
        } files[] = {
            {"a.jpg", media::WithDateTaken(jpeg, "2024:06:15 14:03:27", "50"), 2018},
            {"b.jpg", media::WithDateTaken(jpeg, "2024:06:15 14:03:27", "10"), 2026},
            {"c.txt", "hello", 2021},
            // Created in 2022 (seconds since 1904).
            {"d.mp4", media::Movie("isom", 3738225600), 2017},
            {"e.jpg", media::WithDateTaken(jpeg, "2019:01:01 10:00:00"), 2023},
            {"f9.png", media::Png(), 2025},
            {"f10.png", media::Png(), 2025},
        };
        for (const auto& file : files) {
            media::Write(dir.file(file.name), file.bytes);
            media::SetModified(dir.file(file.name), newYear(file.modifiedYear));
        }
        release(Controls(form).Accept, Qt::ShiftModifier);
    }
    // The window is up with every file of the album in the target list, in the list's order.
    [[nodiscard]] bool ready() const {
        if (!FormFixture::ready()) {
            return false;
        }
        if (targets() != kAlbum) {
            qWarning("the target list does not hold the album in its order");
            return false;
        }
        return true;
    }

    ordano::TargetOrdering& ordering() const { return form->ordering(); }
    QMenu* menu() const { return form->findChild<QMenu*>(QStringLiteral("TargetOrderMenu")); }
    QWidget* progress() const { return form->findChild<QWidget*>(QStringLiteral("OrderProgress")); }
    QProgressBar* progressBar() const { return form->findChild<QProgressBar*>(QStringLiteral("OrderProgressBar")); }
    QAction* action(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }

    void press(int key) const { pressOrder(*this, key); }
};

// The order of kAlbum by each key; ties keep the list's order.
const Names kByDateTaken{"e.jpg", "c.txt", "d.mp4", "b.jpg", "a.jpg", "f9.png", "f10.png"};

// A press and release of the right button as the window system delivers them: through the window, which
// turns the press into a context menu event.
void rightClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {}, widget->mapTo(widget->window(), at));
}

}  // namespace

class FileOrderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachKeyOrdersTheWholeListStably();
    void aSelectionOfMoreThanOneIsOrderedAmongItsPlaces();
    void theContextMenuComesFromTheMouseAndTheKeyboard();
    void theDateTakenItemSaysHowFilesWithoutOneCount();
    void theProgressShowsAfterAMomentAndEscapeOrCancelStopsIt();
    void aChangeOfTheListWhileReadingStopsTheReading();
    void tiesAmongManyEntriesKeepTheUsersOrder();
    void theOrderTellsHowManyFilesItPlacedOtherwise();
    void aHostileFilmCostsItsBoundAndQuitEndsItsReadingAtOnce();
    void aBatchWaitsForTheOrderBeingRead();
    void theProgressHoldsTheFocusAndGivesItBack();
};

void FileOrderTest::initTestCase() {
    // Photos record local time: these tests read it in central Europe, with summer time.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
}

void FileOrderTest::eachKeyOrdersTheWholeListStably() {
    Album f;
    QVERIFY(f.ready());
    const struct {
        Qt::Key key;
        Names expected;
    } steps[] = {
        {Qt::Key_1, kByDateTaken},
        {Qt::Key_2, {"d.mp4", "a.jpg", "c.txt", "e.jpg", "f9.png", "f10.png", "b.jpg"}},
        {Qt::Key_5, {"b.jpg", "f10.png", "f9.png", "e.jpg", "c.txt", "a.jpg", "d.mp4"}},
        // The same sizes, from the reversed order: the two photos of the burst and the two pictures swap.
        {Qt::Key_4, {"c.txt", "f10.png", "f9.png", "e.jpg", "b.jpg", "a.jpg", "d.mp4"}},
        {Qt::Key_3, kAlbum},
        {Qt::Key_1, kByDateTaken},
    };
    for (const auto& step : steps) {
        f.press(step.key);
        QCOMPARE(f.targets(), step.expected);
        QCOMPARE(f.numbers(), (Names{" 1", " 2", " 3", " 4", " 5", " 6", " 7"}));
    }
    // From a text box too, which keeps its text.
    QTest::keyClick(Controls(f.form).FinalPreffix, Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(f.targets(), (Names{"f10.png", "f9.png", "a.jpg", "b.jpg", "d.mp4", "c.txt", "e.jpg"}));
    QCOMPARE(Controls(f.form).FinalPreffix->text(), QStringLiteral("UNTITLED"));
    // Only read, never written.
    QCOMPARE(f.dir.contentOf("c.txt"), std::string("hello"));
    QVERIFY(f.messages.shown.empty());
}

void FileOrderTest::aSelectionOfMoreThanOneIsOrderedAmongItsPlaces() {
    Album f;
    QVERIFY(f.ready());
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    // a (2024), c (2021, by its modification time) and f9 (2025) change places; the others stay.
    FormFixture::selectRows(list, {0, 2, 5});
    f.press(Qt::Key_1);
    QCOMPARE(f.targets(), (Names{"c.txt", "b.jpg", "a.jpg", "d.mp4", "e.jpg", "f9.png", "f10.png"}));
    // The selection goes with its entries.
    QCOMPARE(list->selectionModel()->selectedRows().size(), 3);
    for (const int row : {0, 2, 5}) {
        QVERIFY(list->selectionModel()->isRowSelected(row, {}));
    }

    FormFixture::selectRows(list, {1, 3, 4});
    f.press(Qt::Key_5);
    QCOMPARE(f.targets(), (Names{"c.txt", "e.jpg", "a.jpg", "d.mp4", "b.jpg", "f9.png", "f10.png"}));

    // One entry selected: the whole list.
    FormFixture::selectRows(list, {6});
    f.press(Qt::Key_3);
    QCOMPARE(f.targets(), kAlbum);
}

void FileOrderTest::theContextMenuComesFromTheMouseAndTheKeyboard() {
    Album f;
    QVERIFY(f.ready());
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    QMenu* menu = f.menu();
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text() + QLatin1Char('\t') + action->shortcut().toString();
        }
    }
    // Under the items that take the latest step back and make it again.
    QCOMPARE(texts, (QStringList{"&Undo the adding of 7 file(s)\tCtrl+Z", "Red&o\tCtrl+Y",
                                 "Order by &date taken\tCtrl+1", "Order by date &modified\tCtrl+2",
                                 "Order by &name\tCtrl+3", "Order by &size\tCtrl+4", "&Reverse the order\tCtrl+5"}));

    // The right button on a selected entry keeps the selection, and the menu orders it.
    FormFixture::selectRows(list, {1, 3, 4});
    const QPoint onD = list->visualRect(list->model()->index(3, 0)).center();
    rightClick(list->viewport(), onD);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(menu->geometry().contains(list->viewport()->mapToGlobal(onD) + QPoint(1, 1)));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(f.action("ReverseOrder")).center());
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(f.targets(), (Names{"a.jpg", "e.jpg", "c.txt", "d.mp4", "b.jpg", "f9.png", "f10.png"}));

    // On an entry not selected it takes that one alone, and so the whole list.
    const QPoint onF10 = list->visualRect(list->model()->index(6, 0)).center();
    rightClick(list->viewport(), onF10);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(f.action("OrderByName")).center());
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(f.targets(), kAlbum);

    // From the keyboard (the Menu key, as the window system reports it, and Shift+F10) at the current entry.
    list->setFocus();
    list->setCurrentIndex(list->model()->index(2, 0));
    const QRect current = list->visualRect(list->currentIndex());
    for (const bool menuKey : {true, false}) {
        if (menuKey) {
            QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(0, 0), list->mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(list, &keyboard);
        } else {
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        }
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), list->viewport()->mapToGlobal(current.bottomLeft()));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
    // Escape there closed the menu, not the window.
    QVERIFY(f.form->isVisible());

    // With fewer than two entries there is nothing to order.
    f.form->EraseFromRenlist(true);
    rightClick(list->viewport(), QPoint(5, 5));
    QTRY_VERIFY(menu->isVisible());
    for (QAction* action : menu->actions()) {
        if (action != f.form->undoAction() && action != f.form->redoAction()) {
            QVERIFY(action->isSeparator() || !action->isEnabled());
        }
    }
    QVERIFY(f.form->undoAction()->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
}

void FileOrderTest::theDateTakenItemSaysHowFilesWithoutOneCount() {
    Album f;
    QVERIFY(f.ready());
    QMenu* menu = f.menu();
    ordano::TargetListBox* list = Controls(f.form).RenFiles;
    rightClick(list->viewport(), QPoint(5, 5));
    QTRY_VERIFY(menu->isVisible());
    QAction* taken = f.action("OrderByDateTaken");
    QVERIFY(taken->statusTip().contains(QStringLiteral("a file without a date taken counts by its modification time")));
    // Pointed at, an item explains itself on the hint line.
    QTest::mouseMove(menu, menu->actionGeometry(taken).center());
    QTRY_COMPARE(Controls(f.form).Rodape->text(), taken->statusTip());
    QTest::mouseMove(menu, menu->actionGeometry(f.action("OrderBySize")).center());
    QTRY_COMPARE(Controls(f.form).Rodape->text(), f.action("OrderBySize")->statusTip());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void FileOrderTest::theProgressShowsAfterAMomentAndEscapeOrCancelStopsIt() {
    // Enough files that the reading runs on several threads; one is held.
    Names many;
    for (int i = 0; i < 40; ++i) {
        many.push_back("p" + std::to_string(i) + ".jpg");
    }
    for (const bool escape : {true, false}) {
        FormFixture f(many);
        QVERIFY(f.ready());
        f.release(Controls(f.form).Accept, Qt::ShiftModifier);
        const Names chosen = f.targets();
        QWidget* progress = f.form->findChild<QWidget*>(QStringLiteral("OrderProgress"));
        auto* bar = f.form->findChild<QProgressBar*>(QStringLiteral("OrderProgressBar"));
        HeldFile held(f.fileLayer);

        QElapsedTimer waited;
        waited.start();
        QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(f.form->ordering().reading());
        QVERIFY(!progress->isVisible());
        QTRY_VERIFY(progress->isVisible());
        // Not for a reading that ends in a moment.
        QVERIFY(waited.elapsed() >= 300);
        QCOMPARE(bar->maximum(), 40);
        QTRY_COMPARE(bar->value(), 39);
        QCOMPARE(f.form->findChild<QLabel*>(QStringLiteral("OrderProgressText"))->text(),
                 QStringLiteral("Reading the dates taken…"));

        if (escape) {
            QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_Escape);
        } else {
            QTest::mouseClick(f.form->findChild<QPushButton*>(QStringLiteral("OrderCancel")), Qt::LeftButton);
        }
        // At once, not after the file held.
        QVERIFY(!progress->isVisible());
        QVERIFY(!f.form->ordering().reading());
        QVERIFY(f.form->isVisible());
        held.release();
        QTRY_VERIFY(f.form->ordering().findChildren<ordano::FileKeyReading*>().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(f.targets(), chosen);
        QVERIFY(f.messages.shown.empty());
    }
}

void FileOrderTest::aChangeOfTheListWhileReadingStopsTheReading() {
    Album f;
    QVERIFY(f.ready());
    HeldFile held(f.fileLayer);
    Controls(f.form).RenFiles->clearSelection();
    QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(f.form->ordering().reading());
    FormFixture::selectRows(Controls(f.form).RenFiles, {0});
    f.form->EraseFromRenlist(false);
    QVERIFY(!f.form->ordering().reading());
    held.release();
    QTRY_VERIFY(f.form->ordering().findChildren<ordano::FileKeyReading*>().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(f.targets(), (Names{"b.jpg", "c.txt", "d.mp4", "e.jpg", "f9.png", "f10.png"}));
}

void FileOrderTest::tiesAmongManyEntriesKeepTheUsersOrder() {
    // More than sixteen entries, where a sort that is not stable no longer sorts by insertion, with ties of
    // size and of modification time spread among them.
    const Names files = ManyFiles(24, 1);
    FormFixture f(files);
    QVERIFY(f.ready());
    std::map<std::string, std::pair<int, int>> keys;
    for (int i = 0; i < 24; ++i) {
        const std::string& name = files[static_cast<std::size_t>(i)];
        keys[name] = {(i * 5) % 3, (i * 7) % 4};
        f.dir.write(name, std::string(static_cast<std::size_t>(keys[name].first), 'x'));
        media::SetModified(f.dir.file(name), newYear(2018 + keys[name].second));
    }
    f.release(Controls(f.form).Accept, Qt::ShiftModifier);
    // The user's order is the names' backwards.
    pressOrder(f, Qt::Key_5);
    Names users = files;
    std::reverse(users.begin(), users.end());
    QCOMPARE(f.targets(), users);
    for (const bool bySize : {true, false}) {
        // Each key from the smallest up, and for each its entries in the user's order.
        Names expected;
        for (int key = 0; key < 4; ++key) {
            for (const std::string& name : users) {
                if ((bySize ? keys[name].first : keys[name].second) == key) {
                    expected.push_back(name);
                }
            }
        }
        pressOrder(f, bySize ? Qt::Key_4 : Qt::Key_2);
        QCOMPARE(f.targets(), expected);
        pressOrder(f, Qt::Key_3);
        pressOrder(f, Qt::Key_5);
    }
}

void FileOrderTest::theOrderTellsHowManyFilesItPlacedOtherwise() {
    Album f;
    QVERIFY(f.ready());
    QWidget* progress = f.progress();
    auto* text = f.form->findChild<QLabel*>(QStringLiteral("OrderProgressText"));
    auto* button = f.form->findChild<QPushButton*>(QStringLiteral("OrderCancel"));
    // c.txt and the two pictures have no date taken.
    f.press(Qt::Key_1);
    QCOMPARE(f.targets(), kByDateTaken);
    QVERIFY(progress->isVisible());
    QCOMPARE(text->text(), QStringLiteral("3 file(s) without a date taken are placed by their modification time."));
    QVERIFY(!f.progressBar()->isVisible());
    QCOMPARE(button->text(), QStringLiteral("OK"));
    // The whole text shows, over the foot of the lists.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    QCOMPARE(progress->geometry().bottom(), Controls(f.form).RenFiles->geometry().bottom());
    // Escape closes it, not the window.
    QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_Escape);
    QVERIFY(!progress->isVisible());
    QVERIFY(f.form->isVisible());

    // Other keys have nothing of the kind to tell, and a new order closes what the last told.
    f.press(Qt::Key_1);
    QVERIFY(progress->isVisible());
    f.press(Qt::Key_2);
    QVERIFY(!progress->isVisible());
    // Photos with their dates, nothing to tell.
    FormFixture::selectRows(Controls(f.form).RenFiles, {0, 6});
    QCOMPARE(f.targets()[0], std::string("d.mp4"));
    QCOMPARE(f.targets()[6], std::string("b.jpg"));
    f.press(Qt::Key_1);
    QVERIFY(!progress->isVisible());

    // A file gone since it was chosen comes last, and the order says so; OK closes it.
    ::unlink(f.dir.file("e.jpg").c_str());
    Controls(f.form).RenFiles->clearSelection();
    f.press(Qt::Key_1);
    QCOMPARE(f.targets().back(), std::string("e.jpg"));
    QCOMPARE(text->text(), QStringLiteral("3 file(s) without a date taken are placed by their modification time. "
                                          "1 file(s) could not be read and are placed last."));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!progress->isVisible());
    QVERIFY(!f.form->ordering().reading());
    QVERIFY(f.messages.shown.empty());
}

void FileOrderTest::aHostileFilmCostsItsBoundAndQuitEndsItsReadingAtOnce() {
    const Names names{"a.jpg", "hostile.jpg", "hostile.mp4", "notes.txt"};
    FormFixture f(names);
    QVERIFY(f.ready());
    f.dir.write("a.jpg", media::WithDateTaken(media::Jpeg(), "2024:06:15 14:03:27"));
    // A QuickTime film under a photo's name.
    f.dir.write("hostile.jpg", media::HostileMovie("qt  "));
    f.dir.write("hostile.mp4", media::HostileMovie("isom"));
    f.dir.write("notes.txt", "hello");
    for (const auto& [name, year] : {std::pair{"hostile.mp4", 2017}, {"hostile.jpg", 2018}, {"notes.txt", 2019}}) {
        media::SetModified(f.dir.file(name), newYear(year));
    }
    f.release(Controls(f.form).Accept, Qt::ShiftModifier);
    QCOMPARE(f.targets(), names);

    // Each hostile film costs its bound on the one thread a few files are read on, and counts by its
    // modification time.
    QElapsedTimer waited;
    waited.start();
    QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_1, Qt::ControlModifier);
    const int bound = static_cast<int>(ordano::kDateReadTime.count());
    QTRY_VERIFY_WITH_TIMEOUT(!f.form->ordering().reading(), 3 * bound);
    QVERIFY(waited.elapsed() < 2 * bound + 2000);
    QCOMPARE(f.targets(), (Names{"hostile.mp4", "hostile.jpg", "notes.txt", "a.jpg"}));
    QCOMPARE(f.form->findChild<QLabel*>(QStringLiteral("OrderProgressText"))->text(),
             QStringLiteral("3 file(s) without a date taken are placed by their modification time."));
    QCOMPARE(ChildProcesses(), std::vector<pid_t>{});

    // Quit while a reader is in a film: the window goes, and with it every reader and thread, at once.
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const auto threadsBefore = threads();
    QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_1, Qt::ControlModifier);
    QTRY_VERIFY(!ChildProcesses().empty());
    QTest::qWait(300);
    QVERIFY(f.form->ordering().reading());
    waited.restart();
    QTest::mouseClick(Controls(f.form).Cancelar, Qt::LeftButton);
    QVERIFY(!f.form->isVisible());
    QVERIFY(threads() > threadsBefore);
    f.form.reset();
    QVERIFY(waited.elapsed() < bound / 4);
    QCOMPARE(ChildProcesses(), std::vector<pid_t>{});
    QCOMPARE(threads(), threadsBefore);
}

// Rename, Enter and the extension dialog's Proceed wait while the dates are read, with the progress and its
// Cancel in sight; once the order is applied the batch numbers the files in it.
void FileOrderTest::aBatchWaitsForTheOrderBeingRead() {
    for (const bool dialogFirst : {false, true}) {
        Album f;
        QVERIFY(f.ready());
        ordano::CommandButton* rename = Controls(f.form).Renomear;
        if (dialogFirst) {
            rename->click();
            QVERIFY(f.form->extensionDialog() != nullptr);
            f.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.form));
        }
        Controls(f.form).RenFiles->setFocus();
        FormFixture::selectRows(Controls(f.form).RenFiles, {});
        HeldFile held(f.fileLayer);
        QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_2, Qt::ControlModifier);
        QVERIFY(f.ordering().reading());
        QVERIFY(!rename->isEnabled());
        QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_Return);
        QTRY_VERIFY(f.progress()->isVisible());
        auto* cancel = f.form->findChild<QPushButton*>(QStringLiteral("OrderCancel"));
        QVERIFY(cancel->isVisible() && cancel->isEnabled());
        // Enter on the progress, a click on Rename, Proceed in the dialog: all wait.
        QTest::keyClick(cancel, Qt::Key_Return);
        QTest::mouseClick(rename, Qt::LeftButton);
        if (dialogFirst) {
            ExtensionControls dialog(f.form->extensionDialog());
            QVERIFY(!dialog.Command1->isEnabled());
            QTest::keyClick(dialog.ChangeString, Qt::Key_Return);
            QVERIFY(f.form->extensionDialog() != nullptr);
        } else {
            QVERIFY(f.form->extensionDialog() == nullptr);
        }
        QVERIFY(f.ordering().reading());
        QVERIFY(f.progress()->isVisible());
        QCOMPARE(f.dir.names().size(), kAlbum.size());
        QVERIFY(f.messages.shown.empty());

        held.release();
        QTRY_VERIFY(!f.ordering().reading());
        QCOMPARE(f.targets(), (Names{"d.mp4", "a.jpg", "c.txt", "e.jpg", "f9.png", "f10.png", "b.jpg"}));
        QVERIFY(rename->isEnabled());
        if (!dialogFirst) {
            QTest::keyClick(Controls(f.form).RenFiles, Qt::Key_Return);
            QVERIFY(f.form->extensionDialog() != nullptr);
        }
        ExtensionControls dialog(f.form->extensionDialog());
        QVERIFY(dialog.Command1->isEnabled());
        QTest::keyClick(dialog.ChangeString, Qt::Key_Return);
        QTRY_VERIFY(f.form->extensionDialog() == nullptr);
        QCOMPARE(f.dir.names(), (Names{"UNTITLED0001.mp4", "UNTITLED0002.jpg", "UNTITLED0003.txt", "UNTITLED0004.jpg",
                                       "UNTITLED0005.png", "UNTITLED0006.png", "UNTITLED0007.jpg"}));
        QCOMPARE(f.dir.contentOf("UNTITLED0003.txt"), std::string("hello"));
    }
}

// While the progress shows, the focus is on its Cancel, which a screen reader finds in a dialog named by the
// reading, with the count of files read as a value; Cancel and Escape give the focus back where it was.
void FileOrderTest::theProgressHoldsTheFocusAndGivesItBack() {
    for (const bool escape : {false, true}) {
        for (QWidget* (*focus)(SelectForm*) : {+[](SelectForm* form) -> QWidget* { return Controls(form).RenFiles; },
                                               +[](SelectForm* form) -> QWidget* { return Controls(form).StNumber; }}) {
            Album f;
            QVERIFY(f.ready());
            QWidget* before = focus(f.form);
            before->setFocus();
            HeldFile held(f.fileLayer);
            QTest::keyClick(before, Qt::Key_1, Qt::ControlModifier);
            QTRY_VERIFY(f.progress()->isVisible());
            auto* cancel = f.form->findChild<QPushButton*>(QStringLiteral("OrderCancel"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cancel));

            QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(f.progress());
            QCOMPARE(panel->role(), QAccessible::Dialog);
            QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Reading the dates taken…"));
            QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.progressBar());
            QVERIFY(bar->valueInterface() != nullptr);
            QCOMPARE(bar->valueInterface()->currentValue().toInt(), f.progressBar()->value());
            QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 7);
            QVERIFY(QAccessible::queryAccessibleInterface(cancel)
                        ->text(QAccessible::Description)
                        .contains(QStringLiteral("Escape")));

            if (escape) {
                QTest::keyClick(cancel, Qt::Key_Escape);
            } else {
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
            QVERIFY(!f.ordering().reading());
            QCOMPARE(QApplication::focusWidget(), before);
            QVERIFY(f.form->isVisible());
        }
    }
}

QTEST_MAIN(FileOrderTest)
#include "FileOrderTest.moc"
