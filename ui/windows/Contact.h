// SPDX-License-Identifier: GPL-3.0-or-later
// The About window's contact lines.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace ordano {

class TextPanel;

// The About window's contact text: the product lines, then after an empty line where to report problems, then
// further blocks, each after an empty line of its own.
struct ContactLines {
    QStringList product;
    QStringList address;
    // The later blocks, an empty line before each.
    QStringList more;
};
// In the user's language.
ContactLines LoadContactLines();
// The contact lines a translation holds: every line but the product's first.
std::span<const char* const> ContactTexts();

// Prints each line indented by a few blanks, the way the About window shows the contact lines.
void PrintContactLines(TextPanel& panel, const QStringList& lines);

}  // namespace ordano
