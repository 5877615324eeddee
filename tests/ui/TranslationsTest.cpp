// SPDX-License-Identifier: GPL-3.0-or-later
// The translations: the language chosen as the environment asks, every text translated, the counts in the plural
// forms of each language.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

#include "core/FileErrors.h"
#include "selection/DroppedFiles.h"
#include "selection/NativeNames.h"
#include "tests/support/OwnedWindow.h"
#include "tests/ui/FormFixture.h"
#include "tests/ui/LanguageRows.h"
#include "ui/FileErrorBox.h"
#include "ui/HintText.h"
#include "ui/SharedTexts.h"
#include "ui/Translations.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/Contact.h"
#include "ui/windows/Extension.h"
#include "ui/windows/Form1.h"

namespace {

// Sets environment variables for its life; an empty value unsets one.
class Environment {
public:
    // Saves each variable before it changes it, so that the destructor can put back what was
    // there. A name may be listed only once: the values return in list order, so for a name given
    // twice the last one put back would be the value its first entry had set.
    explicit Environment(const QList<std::pair<const char*, QString>>& variables) {
        for (const auto& [name, value] : variables) {
            // Whether the variable was set is kept apart from its value, because qgetenv returns
            // an empty array both for an unset variable and for an empty one.
            m_saved.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            if (value.isEmpty()) {
                qunsetenv(name);
            } else {
                qputenv(name, value.toLocal8Bit());
            }
        }
    }
    // A variable that was not set before is removed again instead of being left empty, so the
    // tests after this one find the environment as it was.
    ~Environment() {
        for (const Saved& saved : m_saved) {
            if (saved.set) {
                qputenv(saved.name, saved.value);
            } else {
                qunsetenv(saved.name);
            }
        }
    }
    // A copy would restore the same variables a second time, at the end of its own life, and undo
    // whatever had been set in between.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    struct Saved {
        // Only the pointer is kept, so the name must outlive the object; the test passes string
        // literals.
        const char* name;
        bool set;
        QByteArray value;
    };
    QList<Saved> m_saved;
};

// A text with a count, and how many plural forms its catalogue gives it.
struct PluralText {
    // Context and source are kept as UTF-8 bytes, the form in which QCoreApplication::translate
    // takes its keys.
    QByteArray context;
    QByteArray source;
    // Counted from the numerusform elements of the message.
    int forms = 0;
};

// The texts with a count in a language's catalogue, read from its source.
QList<PluralText> pluralTexts(const QString& language) {
    // The directory is a string literal supplied by the build and joined to the rest at compile
    // time. For pt_BR the name ends in /ordano_pt_BR.ts.
    QFile file(QStringLiteral(ORDANO_TRANSLATIONS_DIR "/ordano_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        // An empty list stands for a catalogue that can't be opened; the caller demands at least
        // three texts and so fails on it.
        return {};
    }
    QList<PluralText> texts;
    QXmlStreamReader ts(&file);
    // The name of a context comes before its messages, so the last one read holds for every
    // message up to the next name.
    QByteArray context;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (ts.name() == QLatin1String("name")) {
            context = ts.readElementText(QXmlStreamReader::SkipChildElements).toUtf8();
        } else if (ts.name() == QLatin1String("message") &&
                   ts.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")) {
            // The entry starts without a source. That empty source marks it as waiting for the
            // source element that follows inside the same message.
            texts.append({context, {}, 0});
        } else if (ts.name() == QLatin1String("source") && !texts.isEmpty() && texts.last().source.isEmpty()) {
            // Only an entry still waiting takes the source. That of a message without a count
            // finds the last entry already filled and is passed over, so it can't overwrite a
            // plural text.
            texts.last().source = ts.readElementText(QXmlStreamReader::SkipChildElements).toUtf8();
        } else if (ts.name() == QLatin1String("numerusform") && !texts.isEmpty()) {
            // These elements stand only in messages with a count, after their source, so the last
            // entry is the one they belong to.
            ++texts.last().forms;
        }
    }
    // A catalogue that breaks off or is malformed gives no texts at all, since a half-read list
    // would carry wrong numbers of forms.
    return ts.hasError() ? QList<PluralText>{} : texts;
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name and _data. The tests that
// need a language hold a Translations object in a named local until they end, and create it before
// they ask for texts or build windows.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageHasItsTranslation();
    void theLanguageIsTheFirstWantedThatACatalogueServes_data();
    void theLanguageIsTheFirstWantedThatACatalogueServes();
    void theEnvironmentAsksAsGettextReadsIt_data();
    void theEnvironmentAsksAsGettextReadsIt();
    void everyPluralFormIsUsedAndCarriesTheCount_data();
    void everyPluralFormIsUsedAndCarriesTheCount();
    void countsReadAsEachLanguageCounts_data();
    void countsReadAsEachLanguageCounts();
    void theSharedTableHoldsEveryTextOfTheCoreAndTheSelection();
    void aNameInASharedTextStaysAsItIs();
    void theWindowsShowThePicturesOfTheirLanguage_data();
    void theWindowsShowThePicturesOfTheirLanguage();
};

