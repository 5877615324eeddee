// SPDX-License-Identifier: GPL-3.0-or-later
// The program as started: its options and a missing display need no window.
#include <QProcess>
#include <QTest>

#include "resources/Version.h"

namespace {

// The environment of a session without a display, with the given variables added.
QProcessEnvironment environmentWith(const QStringList& variables) {
    // The child inherits the rest of the session's environment, so whatever else it needs to start
    // stays in place. The four names are taken out before the row's own variables go in; the other
    // way round, a row's QT_QPA_PLATFORM=xcb or DISPLAY=:65000 would be removed again and the row
    // would test nothing.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QLatin1String(name));
    }
    for (const QString& variable : variables) {
        // The split is at the first '=': field 0 is the name and everything from field 1 on is the
        // value, so further '=' signs stay in the value. "LC_ALL=" inserts LC_ALL with an empty
        // value, which replaces an inherited one but is not the same as removing it.
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    return environment;
}

// Closes the expected standard error of the English rows that exit with 2. It is compared
// character for character, so a change of the program's wording has to be made here too.
const QString kUsage = QStringLiteral(
    "Usage: ordano [DIRECTORY | FILE...]\n"
    "Try 'ordano --help' for more information.\n");
// Expected after the display error in English rows where neither display variable is set. The row
// with DISPLAY=:65000 expects the error without it.
const QString kNoDisplayHint = QStringLiteral(
    "Ordano is a desktop program and DISPLAY and WAYLAND_DISPLAY are unset: start it from a graphical session.\n");

}  // namespace

// Runs the built program as a child process and judges it by exit code, standard output and
// standard error. Each test has a slot of the same name ending in _data, which Qt Test calls first
// to fill a table; the test then runs once per row. Every run gets its environment through
// environmentWith, so the display and language of the session running the tests do not decide the
// result.
class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void optionsAndAMissingDisplayNeedNoWindow_data();
    void optionsAndAMissingDisplayNeedNoWindow();
    void theLanguageComesFromTheEnvironment_data();
    void theLanguageComesFromTheEnvironment();
};

// Exit codes in the table: 0 for help and version, 2 for arguments the program refuses, 1 for a
// display that cannot be opened. A row that expects output expects no errors, and the reverse.
void ProgramTest::optionsAndAMissingDisplayNeedNoWindow_data() {
    // The test fetches the columns by these names and types, so a renamed or retyped column has to
    // change in its QFETCH as well.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");  // the start of standard output
    QTest::addColumn<QString>("errors");  // all of standard error

    // Just the first two lines of the help: the test compares the start of the output, so the list
    // of options below may grow without touching this.
    const QString help = QStringLiteral(
        "Usage: ordano [DIRECTORY | FILE...]\n"
        "Rename a block of files in one directory to sequential names.\n");
    const QString version = QStringLiteral("ordano ") + QLatin1String(ordano::kVersion) + QLatin1Char('\n');
    // Forces the platform plugin that needs an X server, while DISPLAY stays unset.
    const QStringList xcb{QStringLiteral("QT_QPA_PLATFORM=xcb")};
    // Names a display on which no server is expected to listen, so an attempt to open it fails
    // with an error that repeats the name.
    const QStringList unreachable{QStringLiteral("DISPLAY=:65000")};

    QTest::newRow("--help prints the usage, no display named")
        << QStringList{"--help"} << QStringList{} << 0 << help << QString();
    QTest::newRow("-h alike, on xcb with no display") << QStringList{"-h"} << xcb << 0 << help << QString();
    QTest::newRow("--help never opens a display") << QStringList{"--help"} << unreachable << 0 << help << QString();
    QTest::newRow("--version prints the version") << QStringList{"--version"} << xcb << 0 << version << QString();
    // Options are judged from left to right: /tmp is passed over as a path, -v decides, and
    // --bogus behind it is not reported.
    QTest::newRow("-v alike, the first option deciding")
        << QStringList{"/tmp", "-v", "--bogus"} << QStringList{} << 0 << version << QString();
    QTest::newRow("an unknown option prints the usage and exits 2")
        << QStringList{"--bogus"} << xcb << 2 << QString()
        << QStringLiteral("ordano: unknown option '--bogus'\n") + kUsage;
    // The counterpart of the row for -v: here the unknown -x comes first, so it decides and the
    // --help after it prints nothing.
    QTest::newRow("an unknown option after a path")
        << QStringList{"/tmp", "-x", "--help"} << QStringList{} << 2 << QString()
        << QStringLiteral("ordano: unknown option '-x'\n") + kUsage;
    QTest::newRow("an option with a value it does not take")
        << QStringList{"--help=all"} << QStringList{} << 2 << QString()
        << QStringLiteral("ordano: unknown option '--help=all'\n") + kUsage;
    // The valid /tmp before it does not save the call: one empty argument is enough for exit code
    // 2.
    QTest::newRow("an empty argument") << QStringList{"/tmp", ""} << QStringList{} << 2 << QString()
                                       << QStringLiteral("ordano: an empty argument names no file\n") + kUsage;
    QTest::newRow("no display on xcb: the program's message, not Qt's abort")
        << QStringList{} << xcb << 1 << QString()
        << QStringLiteral("ordano: cannot open a display: could not connect to display\n") + kNoDisplayHint;
    QTest::newRow("no display named at all") << QStringList{} << QStringList{} << 1 << QString()
                                             << QStringLiteral(
                                                    "ordano: cannot open a display: could not connect "
                                                    "to display\n") +
                                                    kNoDisplayHint;
    // DISPLAY is set here, so the hint about unset variables would be wrong and is not expected;
    // the display's name ends the message instead.
    QTest::newRow("a display that does not answer")
        << QStringList{"/tmp"} << unreachable << 1 << QString()
        << QStringLiteral("ordano: cannot open a display: could not connect to display :65000\n");
    // The messages in the language the environment asks for, the display's too, which is told before Qt is up.
    const QStringList german{QStringLiteral("LANGUAGE=de"), QStringLiteral("LC_ALL=de_DE.UTF-8")};
    // The middle part, "could not connect to display", stays English even in the German message.
    QTest::newRow("no display, in German")
        << QStringList{} << german << 1 << QString()
        << QStringLiteral(
               "ordano: kann keine Anzeige öffnen: could not connect to display\n"
               "Ordano ist ein Desktop-Programm, und DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt: starten Sie es "
               "aus einer grafischen Sitzung.\n");
    // LC_ALL is emptied because an inherited value would take precedence over LANG. LANG asks for
    // German, but LANGUAGE lists French first, so French is expected.
    QTest::newRow("an unknown option, in the first language LANGUAGE lists")
        << QStringList{"-x"} << QStringList{"LANGUAGE=fr:de", "LC_ALL=", "LANG=de_DE.UTF-8"} << 2 << QString()
        << QStringLiteral(
               "ordano\u00a0: option inconnue «\u00a0-x\u00a0»\n"
               "Usage\u00a0: ordano [DOSSIER | FICHIER...]\n"
               "Essayez «\u00a0ordano --help\u00a0» pour plus d’informations.\n");
    // English has to count as a match for en_US. If it were skipped as a language without a
    // translation, the search would go on to de and print German.
    QTest::newRow("English first in LANGUAGE")
        << QStringList{"-x"} << QStringList{"LANGUAGE=en_US:de", "LC_ALL=", "LANG=de_DE.UTF-8"} << 2 << QString()
        << QStringLiteral("ordano: unknown option '-x'\n") + kUsage;
    // The same argument as in the help rows, but exit code 1 instead of 0 shows that the program
    // went on to open a display.
    QTest::newRow("after -- an option's name is a path, which needs a display")
        << QStringList{"--", "--help"} << xcb << 1 << QString()
        << QStringLiteral("ordano: cannot open a display: could not connect to display\n") + kNoDisplayHint;
}

