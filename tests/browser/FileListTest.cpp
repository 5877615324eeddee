// SPDX-License-Identifier: GPL-3.0-or-later
// The file list box: its listing, pattern, rereading, selection and names that are not UTF-8.
#include <QSignalSpy>
#include <QTest>

#include "tests/browser/BrowserTest.h"
#include "tests/support/TempDir.h"
#include "ui/browser/FileList.h"

using Rows = std::vector<std::size_t>;
using Steps = std::vector<std::pair<int, int>>;  // a row (-1: the Down key) and the modifiers held

// A shown file list on a temporary directory of the names given. A test goes on only once it is up:
// QVERIFY(s.ready()).
struct Shown {
    // The list is shown but not yet pointed at the directory. Each test does that itself, so files
    // and directories it adds before loading are listed as well.
    explicit Shown(const Names& names = {}) : list(files) {
        for (const std::string& name : names) {
            dir.touch(name);
        }
        list.resize(300, 400);
        list.show();
        m_ready = QTest::qWaitForWindowExposed(&list);
    }
    // Whether the list was shown.
    [[nodiscard]] bool ready() const { return m_ready; }
    // The names as stored on disk, not as displayed, so that names which cannot be decoded compare
    // exactly.
    Names listed() const {
        Names names;
        for (std::size_t row = 0; row < list.count(); ++row) {
            names.push_back(list.nativeName(row));
        }
        return names;
    }

    // The list is built with files and so is declared after it; on destruction it goes first.
    TempDir dir;
    ordano::FileLayer files;
    ordano::FileList list;

private:
    bool m_ready = false;
};

// Loads real directories into a shown list and compares the rows by their native names. Path and
// pattern are kept by the list: load sets both, setPath and setPattern one each, and reread uses
// them as they are. Rows are numbered from 0 in listed order, and the selection tests refer to
// those numbers.
class FileListTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheMatchingFilesInNaturalOrder();
    void startsWithStarDotStar();
    void aFailingReadListsNothingAndKeepsThePath();
    void rereadsWithTheSamePattern();
    void selectsWithClicksShiftAndCtrl_data();
    void selectsWithClicksShiftAndCtrl();
    void listsANameThatIsNotUtf8Intact();
};

void FileListTest::listsTheMatchingFilesInNaturalOrder() {
    Shown s({"IMG10.jpg", "img2.JPG", "b.png", "c.txt", ".d.jpg"});
    QVERIFY(s.ready());
    // Matches "*.jpg" by name, but is a directory and must not be listed.
    s.dir.mkdir("dir.jpg");
    QCOMPARE(s.list.load(s.dir.path(), QStringLiteral("*.jpg; *.png")), 0);
    QCOMPARE(s.list.path(), s.dir.path());
    QCOMPARE(s.list.pattern(), QStringLiteral("*.jpg; *.png"));
    // Patterns are separated by ";" with the space ignored, and letter case does not count:
    // "*.jpg" finds img2.JPG. The 2 sorts before the 10 by value. c.txt matches neither pattern,
    // and .d.jpg is left out as a hidden file.
    QCOMPARE(s.listed(), (Names{"b.png", "img2.JPG", "IMG10.jpg"}));
    QCOMPARE(s.list.model()->rowCount(), 3);
    QCOMPARE(s.list.model()->index(1, 0).data().toString(), QStringLiteral("img2.JPG"));

    // A pattern that itself begins with a dot brings the hidden files in. The list is read again
    // at once, without another load.
    QCOMPARE(s.list.setPattern(QStringLiteral(".*")), 0);
    QCOMPARE(s.listed(), (Names{".d.jpg"}));
}

void FileListTest::startsWithStarDotStar() {
    Shown s({"README", "a.b", ".profile"});
    QVERIFY(s.ready());
    QCOMPARE(s.list.pattern(), QStringLiteral("*.*"));
    QCOMPARE(s.list.setPath(s.dir.path()), 0);
    // "*.*" stands for all names here: README is listed although it has no dot, while the hidden
    // .profile is not.
    QCOMPARE(s.listed(), (Names{"a.b", "README"}));
}

void FileListTest::aFailingReadListsNothingAndKeepsThePath() {
    Shown s({"a.txt"});
    QVERIFY(s.ready());
    QCOMPARE(s.list.setPath(s.dir.path()), 0);
    // The path and pattern kept are the new ones, even though reading failed. The rows of the
    // earlier directory must be gone, or a.txt would appear to lie in the missing one.
    QCOMPARE(s.list.load(s.dir.file("missing"), QStringLiteral("*.txt")), ENOENT);
    QCOMPARE(s.list.count(), std::size_t(0));
    QCOMPARE(s.list.path(), s.dir.file("missing"));
    QCOMPARE(s.list.pattern(), QStringLiteral("*.txt"));
    QCOMPARE(s.list.selectedRows(), Rows{});
}