void TranslationsTest::everyLanguageHasItsTranslation() {
    // The languages with translated texts are one list and the catalogues another: English is
    // required only in the second, because its texts are already those of the source.
    const QStringList languages = ordano::TranslatedLanguages();
    QVERIFY(languages.contains(QStringLiteral("de")));
    QVERIFY(ordano::CatalogueLanguages().contains(QStringLiteral("en")));
    for (const QString& language : languages) {
        // Created anew in each round and gone at its end, so one language follows another within a
        // single process.
        const ordano::Translations translations{QLocale(language)};
        QCOMPARE(translations.language(), language);
        QVERIFY2(translations.translated(), qPrintable(language));
        QCOMPARE(ordano::Translations::installedLanguage(), language);
        // Qt's own, for the standard buttons.
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"),
                 qPrintable(language));
    }
    // After all the other languages, English must show the source's texts again, with nothing left
    // over from the last one installed.
    const ordano::Translations english{QLocale(QLocale::English, QLocale::UnitedStates)};
    QCOMPARE(english.language(), QStringLiteral("en"));
    QVERIFY(!english.translated());
    QCOMPARE(SharedCode::HintText(4), QStringLiteral("Click here to quit."));
}

// Each row gives the wanted languages in order of preference and the catalogue expected. A
// country's locale may fall back to its bare language, but never to another country's: de_AT finds
// de, while pt_PT finds neither pt_PT nor pt and doesn't take pt_BR.
void TranslationsTest::theLanguageIsTheFirstWantedThatACatalogueServes_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a language's own catalogue") << QStringList{"de"} << "de";
    QTest::newRow("a country's takes its language's") << QStringList{"de_AT"} << "de";
    QTest::newRow("as a locale names it, with its codeset") << QStringList{"fr_CA.UTF-8"} << "fr";
    QTest::newRow("as Qt names it") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("a variant is the language's") << QStringList{"es_ES@euro"} << "es";
    QTest::newRow("Portugal's Portuguese is not Brazil's") << QStringList{"pt_PT"} << "en";
    QTest::newRow("a bare language takes no country's") << QStringList{"pt"} << "en";
    // English counts as a language served, so the search ends at en_US and never reaches de,
    // although German has a catalogue.
    QTest::newRow("English first wins over a catalogue after it") << QStringList{"en_US", "de"} << "en";
    QTest::newRow("the first of two catalogues") << QStringList{"fr", "de"} << "fr";
    // Neither eo nor pt_PT has a catalogue to offer, so the third entry decides.
    QTest::newRow("one without a catalogue is passed over") << QStringList{"eo", "pt_PT", "es"} << "es";
    QTest::newRow("none served: English") << QStringList{"eo", "ja_JP"} << "en";
    QTest::newRow("nothing wanted: English") << QStringList{} << "en";
}

