// SPDX-License-Identifier: GPL-3.0-or-later
// A test row for each language the program has a catalogue of, English among them.
#pragma once

#include <QTest>

#include "ui/Translations.h"

inline void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString& language : ordano::CatalogueLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}