void FileListTest::rereadsWithTheSamePattern() {
    Shown s({"a.txt", "b.md"});
    QVERIFY(s.ready());
    QCOMPARE(s.list.load(s.dir.path(), QStringLiteral("*.txt")), 0);
    // Both files are new, but d.md does not match the pattern still in force, so one of them
    // appears.
    s.dir.touch("c.txt");
    s.dir.touch("d.md");
    QCOMPARE(s.list.reread(), 0);
    QCOMPARE(s.listed(), (Names{"a.txt", "c.txt"}));
}

void FileListTest::selectsWithClicksShiftAndCtrl_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Rows>("selected");
    // Plain numbers, because Steps holds pairs of int; the test turns them back into modifiers.
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("a click selects one row") << Steps{{2, 0}} << Rows{2};
    QTest::newRow("another click replaces it") << Steps{{2, 0}, {4, 0}} << Rows{4};
    QTest::newRow("shift-click selects a range") << Steps{{1, 0}, {3, shift}} << Rows{1, 2, 3};
    // The range runs from the row clicked first, whichever direction the second click lies in: 4,
    // then 1 with Shift, gives 1 to 4.
    QTest::newRow("shift-click upwards") << Steps{{4, 0}, {1, shift}} << Rows{1, 2, 3, 4};
    QTest::newRow("ctrl-click adds a row") << Steps{{1, 0}, {3, shift}, {5, ctrl}} << Rows{1, 2, 3, 5};
    // Builds on the row before: 1 to 3 by range, 5 added, then 2 taken out of the middle, which
    // leaves 1, 3 and 5.
    QTest::newRow("ctrl-click removes a row") << Steps{{1, 0}, {3, shift}, {5, ctrl}, {2, ctrl}} << Rows{1, 3, 5};
    // Starts from the clicked row 0 and goes down twice with Shift held, so rows 0, 1 and 2 end up
    // selected.
    QTest::newRow("shift-down extends") << Steps{{0, 0}, {-1, shift}, {-1, shift}} << Rows{0, 1, 2};
}

void FileListTest::selectsWithClicksShiftAndCtrl() {
    QFETCH(Steps, steps);
    QFETCH(Rows, selected);
    // Six files give rows 0 to 5, and f1 is row 0. The highest row used in the table is 5.
    Shown s({"f1", "f2", "f3", "f4", "f5", "f6"});
    QVERIFY(s.ready());
    QCOMPARE(s.list.setPath(s.dir.path()), 0);
    s.list.setFocus();
    for (const auto& [row, modifiers] : steps) {
        if (row < 0) {
            QTest::keyClick(&s.list, Qt::Key_Down, Qt::KeyboardModifiers(modifiers));
        } else {
            clickRow(s.list, row, Qt::KeyboardModifiers(modifiers));
        }
    }
    // Compared in order too: the rows come back ascending, not in the order they were clicked.
    QCOMPARE(s.list.selectedRows(), selected);
    // isSelected has to agree with selectedRows for every row, the unselected ones included.
    for (std::size_t row = 0; row < s.list.count(); ++row) {
        QCOMPARE(s.list.isSelected(row), std::find(selected.begin(), selected.end(), row) != selected.end());
    }
}

void FileListTest::listsANameThatIsNotUtf8Intact() {
    const std::string latin1 = "caf\xe9.jpg";
    Shown s({latin1, "cafe.jpg"});
    QVERIFY(s.ready());
    // The undecodable byte must not keep the name from matching, and upper case in the pattern
    // must find the lower-case extension.
    QCOMPARE(s.list.load(s.dir.path(), QStringLiteral("*.JPG")), 0);
    QCOMPARE(s.listed(), (Names{"cafe.jpg", latin1}));
    QCOMPARE(s.list.displayName(1), QStringLiteral("caf\uFFFD.jpg"));
    clickRow(s.list, 1);
    QCOMPARE(s.list.selectedRows(), Rows{1});
    // From the selected row back to the bytes on disk: the displayed name has lost the original
    // byte, so file operations have to go through nativeName.
    QCOMPARE(s.list.nativeName(s.list.selectedRows().front()), latin1);
}

QTEST_MAIN(FileListTest)
#include "FileListTest.moc"
