// SPDX-License-Identifier: GPL-3.0-or-later
// Runs as a German user would start the program: LANGUAGE=de and LC_ALL=de_DE.UTF-8.
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/FileErrors.h"
#include "tests/ui/FormFixture.h"
#include "ui/FileErrorBox.h"
#include "ui/Translations.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Contact.h"
#include "ui/windows/Extension.h"

// Checks that the windows, the hint line and the message boxes speak German while numbers keep
// their decimal point. The translations are a member of the test object, so they are in place
// before a test function builds its first window and stay until the last one is gone. Each
// function works on its own FormFixture, so text typed into one form doesn't reach the next.
class GermanWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowsShowGermanTexts();
    void numbersKeepTheirPoint();

private:
    // As the program does at start, from the user's locale.
    ordano::Translations m_translations;
};

void GermanWindowTest::theWindowsShowGermanTexts() {
    QVERIFY(m_translations.translated());
    FormFixture f;
    QVERIFY(f.ready());
    QCOMPARE(Controls(f.form).Renomear->text(), QStringLiteral("&UMBENENNEN"));
    QCOMPARE(Controls(f.form).Accept->text(), QStringLiteral(">> &AUSWÄHLEN >>"));
    QCOMPARE(Controls(f.form).Cancelar->accessibleDescription(), QStringLiteral("Hier klicken zum Beenden."));
    QCOMPARE(Controls(f.form).Image1->picture().toImage(), QPixmap(":/ordano/pictures/de/background.bmp").toImage());
    f.form->ImprimaRodape(4);
    QCOMPARE(Controls(f.form).Rodape->text(), QStringLiteral("Hier klicken zum Beenden."));

    const auto dialog = std::make_unique<Extension>(*f.form, Extension::BatchRunner());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("DATEINAMENSERWEITERUNG"));
    QCOMPARE(Controls(dialog.get()).Command1->text(), QStringLiteral("&Ausführen"));

    const auto about = std::make_unique<AboutWindow>(nullptr);
    about->present();
    Controls(about.get()).Command1->click();
    QVERIFY(Controls(about.get())
                .Picture1->lines()
                .contains(QStringLiteral("     Strg+Z: letzte Änderung zurücknehmen, auch die Umbenennung")));

    // The core's text through the shared table, and Qt's own buttons.
    ordano::ReportFileError(SharedCode::MakeFileError(ENOSPC, "/x"), f.messages);
    QCOMPARE(f.messages.shown.back().title, "DATENTRÄGERFEHLER");
    QCOMPARE(f.messages.shown.back().text, "Der Datenträger ist voll.");
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
}

// German writes 0,5; the number boxes, the number list and the names keep the point.
void GermanWindowTest::numbersKeepTheirPoint() {
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    FormFixture f({"a", "b", "c"});
    QVERIFY(f.ready());
    Controls(f.form).IncrementValue->setText(QStringLiteral("2.6"));
    f.form->AddToRenlist(true);
    f.form->RedrawNumbers();
    QCOMPARE(f.numbers(), (Names{" 1", " 4", " 7"}));

    Controls(f.form).IncrementValue->setText(QStringLiteral("0.5"));
    Controls(f.form).Renomear->click();
    Extension* dialog = f.form->extensionDialog();
    QVERIFY(dialog != nullptr);
    Controls(dialog).ChangeString->setText(QString());
    Controls(dialog).Command1->click();
    QCOMPARE(f.dir.names(), (Names{"UNTITLED0001", "UNTITLED0002", "UNTITLED01.5"}));
}

QTEST_MAIN(GermanWindowTest)
#include "GermanWindowTest.moc"
