// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translations, loaded for the user's language.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace ordano {

// The languages of the program's catalogues, as their names end (ordano_de, ordano_pt_BR), sorted; English ("en",
// whose catalogue holds only its plural forms) among them.
QStringList CatalogueLanguages();
// The same without English: the languages the program is translated into.
QStringList TranslatedLanguages();

// The first of the wanted languages ("de_AT", "pt-BR", "en_US.UTF-8", most wanted first) that one of the available
// serves, by its whole name or else by its language alone: de_AT takes de, pt_PT no pt_BR. English when none does.
QString ChooseLanguage(const QStringList& wanted, const QStringList& available);

// The languages the environment asks for, most wanted first, as gettext reads it: the list in LANGUAGE, else the
// locale of the messages (LC_ALL, else LC_MESSAGES, else LANG). LANGUAGE counts only when that locale is set and
// is not C or POSIX.
QStringList EnvironmentLanguages();

// Loads the program's catalogue of one of CatalogueLanguages() without installing it: for the messages written
// before the application exists.
bool LoadCatalogue(QTranslator& catalogue, const QString& language);

// The program's own catalogue for the language chosen and Qt's for its standard buttons, installed in the
// application while this lives.
class Translations {
public:
    // The language the environment asks for.
    Translations();
    // The first of the locale's languages.
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language chosen: "en" or one of TranslatedLanguages().
    const QString& language() const { return m_language; }
    // Whether the windows show a translation, not English.
    bool translated() const;
    // The language of the program's catalogue installed last ("en", "de", "pt_BR"); empty when none is.
    static QString installedLanguage();

private:
    void load(const QStringList& wanted);

    QString m_language;
    QTranslator m_qt;
    QTranslator m_own;
};

}  // namespace ordano
