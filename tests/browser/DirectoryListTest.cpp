// SPDX-License-Identifier: GPL-3.0-or-later
// The directory list.
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "tests/browser/BrowserTest.h"
#include "tests/support/TempDir.h"
#include "ui/browser/DirectoryList.h"

// A shown directory list on a temporary tree: sub10, sub2 and a hidden .git beside a file. A test goes on only
// once it is up: QVERIFY(t.ready()).
struct Tree {
    // The tree is complete before setPath reads it. Where the window is not exposed, setPath is
    // skipped and ready() stays false, so both failures reach the test through one check.
    Tree() : list(files) {
        dir.mkdir("sub10");
        dir.mkdir("sub2");
        dir.mkdir(".git");
        dir.touch("file.txt");
        TempDir::touchAt(dir.file("sub2"), "deep.txt");
        list.resize(300, 400);
        list.show();
        m_ready = QTest::qWaitForWindowExposed(&list) && list.setPath(dir.path()) == 0;
    }
    // Whether the list was shown on the tree.
    [[nodiscard]] bool ready() const { return m_ready; }
    // The rows as full paths, through the highlight.
    Names rows() {
        Names paths;
        // The sweep below moves the highlight over every row, so the row is kept and set again at
        // the end. Tests rely on that when they compare the highlight after calling this.
        const int keep = list.currentRow();
        for (int row = 0; row < list.count(); ++row) {
            list.setCurrentRow(row);
            paths.push_back(list.highlightedPath());
        }
        list.setCurrentRow(keep);
        return paths;
    }
    // The rows expected down to the directory itself. "/tmp/x" gives "/", then "/tmp" from the
    // slash at position 4, then the whole path. The path has to be absolute, without a trailing
    // slash and not the root: "/" would come out twice.
    Names ancestorsAndSelf(const std::string& path) const {
        Names paths{"/"};
        for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            paths.push_back(path.substr(0, slash));
        }
        paths.push_back(path);
        return paths;
    }

    // The order matters: list is built with files, so files is declared before it. Destruction
    // runs the other way, and the list goes before the file layer and the directory.
    TempDir dir;
    ordano::FileLayer files;
    ordano::DirectoryList list;

private:
    bool m_ready = false;
};

// Drives a real, shown list with keys and clicks and reads back its path, its highlight and its
// signals. Two states are kept apart throughout: path() is the directory that is open,
// highlightedPath() the row the user is on. Moving the highlight leaves the path alone; opening a
// row or calling setPath changes it. Each test builds its own Tree, so none depends on what
// another has changed on disk.
class DirectoryListTest : public QObject {
    Q_OBJECT
private slots:
    void showsAncestorsThenTheDirectoryThenItsSubdirectories();
    void showsTheRootAlone();
    void normalisesThePath();
    void arrowsHomeEndAndClicksOnlyMoveTheHighlight_data();
    void arrowsHomeEndAndClicksOnlyMoveTheHighlight();
    void doubleClickOrEnterOpensTheHighlightedEntry_data();
    void doubleClickOrEnterOpensTheHighlightedEntry();
    void spaceOnlySignals();
    void signalsAChangeOfPathOnly();
    void aFailingPathIsReportedAndChangesNothing();
    void aFailingOpenIsSignalled();
    void opensADirectoryWhoseNameIsNotUtf8();
};

void DirectoryListTest::showsAncestorsThenTheDirectoryThenItsSubdirectories() {
    Tree t;
    QVERIFY(t.ready());
    QCOMPARE(t.list.path(), t.dir.path());
    Names expected = t.ancestorsAndSelf(t.dir.path());
    // Taken before the subdirectories are appended, while the directory is still the last element:
    // for "/tmp/x" the list has three entries and the row is 2.
    const int current = static_cast<int>(expected.size()) - 1;
    // sub2 stands before sub10, as numbers in names compare by value; plain text order would turn
    // them round. The hidden .git and file.txt are expected to be missing.
    expected.push_back(t.dir.file("sub2"));
    expected.push_back(t.dir.file("sub10"));
    QCOMPARE(t.rows(), expected);
    QCOMPARE(t.list.currentRow(), current);
    QCOMPARE(t.list.text(0), QStringLiteral("/"));
    // Rows show the last component alone, while highlightedPath() gives the full path.
    QCOMPARE(t.list.text(current), QString::fromStdString(std::filesystem::path(t.dir.path()).filename().string()));
    QCOMPARE(t.list.text(current + 1), QStringLiteral("sub2"));
    // The current row and the selection are separate things in an item view, so the selection is
    // checked for itself.
    QVERIFY(t.list.selectionModel()->isRowSelected(current));
}

