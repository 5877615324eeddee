// SPDX-License-Identifier: GPL-3.0-or-later
// A count reads as its language counts: the forms of one, of a few and of many where the language has them.
#include <QCoreApplication>
#include <QTest>

#include "Translations.h"

class CountFormsTest : public QObject {
    Q_OBJECT
private slots:
    void theUndoQuestionCountsAsItsLanguageDoes_data();
    void theUndoQuestionCountsAsItsLanguageDoes();
};

void CountFormsTest::theUndoQuestionCountsAsItsLanguageDoes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("question");
    const auto row = [](const char* language, int count, const char* question) {
        QTest::addRow("%s %d", language, count)
            << QString::fromLatin1(language) << count << QString::fromUtf8(question);
    };
    // Polish: 2 to 4 and 22 to 24 are a few, 5 to 21 and 25 many.
    row("pl", 1, "Cofnąć zmianę nazwy? 1 plik wróci do dawnej nazwy.");
    row("pl", 3, "Cofnąć zmianę nazw? 3 pliki wrócą do dawnych nazw.");
    row("pl", 5, "Cofnąć zmianę nazw? 5 plików wróci do dawnych nazw.");
    row("pl", 12, "Cofnąć zmianę nazw? 12 plików wróci do dawnych nazw.");
    row("pl", 22, "Cofnąć zmianę nazw? 22 pliki wrócą do dawnych nazw.");
    // Czech: 2 to 4 only are a few.
    row("cs", 1, "Vrátit přejmenování? 1 soubor dostane zpět svůj dřívější název.");
    row("cs", 4, "Vrátit přejmenování? 4 soubory dostanou zpět své dřívější názvy.");
    row("cs", 22, "Vrátit přejmenování? 22 souborů dostane zpět své dřívější názvy.");
    row("cs", 0, "Vrátit přejmenování? 0 souborů dostane zpět své dřívější názvy.");
    // Russian and Ukrainian: 21 counts as one, 11 to 14 as many.
    row("ru", 1, "Отменить переименование? 1 файл получит прежнее имя.");
    row("ru", 21, "Отменить переименование? 21 файл получит прежнее имя.");
    row("ru", 3, "Отменить переименование? 3 файла получат прежние имена.");
    row("ru", 11, "Отменить переименование? 11 файлов получат прежние имена.");
    row("uk", 1, "Скасувати перейменування? 1 файл отримає попередню назву.");
    row("uk", 24, "Скасувати перейменування? 24 файли отримають попередні назви.");
    row("uk", 14, "Скасувати перейменування? 14 файлів отримають попередні назви.");
    // Turkish names a counted thing in the singular.
    row("tr", 1, "1 dosyanın yeniden adlandırılması geri alınsın mı?");
    row("tr", 2, "2 dosyanın yeniden adlandırılması geri alınsın mı?");
    row("it", 1, "Annullare la rinomina di 1 file?");
    row("it", 2, "Annullare la rinomina dei 2 file?");
    row("nl", 1, "De hernoeming van 1 bestand ongedaan maken?");
    row("nl", 2, "De hernoeming van 2 bestanden ongedaan maken?");
    row("sv", 1, "Ångra namnbytet av 1 fil?");
    row("sv", 0, "Ångra namnbytet av 0 filer?");
}

void CountFormsTest::theUndoQuestionCountsAsItsLanguageDoes() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, question);
    const ordano::Translations translations{QLocale(language)};
    QVERIFY(translations.translated());
    QCOMPARE(QCoreApplication::translate("SelectForm", "Undo the renaming of %n file(s)?", nullptr, count), question);
}

QTEST_GUILESS_MAIN(CountFormsTest)
#include "CountFormsTest.moc"
