// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's contact lines, read from the resource and translated.
#include "ui/windows/Contact.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <iterator>

#include "ui/TextPanel.h"

namespace ordano {

namespace {

// The lines of contact.txt after the first, which names the version; the translations hold them under "AboutWindow".
constexpr const char* kContactTexts[] = {
    QT_TRANSLATE_NOOP("AboutWindow", "renames a block of files in one directory to sequential names"),
    QT_TRANSLATE_NOOP("AboutWindow", "it never replaces an existing file"),
    QT_TRANSLATE_NOOP("AboutWindow", "Copyright (C) 2026 the Ordano developers"),
    QT_TRANSLATE_NOOP("AboutWindow", "free software under the GNU General Public License,"),
    QT_TRANSLATE_NOOP("AboutWindow", "version 3 or later (GPL-3.0-or-later), with no warranty"),
    QT_TRANSLATE_NOOP("AboutWindow", "Report problems and suggestions in the issue tracker"),
    QT_TRANSLATE_NOOP("AboutWindow", "of the project's source repository."),
    QT_TRANSLATE_NOOP("AboutWindow", "Keys"),
    QT_TRANSLATE_NOOP("AboutWindow", "Shift+SELECT, Shift+UNSELECT: all the files at once"),
    QT_TRANSLATE_NOOP("AboutWindow", "Alt+Up, Alt+Down: move the selected target files one row"),
    QT_TRANSLATE_NOOP("AboutWindow", "Drag and drop: put the target files in order, or bring files"),
    QT_TRANSLATE_NOOP("AboutWindow", "in from the file list or from a file manager"),
    QT_TRANSLATE_NOOP("AboutWindow", "Ctrl+1 to Ctrl+4: order the target files by date taken, date"),
    QT_TRANSLATE_NOOP("AboutWindow", "modified, name or size; Ctrl+5: reverse their order; the same"),
    QT_TRANSLATE_NOOP("AboutWindow", "in a menu from the right button, Menu key or Shift+F10 on them"),
    QT_TRANSLATE_NOOP("AboutWindow", "Ctrl+Z: take back the latest change, the last batch too"),
    QT_TRANSLATE_NOOP("AboutWindow", "Ctrl+Y, Ctrl+Shift+Z: make it again"),
};

}  // namespace

// The span points into a static array, so it stays valid for the whole run. The texts are the
// untranslated ones, which serve as the keys for the lookup in LoadContactLines().
std::span<const char* const> ContactTexts() {
    return kContactTexts;
}

// Sorts the lines into blocks in one pass. The lines A, empty, empty, B, empty, C, empty, D give
// product {A}, address {B} and more {empty, C, empty, D}. When the resource cannot be opened, all
// three lists come back empty.
ContactLines LoadContactLines() {
    QFile file(QStringLiteral(":/ordano/contact.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    ContactLines contact;
    QStringList* const blocks[] = {&contact.product, &contact.address, &contact.more};
    std::size_t block = 0;
    bool blockEnded = false;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // A carriage return left at the end would make the line differ from its translation key,
        // and the lookup would miss.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty()) {
            // Empty lines ahead of the first text do not end a block, so the product lines cannot
            // slip into address.
            blockEnded = !blocks[block]->isEmpty();
            continue;
        }
        if (blockEnded) {
            // The index stops at 2, so the third block and those after it all gather in more.
            block = std::min(block + 1, std::size(blocks) - 1);
            if (block == 2) {
                contact.more.append(QString());
            }
            blockEnded = false;
        }
        // translate() gives back the line itself when it finds no translation, as with the first
        // line, which names the version.
        blocks[block]->append(QCoreApplication::translate("AboutWindow", line.toUtf8().constData()));
    }
    return contact;
}

void PrintContactLines(TextPanel& panel, const QStringList& lines) {
    for (const QString& line : lines) {
        // An empty line stays empty instead of becoming a line of blanks.
        panel.print(line.isEmpty() ? QString() : QStringLiteral("     ") + line);
    }
}

}  // namespace ordano