void DirectoryListTest::showsTheRootAlone() {
    Tree t;
    QVERIFY(t.ready());
    QCOMPARE(t.list.setPath("/"), 0);
    QCOMPARE(t.list.path(), std::string("/"));
    QCOMPARE(t.list.currentRow(), 0);
    QCOMPARE(t.list.highlightedPath(), std::string("/"));
    // Row 0 is the root and the rows after it are its subdirectories, so this needs a machine
    // whose root has at least one that is listed.
    QVERIFY(t.list.count() > 1);
    t.list.setCurrentRow(1);
    QVERIFY(t.list.highlightedPath().starts_with('/'));
    // A second slash would mean that the name was joined to "/" with another separator, as in
    // "//usr".
    QVERIFY(t.list.highlightedPath().find('/', 1) == std::string::npos);
}

void DirectoryListTest::normalisesThePath() {
    Tree t;
    QVERIFY(t.ready());
    // Holds a doubled slash, a "..", a "." and a trailing slash at once; sub2 and the ".." cancel
    // out and sub10 is left.
    QCOMPARE(t.list.setPath(t.dir.path() + "//sub2/../sub10/./"), 0);
    QCOMPARE(t.list.path(), t.dir.file("sub10"));
    QCOMPARE(t.list.highlightedPath(), t.dir.file("sub10"));
}

void DirectoryListTest::arrowsHomeEndAndClicksOnlyMoveTheHighlight_data() {
    QTest::addColumn<QTestEventList>("input");
    QTest::addColumn<QString>("highlighted");  // relative to the directory; "/" for the root
    // The highlight starts on the directory's own row, so one Down reaches the row below it, sub2.
    QTestEventList down;
    down.addKeyClick(Qt::Key_Down);
    QTest::newRow("down goes to the first subdirectory") << down << QStringLiteral("sub2");
    QTestEventList end;
    end.addKeyClick(Qt::Key_End);
    QTest::newRow("end goes to the last subdirectory") << end << QStringLiteral("sub10");
    QTestEventList home;
    home.addKeyClick(Qt::Key_Home);
    QTest::newRow("home goes to the root") << home << QStringLiteral("/");
    // The page keys reach the first or last row just as long as the rows fit into one page of the
    // list, which Tree makes 400 pixels high.
    QTestEventList pageDown;
    pageDown.addKeyClick(Qt::Key_PageDown);
    QTest::newRow("page down goes to the last entry") << pageDown << QStringLiteral("sub10");
    QTestEventList pageUp;
    pageUp.addKeyClick(Qt::Key_PageUp);
    QTest::newRow("page up goes to the root") << pageUp << QStringLiteral("/");
    // sub2, then sub10, then back up to sub2.
    QTestEventList upDown;
    upDown.addKeyClick(Qt::Key_Down);
    upDown.addKeyClick(Qt::Key_Down);
    upDown.addKeyClick(Qt::Key_Up);
    QTest::newRow("up goes back") << upDown << QStringLiteral("sub2");
}

void DirectoryListTest::arrowsHomeEndAndClicksOnlyMoveTheHighlight() {
    QFETCH(QTestEventList, input);
    QFETCH(QString, highlighted);
    Tree t;
    QVERIFY(t.ready());
    // Created after Tree has set its path, so that first change is not counted.
    QSignalSpy changed(&t.list, &ordano::DirectoryList::pathChanged);
    t.list.setFocus();
    input.simulate(&t.list);
    const std::string expected = highlighted == QStringLiteral("/") ? "/" : t.dir.file(highlighted.toStdString());
    QCOMPARE(t.list.highlightedPath(), expected);

    // The click comes after the keys in every row of the table, so the checks below cover both
    // kinds of input: the highlight has moved, the path has not and no signal was sent.
    clickRow(t.list, t.list.count() - 1);
    QCOMPARE(t.list.highlightedPath(), t.dir.file("sub10"));
    QCOMPARE(t.list.path(), t.dir.path());
    QCOMPARE(changed.count(), 0);
}

void DirectoryListTest::doubleClickOrEnterOpensTheHighlightedEntry_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<bool>("toParent");
    QTest::newRow("double-click on a subdirectory") << true << false;
    QTest::newRow("double-click on the parent") << true << true;
    QTest::newRow("enter on a subdirectory") << false << false;
    QTest::newRow("enter on the parent") << false << true;
}

void DirectoryListTest::doubleClickOrEnterOpensTheHighlightedEntry() {
    QFETCH(bool, byMouse);
    QFETCH(bool, toParent);
    Tree t;
    QVERIFY(t.ready());
    QSignalSpy changed(&t.list, &ordano::DirectoryList::pathChanged);
    // The parent's row is directly above the directory's own and the first subdirectory, sub2,
    // directly below it.
    const int row = toParent ? t.list.currentRow() - 1 : t.list.currentRow() + 1;
    const std::string target =
        toParent ? std::filesystem::path(t.dir.path()).parent_path().string() : t.dir.file("sub2");
    if (byMouse) {
        // The plain click inside it may move the highlight but must not open anything: the list
        // would be refilled, and the double-click that follows would land on another entry.
        doubleClickRow(t.list, row);
    } else {
        t.list.setFocus();
        t.list.setCurrentRow(row);
        QTest::keyClick(&t.list, Qt::Key_Return);
    }
    QCOMPARE(t.list.path(), target);
    // After opening, the highlight is on the opened directory's own row, whether the way went up
    // or down.
    QCOMPARE(t.list.highlightedPath(), target);
    // Exactly one signal: an open handled both on the press and on the release would count two.
    QCOMPARE(changed.count(), 1);
}

