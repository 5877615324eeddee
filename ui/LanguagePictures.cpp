// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures with text, in the language of the window.
#include "ui/LanguagePictures.h"

#include <QFile>

#include "ui/Translations.h"

namespace ordano {

QString PicturePath(const QString& name) {
    const QString language = Translations::installedLanguage();
    if (!language.isEmpty()) {
        QString translated = QStringLiteral(":/ordano/pictures/%1/%2").arg(language, name);
        if (QFile::exists(translated)) {
            return translated;
        }
    }
    return QStringLiteral(":/ordano/") + name;
}

}  // namespace ordano
