// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translations, loaded for the user's language.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>

namespace ordano {

namespace {

// Chooses one language from the user's wishes and the catalogues in the program's resources, then
// keeps Qt's texts and the program's own installed while a Translations object lives. The wishes
// come from the environment or from a given locale, and both constructors pass them to load. What
// is installed is also noted in a list shared by the whole file, so the language in effect can be
// asked without an object.
const QString kCatalogues = QStringLiteral(":/ordano/translations");
const QString kEnglish = QStringLiteral("en");

// The program's own catalogues installed now, the one Qt asks first last.
QList<const QTranslator*> installedOwn;

// "pt-BR", "de_AT.UTF-8", "sr_RS@latin" as the catalogues name them: pt_BR, de_AT, sr_RS.
QString catalogueName(const QString& wanted) {
    QString name = wanted.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

bool isCLocale(const QString& locale) {
    const QString name = locale.section(QLatin1Char('.'), 0, 0);
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

}  // namespace

QStringList CatalogueLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kCatalogues).entryList({QStringLiteral("ordano_*.qm")}, QDir::Files)) {
        // The prefix ordano_ has 7 characters and .qm has 3, so ordano_pt_BR.qm with its 15 gives
        // mid(7, 5), which is pt_BR.
        languages << file.mid(7, file.size() - 10);
    }
    languages.sort();
    return languages;
}

QStringList TranslatedLanguages() {
    QStringList languages = CatalogueLanguages();
    languages.removeAll(kEnglish);
    return languages;
}

QString ChooseLanguage(const QStringList& wanted, const QStringList& available) {
    for (const QString& entry : wanted) {
        const QString name = catalogueName(entry);
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        // English needs no catalogue and ends the search: en_GB followed by de gives en, even
        // though de is available.
        if (language == kEnglish) {
            return kEnglish;
        }
        // The full name goes first, so pt-BR finds pt_BR, while de_AT without a catalogue of its
        // own falls back to de.
        for (const QString& candidate : {name, language}) {
            if (!candidate.isEmpty() && available.contains(candidate)) {
                return candidate;
            }
        }
    }
    return kEnglish;
}

QStringList EnvironmentLanguages() {
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(name);
        if (!messages.isEmpty()) {
            break;
        }
    }
    // A C or POSIX locale asks for untranslated texts, so LANGUAGE is ignored then; the empty list
    // makes ChooseLanguage answer English.
    if (messages.isEmpty() || isCLocale(messages)) {
        return {};
    }
    // LANGUAGE is a list in order of preference, such as de:fr, and replaces the locale's language
    // rather than adding to it.
    const QStringList languages = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return languages.isEmpty() ? QStringList{messages} : languages;
}

bool LoadCatalogue(QTranslator& catalogue, const QString& language) {
    return catalogue.load(QStringLiteral("ordano_") + language, kCatalogues);
}

Translations::Translations() {
    load(EnvironmentLanguages());
}

Translations::Translations(const QLocale& locale) {
    load(locale.uiLanguages());
}

void Translations::load(const QStringList& wanted) {
    m_language = ChooseLanguage(wanted, CatalogueLanguages());
    // Qt's own texts from the system, else from the program for a language the system has none of (Swedish).
    const QString qtCatalogue = QStringLiteral("qtbase_") + m_language;
    if (m_language != kEnglish && (m_qt.load(qtCatalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
                                   m_qt.load(qtCatalogue, kCatalogues))) {
        QCoreApplication::installTranslator(&m_qt);
    }
    // Installed after Qt's catalogue because Qt asks the translator installed last first, so the
    // program's own texts win.
    if (LoadCatalogue(m_own, m_language) && QCoreApplication::installTranslator(&m_own)) {
        installedOwn.append(&m_own);
    }
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&m_own);
    QCoreApplication::removeTranslator(&m_qt);
    installedOwn.removeOne(&m_own);
}

bool Translations::translated() const {
    // An English catalogue may be loaded too, but does not count as a translation.
    return m_language != kEnglish && !m_own.isEmpty();
}

QString Translations::installedLanguage() {
    return installedOwn.isEmpty() ? QString() : installedOwn.last()->language();
}

}  // namespace ordano
