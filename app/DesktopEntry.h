// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the desktop entry and of Dolphin's action (packaging/*.desktop), translated with the program's
// texts: resources/translations/translations.sh writes each language's into those files from the catalogues.
#pragma once

#include <QtGlobal>

namespace ordano {

inline constexpr const char* kDesktopEntryTexts[] = {
    QT_TRANSLATE_NOOP("DesktopEntry", "Sequential File Renamer"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Rename a block of files in one directory to sequential names"),
    // The words a desktop's search finds the program by, each ended by a semicolon.
    QT_TRANSLATE_NOOP("DesktopEntry", "rename;batch;files;number;sequence;"),
    QT_TRANSLATE_NOOP("DesktopEntry", "Number in this order with Ordano"),
};

}  // namespace ordano
