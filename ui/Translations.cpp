// SPDX-License-Identifier: GPL-3.0-or-later
// The program's translations, loaded for the user's language.
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>

namespace ordano {

namespace {

// The program's own translations installed now, the one Qt asks first last.
QList<const QTranslator*> installedOwn;

}  // namespace

Translations::Translations(const QLocale& locale) {
    // Qt ships no catalogue for some languages (Swedish): the program carries those texts itself.
    if (m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/ordano/translations"))) {
        QCoreApplication::installTranslator(&m_qt);
    }
    if (m_own.load(locale, QStringLiteral("ordano"), QStringLiteral("_"), QStringLiteral(":/ordano/translations"))) {
        QCoreApplication::installTranslator(&m_own);
        installedOwn.append(&m_own);
    }
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&m_own);
    QCoreApplication::removeTranslator(&m_qt);
    installedOwn.removeOne(&m_own);
}

bool Translations::translated() const {
    return !m_own.isEmpty();
}

QString Translations::installedLanguage() {
    return installedOwn.isEmpty() ? QString() : installedOwn.last()->language();
}

}  // namespace ordano