void TranslationsTest::theLanguageIsTheFirstWantedThatACatalogueServes() {
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    // The wanted list is passed in directly, so these rows don't depend on the environment the
    // test runs in.
    QCOMPARE(ordano::ChooseLanguage(wanted, ordano::CatalogueLanguages()), chosen);
}

// The columns stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order, and an empty one
// means that the variable is unset.
void TranslationsTest::theEnvironmentAsksAsGettextReadsIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG alone") << ""
                                << ""
                                << ""
                                << "de_AT.UTF-8"
                                << "de";
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << ""
                                             << "pt_BR.UTF-8"
                                             << "de_DE.UTF-8"
                                             << "pt_BR";
    QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                               << "es_ES.UTF-8"
                                               << "pt_BR.UTF-8"
                                               << "de_DE.UTF-8"
                                               << "es";
    // LANGUAGE is a list separated by colons: fr is its first entry with a catalogue, so neither
    // de after it nor the German locale counts.
    QTest::newRow("LANGUAGE before the locale") << "fr:de"
                                                << ""
                                                << ""
                                                << "de_DE.UTF-8"
                                                << "fr";
    QTest::newRow("English first in LANGUAGE") << "en_US:de"
                                               << ""
                                               << ""
                                               << "de_DE.UTF-8"
                                               << "en";
    QTest::newRow("a LANGUAGE entry without a catalogue is passed over") << "pt_PT:es"
                                                                         << "de_DE.UTF-8"
                                                                         << ""
                                                                         << ""
                                                                         << "es";
    // Once LANGUAGE is read it replaces the locale altogether: eo has no catalogue, and the German
    // of LANG is still not tried.
    QTest::newRow("LANGUAGE with none served: English, not the locale") << "eo"
                                                                        << ""
                                                                        << ""
                                                                        << "de_DE.UTF-8"
                                                                        << "en";
    QTest::newRow("Portugal's Portuguese") << ""
                                           << ""
                                           << ""
                                           << "pt_PT.UTF-8"
                                           << "en";
    // LC_ALL outranks LANG, so the locale is C in spite of the French in LANG, and in the C locale
    // the de of LANGUAGE is ignored.
    QTest::newRow("LANGUAGE is not read in the C locale") << "de"
                                                          << "C"
                                                          << ""
                                                          << "fr_FR.UTF-8"
                                                          << "en";
    QTest::newRow("nor in C.UTF-8") << "de"
                                    << "C.UTF-8"
                                    << ""
                                    << ""
                                    << "en";
    // With none of the three locale variables set the locale is C by default, so the same rule
    // applies.
    QTest::newRow("nor with no locale set") << "de"
                                            << ""
                                            << ""
                                            << ""
                                            << "en";
}