void DirectoryListTest::spaceOnlySignals() {
    Tree t;
    QVERIFY(t.ready());
    QSignalSpy space(&t.list, &ordano::DirectoryList::spacePressed);
    QSignalSpy changed(&t.list, &ordano::DirectoryList::pathChanged);
    t.list.setFocus();
    // Moves the highlight away from the open directory, so that a Space which opened the entry
    // would show as a changed path.
    QTest::keyClick(&t.list, Qt::Key_End);
    QTest::keyClick(&t.list, Qt::Key_Space);
    QCOMPARE(space.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(t.list.path(), t.dir.path());
    QCOMPARE(t.list.highlightedPath(), t.dir.file("sub10"));
}

void DirectoryListTest::signalsAChangeOfPathOnly() {
    Tree t;
    QVERIFY(t.ready());
    QSignalSpy changed(&t.list, &ordano::DirectoryList::pathChanged);
    // The trailing slash is normalised away, leaving the path already set. The call succeeds
    // without a signal.
    QCOMPARE(t.list.setPath(t.dir.path() + "/"), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(t.list.setPath(t.dir.file("sub2")), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(t.list.setPath(t.dir.file("sub2")), 0);
    QCOMPARE(changed.count(), 1);
}

void DirectoryListTest::aFailingPathIsReportedAndChangesNothing() {
    Tree t;
    QVERIFY(t.ready());
    // Puts the highlight on sub10, away from its starting row, so a failed setPath that refilled
    // the list would be noticed.
    t.list.setCurrentRow(t.list.count() - 1);
    const Names before = t.rows();
    QSignalSpy changed(&t.list, &ordano::DirectoryList::pathChanged);
    // Failures come back as errno values: ENOENT for a name that does not exist, ENOTDIR for one
    // that exists but is a file.
    QCOMPARE(t.list.setPath(t.dir.file("missing")), ENOENT);
    QCOMPARE(t.list.setPath(t.dir.file("file.txt")), ENOTDIR);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(t.list.path(), t.dir.path());
    QCOMPARE(t.rows(), before);
    QCOMPARE(t.list.highlightedPath(), t.dir.file("sub10"));
}

void DirectoryListTest::aFailingOpenIsSignalled() {
    Tree t;
    QVERIFY(t.ready());
    QSignalSpy failed(&t.list, &ordano::DirectoryList::openFailed);
    // sub10 is empty, so a plain remove is enough. The list was read earlier and still has the
    // row, which is how a user comes to open a directory that has gone.
    std::filesystem::remove(t.dir.file("sub10"));
    t.list.setFocus();
    QTest::keyClick(&t.list, Qt::Key_End);
    // The Enter key of the number pad; the test of opening uses Key_Return, the main one.
    QTest::keyClick(&t.list, Qt::Key_Enter);
    QCOMPARE(failed.count(), 1);
    // The signal's first argument is the errno value, as setPath would return it. A key press has
    // no return value, so the signal is the way the error gets out.
    QCOMPARE(failed.at(0).at(0).toInt(), ENOENT);
    QCOMPARE(t.list.path(), t.dir.path());
    QCOMPARE(t.list.highlightedPath(), t.dir.file("sub10"));
}

void DirectoryListTest::opensADirectoryWhoseNameIsNotUtf8() {
    Tree t;
    QVERIFY(t.ready());
    // The byte e9 is é in Latin-1 but no complete character in UTF-8, so the name cannot be
    // decoded without loss.
    const std::string latin1 = "caf\xe9";
    t.dir.mkdir(latin1);
    TempDir::touchAt(t.dir.file(latin1), "x");
    QCOMPARE(t.list.setPath(t.dir.path() + "/."), 0);  // re-read: the same path
    const int row = t.list.currentRow() + 1;           // before sub10 and sub2
    QCOMPARE(t.list.text(row), QStringLiteral("caf\uFFFD"));
    doubleClickRow(t.list, row);
    // The text shown has a replacement character where the byte was and cannot be turned back into
    // the name. Opening works because the row keeps the original bytes.
    QCOMPARE(t.list.path(), t.dir.file(latin1));
    QCOMPARE(t.list.text(t.list.currentRow()), QStringLiteral("caf\uFFFD"));
}

QTEST_MAIN(DirectoryListTest)
#include "DirectoryListTest.moc"
