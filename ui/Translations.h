// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translations, loaded for the user's language.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace ordano {

// The languages the program is translated into, as the names of its translations end: ordano_de, ...
inline constexpr const char* kTranslatedLanguages[] = {"de", "fr", "es", "pt_BR", "it", "nl",
                                                       "pl", "cs", "sv", "ru",    "uk", "tr"};

// The program's own translation for a locale's languages and Qt's for its standard buttons, installed in the
// application while this lives. For a language without a translation nothing changes.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's own translation was found.
    bool translated() const;
    // The language of the program's own translation installed now ("de", "pt_BR"); empty when none is.
    static QString installedLanguage();

private:
    QTranslator m_qt;
    QTranslator m_own;
};

}  // namespace ordano