void TranslationsTest::theEnvironmentAsksAsGettextReadsIt() {
    QFETCH(QString, language);
    QFETCH(QString, all);
    QFETCH(QString, messages);
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    // Must stand before the Translations, which reads the variables when it is constructed without
    // a locale. Being declared first, it is also destroyed last.
    const Environment environment({{"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}});
    const ordano::Translations translations;
    QCOMPARE(translations.language(), chosen);
    QCOMPARE(ordano::Translations::installedLanguage(), chosen);
    // English is the one choice that counts as not translated, whether it was asked for or is what
    // remains when nothing else is served.
    QCOMPARE(translations.translated(), chosen != QLatin1String("en"));
}

void TranslationsTest::everyPluralFormIsUsedAndCarriesTheCount_data() {
    AddLanguageRows();
}

// Over the counts up to 1000 each form of each text shows at least once, and every text shows its count.
void TranslationsTest::everyPluralFormIsUsedAndCarriesTheCount() {
    QFETCH(QString, language);
    const QList<PluralText> texts = pluralTexts(language);
    // Also catches a catalogue that could not be read, for which the list is empty; without this
    // the loop below would check nothing and pass.
    QVERIFY(texts.size() >= 3);
    const ordano::Translations translations{QLocale(language)};
    QCOMPARE(translations.language(), language);
    for (const PluralText& text : texts) {
        QSet<QString> shown;
        // Zero is included because languages place it differently: German counts 0 with the
        // plural, French with the singular.
        for (int n = 0; n <= 1000; ++n) {
            QString translated = QCoreApplication::translate(text.context, text.source, nullptr, n);
            // The count alone, not a digit of a placeholder such as %1 or of another number.
            const QRegularExpression count(QStringLiteral("(?<![%\\d])%1(?!\\d)").arg(n));
            // A "(s)" left in the text means that the source came through untranslated. The count
            // must appear as plain digits: 1000 written with a separator, as 1.000, would not be
            // found.
            QVERIFY2(translated.contains(count) && !translated.contains(QLatin1String("(s)")),
                     qPrintable(QStringLiteral("%1: %2").arg(n).arg(translated)));
            // With the count replaced by a marker, all texts of one form become equal: "5 plików"
            // and "12 plików" fall together, "3 pliki" stays apart. The size of the set is thus
            // the number of forms seen.
            shown.insert(translated.replace(count, QStringLiteral("%n")));
        }
        // Fewer than expected means that a form is never chosen or that two forms have the same
        // wording, so the forms of a text must differ from each other.
        QVERIFY2(shown.size() == text.forms,
                 qPrintable(QStringLiteral("\"%1\" shows %2 of its %3 forms")
                                .arg(QString::fromUtf8(text.source), QString::number(shown.size()),
                                     QString::number(text.forms))));
    }
}

void TranslationsTest::countsReadAsEachLanguageCounts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("question");
    // Names the row after language and count, such as "pl 22". The question is decoded as UTF-8
    // because of its accented and Cyrillic letters.
    const auto row = [](const char* language, int count, const char* question) {
        QTest::addRow("%s %d", language, count)
            << QString::fromLatin1(language) << count << QString::fromUtf8(question);
    };
    // English needs its plural forms as well: the source says "%n file(s)", and neither the
    // brackets nor the marker may reach the user.
    row("en", 1, "Undo the renaming of 1 file?");
    row("en", 2, "Undo the renaming of 2 files?");
    row("en", 0, "Undo the renaming of 0 files?");
    row("de", 1, "Die Umbenennung von 1 Datei rückgängig machen?");
    row("de", 0, "Die Umbenennung von 0 Dateien rückgängig machen?");
    // French takes the singular for 0 as well as for 1, and puts a no-break space before the
    // question mark.
    row("fr", 0, "Annuler le renommage de 0 fichier\u00a0?");
    row("fr", 1, "Annuler le renommage de 1 fichier\u00a0?");
    row("fr", 2, "Annuler le renommage de 2 fichiers\u00a0?");
    row("es", 1, "¿Deshacer el renombrado de 1 archivo?");
    row("es", 0, "¿Deshacer el renombrado de 0 archivos?");
    row("pt_BR", 1, "Desfazer a renomeação de 1 arquivo?");
    // Brazilian Portuguese also counts 0 with the singular, unlike the Spanish above.
    row("pt_BR", 0, "Desfazer a renomeação de 0 arquivo?");
    row("pt_BR", 2, "Desfazer a renomeação de 2 arquivos?");
    // Polish: 2 to 4 and 22 to 24 are a few, 5 to 21 and 25 many.
    row("pl", 1, "Cofnąć zmianę nazwy? 1 plik wróci do dawnej nazwy.");
    row("pl", 3, "Cofnąć zmianę nazw? 3 pliki wrócą do dawnych nazw.");
    row("pl", 5, "Cofnąć zmianę nazw? 5 plików wróci do dawnych nazw.");
    // 12 ends in 2 but takes the form of 5, while 22 takes that of 3: the last digit alone does
    // not decide.
    row("pl", 12, "Cofnąć zmianę nazw? 12 plików wróci do dawnych nazw.");
    row("pl", 22, "Cofnąć zmianę nazw? 22 pliki wrócą do dawnych nazw.");
    // Czech: 2 to 4 only are a few.
    row("cs", 1, "Vrátit přejmenování? 1 soubor dostane zpět svůj dřívější název.");
    row("cs", 4, "Vrátit přejmenování? 4 soubory dostanou zpět své dřívější názvy.");
    // The same count that is a few in Polish is many in Czech, so the two can't share a rule.
    row("cs", 22, "Vrátit přejmenování? 22 souborů dostane zpět své dřívější názvy.");
    row("cs", 0, "Vrátit přejmenování? 0 souborů dostane zpět své dřívější názvy.");
    // Russian and Ukrainian: 21 counts as one, 11 to 14 as many.
    row("ru", 1, "Отменить переименование? 1 файл получит прежнее имя.");
    row("ru", 21, "Отменить переименование? 21 файл получит прежнее имя.");
    row("ru", 3, "Отменить переименование? 3 файла получат прежние имена.");
    row("ru", 11, "Отменить переименование? 11 файлов получат прежние имена.");
    row("uk", 1, "Скасувати перейменування? 1 файл отримає попередню назву.");
    row("uk", 24, "Скасувати перейменування? 24 файли отримають попередні назви.");
    // 14 is among the many although it ends in 4 like 24, which is a few.
    row("uk", 14, "Скасувати перейменування? 14 файлів отримають попередні назви.");
    // Turkish names a counted thing in the singular.
    row("tr", 1, "1 dosyanın yeniden adlandırılması geri alınsın mı?");
    row("tr", 2, "2 dosyanın yeniden adlandırılması geri alınsın mı?");
    row("it", 1, "Annullare la rinomina di 1 file?");
    // The noun "file" does not change in Italian; the two forms differ in "di" and "dei".
    row("it", 2, "Annullare la rinomina dei 2 file?");
    row("nl", 1, "De hernoeming van 1 bestand ongedaan maken?");
    row("nl", 2, "De hernoeming van 2 bestanden ongedaan maken?");
    row("sv", 1, "Ångra namnbytet av 1 fil?");
    row("sv", 0, "Ångra namnbytet av 0 filer?");
}

void TranslationsTest::countsReadAsEachLanguageCounts() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, question);
    const ordano::Translations translations{QLocale(language)};
    QVERIFY(language == QLatin1String("en") || translations.translated());
    // The key must match the source text of the window letter for letter, and the whole sentence
    // is compared, so a new wording in a catalogue has to be made in these rows too.
    QCOMPARE(QCoreApplication::translate("SelectForm", "Undo the renaming of %n file(s)?", nullptr, count), question);
}