void ProgramTest::optionsAndAMissingDisplayNeedNoWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcess program;
    program.setProcessEnvironment(environmentWith(environment));
    // ORDANO_PROGRAM has to be a string literal with the program's path, supplied by the build.
    // start() returns at once; the wait below is what lets the child run to its end.
    program.start(QStringLiteral(ORDANO_PROGRAM), arguments);
    // False on a timeout after 60 seconds and also when the program could not be started; either
    // way the test ends here, before any output is read.
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash. An abort inside Qt would
    // show up here.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // Every string starts with the empty string, so a bare startsWith would accept any output in
    // the rows that expect none. Those rows demand empty output instead.
    QVERIFY2(output.isEmpty() ? out.isEmpty() : out.startsWith(output), qPrintable(out));
    // Compared whole, so a stray warning from Qt on standard error fails the row too.
    QCOMPARE(err, errors);
}

// The help's first line identifies the language. The rows for Belgium and Finland expect the same
// text as nl_NL and sv_SE: the language counts, the country does not.
void ProgramTest::theLanguageComesFromTheEnvironment_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("usage");  // the first line of the help
    QTest::newRow("Italian") << "it_IT.UTF-8" << QStringLiteral("Uso: ordano [CARTELLA | FILE...]");
    QTest::newRow("Dutch") << "nl_NL.UTF-8" << QStringLiteral("Gebruik: ordano [MAP | BESTAND...]");
    QTest::newRow("Dutch, in Belgium") << "nl_BE.UTF-8" << QStringLiteral("Gebruik: ordano [MAP | BESTAND...]");
    QTest::newRow("Polish") << "pl_PL.UTF-8" << QStringLiteral("Użycie: ordano [KATALOG | PLIK...]");
    QTest::newRow("Czech") << "cs_CZ.UTF-8" << QStringLiteral("Použití: ordano [SLOŽKA | SOUBOR...]");
    QTest::newRow("Swedish") << "sv_SE.UTF-8" << QStringLiteral("Användning: ordano [KATALOG | FIL...]");
    QTest::newRow("Swedish, in Finland") << "sv_FI.UTF-8" << QStringLiteral("Användning: ordano [KATALOG | FIL...]");
    QTest::newRow("Russian") << "ru_RU.UTF-8" << QStringLiteral("Использование: ordano [ПАПКА | ФАЙЛ...]");
    QTest::newRow("Ukrainian") << "uk_UA.UTF-8" << QStringLiteral("Використання: ordano [ТЕКА | ФАЙЛ...]");
    QTest::newRow("Turkish") << "tr_TR.UTF-8" << QStringLiteral("Kullanım: ordano [KLASÖR | DOSYA...]");
}

// LANG alone names the language, as a desktop session sets it.
void ProgramTest::theLanguageComesFromTheEnvironment() {
    QFETCH(QString, lang);
    QFETCH(QString, usage);
    QProcessEnvironment environment = environmentWith({QStringLiteral("LANG=") + lang});
    // environmentWith keeps these from the inherited environment, and each takes precedence over
    // LANG for messages. Left in, they would give every row the language of the session running
    // the test.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QLatin1String(name));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORDANO_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    // The locales in the table are all UTF-8, so the output is decoded as such whatever the test's
    // own locale is. Section 0 is the text before the first line break.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0), usage);
}

// No GUI application is created for the test itself, so it runs without a display; just the child
// process may try to open one.
QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
