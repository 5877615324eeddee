// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "DriveList.h"
#include "Extension.h"
#include "FormFixture.h"

namespace {

// Renames the target list through the extension dialog's Proceed, as a user does.
void proceed(FormFixture& f) {
    f.form->Renomear->click();
    QVERIFY(f.form->extensionDialog() != nullptr);
    f.form->extensionDialog()->Command1->click();
    QTRY_VERIFY(f.form->extensionDialog() == nullptr);
}

// Ctrl+Z where no text box has the focus; returns the questions it asked.
std::vector<std::string> undo(FormFixture& f, QWidget* focus = nullptr) {
    focus = focus != nullptr ? focus : f.form->RenFiles;
    focus->setFocus();
    const std::size_t before = f.messages.shown.size();
    // With the text a keyboard gives it: the control character, not "z".
    QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_Z, QString(QChar(0x1a)), Qt::ControlModifier);
    std::vector<std::string> questions;
    for (std::size_t i = before; i < f.messages.shown.size(); ++i) {
        if (f.messages.shown[i].question) {
            questions.push_back(f.messages.shown[i].title + ": " + f.messages.shown[i].text);
        }
    }
    return questions;
}

const std::string kExistsMessage =
    "Renaming the file will result in two files with the same name on the same directory.  Please, change the "
    "prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within the range of SOURCE FILES!";

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlZTakesTheLastBatchBack();
    void noKeepsTheBatchAndATextBoxKeepsItsOwnUndo();
    void aBatchThatStoppedPartwayIsTakenBackForWhatItRenamed();
    void aTakenNameStopsTheUndoBeforeAnythingMoves();
    void onlyTheMostRecentBatchCounts();
    void theRealQuestionHasYesAndNo();
};

void UndoTest::ctrlZTakesTheLastBatchBack() {
    FormFixture f({"b.jpg", "UNTITLED0002.jpg", "c.jpg"});
    QVERIFY(undo(f).empty());  // nothing to undo yet

    // UNTITLED0002.jpg moves away before b.jpg takes its name, so only the last-first order can undo it.
    f.choose({2});
    f.choose({0, 1});
    QCOMPARE(f.targets(), (Names{"UNTITLED0002.jpg", "b.jpg", "c.jpg"}));
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001.jpg", "UNTITLED0002.jpg", "UNTITLED0003.jpg"}));

    for (QWidget* focus : std::initializer_list<QWidget*>{f.form->NameList, f.form->Dir1, f.form->Drive1}) {
        f.messages.answer = false;
        QCOMPARE(undo(f, focus), (std::vector<std::string>{"UNDO: Undo the renaming of 3 file(s)?"}));
    }
    f.messages.answer = true;
    f.form->AddToRenlist(true);
    QCOMPARE(undo(f, f.form->Accept), (std::vector<std::string>{"UNDO: Undo the renaming of 3 file(s)?"}));

    QCOMPARE(f.dir.names(), (Names{"UNTITLED0002.jpg", "b.jpg", "c.jpg"}));
    for (const std::string& name : f.dir.names()) {
        QCOMPARE(f.dir.contentOf(name), name);
    }
    QCOMPARE(f.listed(), (Names{"b.jpg", "c.jpg", "UNTITLED0002.jpg"}));
    QVERIFY(f.targets().empty());
    QVERIFY(f.numbers().empty());
    QCOMPARE(f.messages.shown.size(), 4u);  // the questions, no other message

    QVERIFY(undo(f).empty());  // once only
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0002.jpg", "b.jpg", "c.jpg"}));
}

void UndoTest::noKeepsTheBatchAndATextBoxKeepsItsOwnUndo() {
    FormFixture f({"a", "b"});
    f.form->AddToRenlist(true);
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002"}));

    f.form->FinalPreffix->setFocus();
    f.form->FinalPreffix->selectAll();
    QTest::keyClicks(f.form->FinalPreffix, "HOLIDAY");
    QVERIFY(undo(f, f.form->FinalPreffix).empty());
    QCOMPARE(f.form->FinalPreffix->text(), QStringLiteral("UNTITLED"));
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002"}));

    f.messages.answer = false;
    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002"}));
    QCOMPARE(f.listed(), (Names{"UNTITLED0001", "UNTITLED0002"}));

    // Ctrl with another key, or Z with another modifier, is no undo.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Z, Qt::KeyboardModifiers(Qt::AltModifier)},
                                         std::pair{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                                         std::pair{Qt::Key_Y, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        const std::size_t before = f.messages.shown.size();
        QTest::keyClick(f.form->RenFiles, key, modifiers);
        QCOMPARE(f.messages.shown.size(), before);
    }
    f.messages.answer = true;
    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.dir.names(), (Names{"a", "b"}));
}