void TranslationsTest::theSharedTableHoldsEveryTextOfTheCoreAndTheSelection() {
    // Compares the characters, not the addresses, so a text equal to a listed one is found
    // wherever it is stored.
    const auto listed = [](std::string_view text) {
        const auto texts = ordano::SharedTexts();
        return std::any_of(texts.begin(), texts.end(), [text](const char* shared) { return text == shared; });
    };
    // Tries every number from 0 to 99 and skips those without a message. A message given to a
    // number of 100 or more would need a higher limit here.
    for (int number = 0; number < 100; ++number) {
        if (const auto message = SharedCode::FileErrorMessage(static_cast<SharedCode::ErrorNumber>(number))) {
            QVERIFY2(listed(*message), message->data());
        }
    }
    QVERIFY(listed(ordano::kDiskErrorTitle));
    QVERIFY(listed(ordano::kDropRefusedTitle));

    // Each refusal of a drop, from the file manager and from the command line.
    TempDir dir;
    dir.touch("a");
    dir.mkdir("sub");
    dir.touch("sub/b");
    ordano::FileLayer files;
    // In turn: a web address alone, files from two folders, a file of the subfolder alone, a file
    // that was never created, and a file together with a folder. Both origins are tried with each,
    // which makes ten plans.
    const std::vector<ordano::DroppedUris> drops = {
        {{}, "http://h/b.jpg"},   {{dir.file("a"), dir.file("sub/b")}, {}}, {{dir.file("sub/b")}, {}},
        {{dir.file("gone")}, {}}, {{dir.file("a"), dir.file("sub")}, {}},
    };
    for (const auto origin : {ordano::DropOrigin::FileManager, ordano::DropOrigin::CommandLine}) {
        for (const ordano::DroppedUris& drop : drops) {
            const ordano::DropPlan plan = ordano::PlanDrop(files, drop, dir.path(), false, origin);
            QCOMPARE(plan.action, ordano::DropPlan::Action::Refuse);
            // The text looked up is the pattern with its placeholders, since a finished message
            // with names in it could not be a key of the table.
            QVERIFY2(listed(plan.text), plan.message.c_str());
            // The pattern filled with its names must give the same words as the finished message.
            // This holds only in English, so no Translations is created in this test.
            QCOMPARE(ordano::SharedText(plan.text, plan.textNames), ordano::DisplayName(plan.message));
        }
    }

    QFile contact(QStringLiteral(":/ordano/contact.txt"));
    QVERIFY(contact.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(contact.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto contactTexts = ordano::ContactTexts();
    // The first line is left out: it need not be in the table. Each of the others must be there
    // exactly as the file has it, because the whole line is looked up.
    for (const QString& line : lines.mid(1)) {
        QVERIFY2(std::find(contactTexts.begin(), contactTexts.end(), line.toStdString()) != contactTexts.end(),
                 qPrintable(line));
    }
}

void TranslationsTest::aNameInASharedTextStaysAsItIs() {
    const ordano::Translations translations{QLocale(QLocale::German)};
    // The name itself contains "%2" and a percent sign. Both must come out unchanged, which shows
    // that an inserted name is not searched for placeholders again, and the carriage return
    // between name and sentence has to survive as well.
    QCOMPARE(ordano::SharedText("%1\rcannot be found.", {"/tmp/%2 100%"}),
             QStringLiteral("/tmp/%2 100%\rist nicht zu finden."));
}

void TranslationsTest::theWindowsShowThePicturesOfTheirLanguage_data() {
    // Uses the same language rows as the plural test.
    everyPluralFormIsUsedAndCarriesTheCount_data();
}

// The main window's background and the splash, each the picture drawn in the language of the window's texts.
void TranslationsTest::theWindowsShowThePicturesOfTheirLanguage() {
    QFETCH(QString, language);
    const ordano::Translations translations{QLocale(language)};
    // The English pictures lie directly under the resource root, those of other languages in a
    // folder of their own: German's background is :/ordano/pictures/de/background.bmp.
    const QString directory =
        language == QLatin1String("en") ? QStringLiteral(":/ordano/") : ":/ordano/pictures/" + language + "/";
    // A picture that can't be loaded counts as not shown. The expected one is converted first
    // because images of different formats don't compare equal; size and pixels must then match
    // exactly.
    const auto shows = [](const ordano::StretchedPicture& shown, const QString& path) {
        const QImage expected(path);
        return !expected.isNull() &&
               shown.picture().toImage() == expected.convertToFormat(shown.picture().toImage().format());
    };

    FormFixture f;
    QVERIFY(f.ready());
    QVERIFY(shows(*Controls(f.form).Image1, directory + "background.bmp"));
    // Rules out that the window fell back to the English picture, so a translated picture must
    // differ from it.
    QVERIFY(language == QLatin1String("en") ||
            !shows(*Controls(f.form).Image1, QStringLiteral(":/ordano/background.bmp")));

    // Declared before the splash, whose function refers to it and creates the main window on
    // demand, so that it also outlives the splash.
    OwnedWindow<QWidget> mainWindow;
    const OwnedWindow<Form1> splash{[&mainWindow]() -> QWidget* { return mainWindow.emplace(); }};
    splash->show();
    QVERIFY(shows(*Controls(splash.get()).Image1, directory + "splash.bmp"));
    QVERIFY(language == QLatin1String("en") ||
            !shows(*Controls(splash.get()).Image1, QStringLiteral(":/ordano/splash.bmp")));
    splash->close();
    // The window goes away only once events are processed, so the check is repeated while the
    // event loop runs.
    QTRY_VERIFY(splash.isNull());
}

// Supplies a main function with the application object that the windows in these tests need.
QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
