// SPDX-License-Identifier: GPL-3.0-or-later
// The core's and the selection's texts, in the user's language.
#include "ui/SharedTexts.h"

#include <QByteArray>
#include <QCoreApplication>

#include "selection/NativeNames.h"

namespace ordano {

namespace {

// Character for character as the core and the selection write them.
constexpr const char* kSharedTexts[] = {
    // The file errors.
    QT_TRANSLATE_NOOP("SharedCode", "DISK ERROR"),
    QT_TRANSLATE_NOOP("SharedCode", "That filename is illegal."),
    QT_TRANSLATE_NOOP("SharedCode", "Can't open your file for that type of access."),
    QT_TRANSLATE_NOOP("SharedCode", "This file is already open."),
    QT_TRANSLATE_NOOP("SharedCode", "Internal disk error."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "Renaming the file will result in two files with the same name on the same directory.  Please, "
                      "change the prefix FILE NAME, STARTING NUMBER or INCREMENT VALUE to avoid TARGET FILES within "
                      "the range of SOURCE FILES!"),
    QT_TRANSLATE_NOOP("SharedCode", "Disk is full."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "This file has a nonstandard end-of-file marker,or an attempt was made to read beyondthe "
                      "end-of-file marker"),
    QT_TRANSLATE_NOOP("SharedCode", "That device appears unavailable."),
    QT_TRANSLATE_NOOP("SharedCode", "Insert a disk in the drive and close the door."),
    QT_TRANSLATE_NOOP("SharedCode", "That path doesn't exist'."),
    // The drops and the files named on the command line.
    QT_TRANSLATE_NOOP("SharedCode", "FILES NOT ADDED"),
    QT_TRANSLATE_NOOP("SharedCode", "Only files on this computer can be added. This is not one of them:\r%1"),
    QT_TRANSLATE_NOOP("SharedCode",
                      "The dropped files lie in more than one directory. The target list holds the files of one "
                      "directory, the one the file list shows: drop the files of one directory at a time."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "The files named on the command line lie in more than one directory. The target list holds the "
                      "files of one directory, the one the file list shows: name the files of one directory at a "
                      "time."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "More than one directory was dropped. The file list shows one directory at a time: drop one "
                      "directory, or files of one directory."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "The command line names more than one directory. The file list shows one directory at a time: "
                      "name one directory, or files of one directory."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "The dropped files lie in\r%1\rbut the target list holds files of the directory the file list "
                      "shows,\r%2\rRename or unselect those first, or drop files of that directory."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "The named files lie in\r%1\rbut the target list holds files of the directory the file list "
                      "shows,\r%2\rRename or unselect those first, or name files of that directory."),
    QT_TRANSLATE_NOOP("SharedCode", "%1\rcannot be found."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "%1\ris not a file, and only files can be added. A directory dropped on its own opens it."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "%1\ris not a file, and only files can be added. A directory named on its own opens it."),
};

}  // namespace

// Looks the English text up as a key, so it has to match the entry in the translations character
// for character. Where no translation is found, translate() gives the English text back, and the
// window still shows a readable sentence.
QString SharedText(std::string_view english) {
    // A string_view need not end in a NUL, but translate() reads up to one; the QByteArray copy
    // supplies it.
    const QByteArray source(english.data(), static_cast<qsizetype>(english.size()));
    return QCoreApplication::translate("SharedCode", source.constData());
}

// Translates first and fills in the names afterwards, because the key holds the bare placeholders
// and a translation may put %2 before %1 or use one twice. A placeholder is a percent sign and one
// digit, so "%10" means the first name followed by a 0.
QString SharedText(std::string_view english, const std::vector<std::string>& nativeNames) {
    const QString text = SharedText(english);
    // In one pass, so that a name holding "%2" stays as it is.
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A percent sign at the very end has no character after it; the null QChar stands in,
        // which is no digit, so the sign is copied as it is.
        const QChar digit = i + 1 < text.size() ? text[i + 1] : QChar();
        // %1 stands for nativeNames[0]. digitValue() is -1 for anything but a digit, which makes
        // the index -2, and "%0" makes it -1; both have to fail the test for index >= 0 before the
        // cast to an unsigned type.
        const int index = digit.digitValue() - 1;
        if (text[i] == QLatin1Char('%') && index >= 0 && static_cast<std::size_t>(index) < nativeNames.size()) {
            result += DisplayName(nativeNames[static_cast<std::size_t>(index)]);
            // Steps over the digit as well: in "%1\rcannot be found." the name replaces the
            // characters 0 and 1, and the loop goes on at the carriage return.
            ++i;
        } else {
            // Ordinary characters come here, and so does a placeholder without a name: "%3" with
            // two names given stays in the text.
            result += text[i];
        }
    }
    return result;
}

// The span looks into a constant array that lives as long as the program, so a caller may keep it
// and owns nothing.
std::span<const char* const> SharedTexts() {
    return kSharedTexts;
}

}  // namespace ordano