void UndoTest::aBatchThatStoppedPartwayIsTakenBackForWhatItRenamed() {
    FormFixture f({"a", "b", "c", "d", "e"});
    f.form->AddToRenlist(true);
    f.fileLayer.fail(FailingFileLayer::Call::RenameNoReplace, EIO, 3);
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "d", "e"}));
    QCOMPARE(f.targets(), (Names{"UNTITLED0001", "UNTITLED0002", "c", "d", "e"}));

    QCOMPARE(undo(f), (std::vector<std::string>{"UNDO: Undo the renaming of 2 file(s)?"}));
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c", "d", "e"}));
    QCOMPARE(f.dir.contentOf("a"), std::string("a"));
    QCOMPARE(f.listed(), (Names{"a", "b", "c", "d", "e"}));
    QVERIFY(f.targets().empty());
    QVERIFY(undo(f).empty());
}

void UndoTest::aTakenNameStopsTheUndoBeforeAnythingMoves() {
    FormFixture f({"a", "b", "c"});
    f.form->AddToRenlist(true);
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003"}));

    // Another program makes a file under an old name; undoing the last file first would succeed.
    const int fd = ::open(f.dir.file("a").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0 && ::write(fd, "another\n\xff", 9) == 9);
    ::close(fd);
    f.form->AddToRenlist(true);
    const Names targets = f.targets();

    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.messages.shown.size(), 2u);
    QCOMPARE(f.messages.shown[1].text, kExistsMessage);
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED0003", "a"}));
    QCOMPARE(f.dir.contentOf("a"), std::string("another\n\xff"));
    QCOMPARE(f.dir.contentOf("UNTITLED0003"), std::string("c"));
    QCOMPARE(f.targets(), targets);  // nothing moved, nothing refreshed

    // A file gone meanwhile stops it too, with its own message; once both are mended, the undo goes through.
    std::filesystem::remove(f.dir.file("a"));
    std::filesystem::rename(f.dir.file("UNTITLED0002"), f.dir.file("elsewhere"));
    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.messages.shown.size(), 4u);
    QCOMPARE(f.messages.shown[3].title, std::string("DISK ERROR"));
    QCOMPARE(f.messages.shown[3].text, std::string("No such file or directory\r\r") + f.dir.file("UNTITLED0002"));
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0003", "elsewhere"}));

    std::filesystem::rename(f.dir.file("elsewhere"), f.dir.file("UNTITLED0002"));
    QCOMPARE(undo(f).size(), 1u);
    QCOMPARE(f.dir.names(), (Names{"a", "b", "c"}));
}

void UndoTest::onlyTheMostRecentBatchCounts() {
    FormFixture f({"a", "b", "c"});
    f.choose({0});
    proceed(f);
    f.form->FinalPreffix->setText(QStringLiteral("P"));
    f.choose({0, 1});  // b and c, listed before UNTITLED0001
    QCOMPARE(f.targets(), (Names{"b", "c"}));
    proceed(f);
    QCOMPARE(f.dir.names(), (Names{"P0001", "P0002", "UNTITLED0001"}));

    QCOMPARE(undo(f), (std::vector<std::string>{"UNDO: Undo the renaming of 2 file(s)?"}));
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "b", "c"}));
    QVERIFY(undo(f).empty());

    // A batch that renamed nothing leaves nothing to undo either.
    f.choose({0});  // b
    proceed(f);
    f.choose({0});  // c
    f.form->FinalPreffix->setText(QStringLiteral("UNTITLED"));
    f.form->StNumber->setText(QStringLiteral("0001"));
    proceed(f);  // its target is taken
    QCOMPARE(f.messages.shown.back().text, kExistsMessage);
    QVERIFY(undo(f).empty());
    QCOMPARE(f.dir.names(), (Names{"P0001", "UNTITLED0001", "c"}));
}

void UndoTest::theRealQuestionHasYesAndNo() {
    for (const bool yes : {true, false}) {
        QString seen;
        QTimer watcher;
        watcher.setInterval(10);
        int ticks = 0;
        connect(&watcher, &QTimer::timeout, [&] {
            if (++ticks > 500) {
                watcher.stop();  // never hang: the missing box fails below
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            watcher.stop();
            seen = box->windowTitle() + QLatin1Char('|') + box->text();
            QVERIFY(box->button(QMessageBox::Yes) != nullptr && box->button(QMessageBox::No) != nullptr);
            if (yes) {
                box->button(QMessageBox::Yes)->click();
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        watcher.start();
        QCOMPARE(ordano::AskYesNo(QStringLiteral("UNDO"), QStringLiteral("Undo the renaming of 1 file(s)?")), yes);
        QCOMPARE(seen, QStringLiteral("UNDO|Undo the renaming of 1 file(s)?"));
    }
}

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
