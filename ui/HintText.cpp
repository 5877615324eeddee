// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the hint line.
#include "ui/HintText.h"

#include <QCoreApplication>
#include <iterator>

namespace SharedCode {

namespace {

// Row 0 has no text.
constexpr const char* kHints[] = {
    nullptr,
    QT_TRANSLATE_NOOP("SharedCode", "Choose the disk drive... Use arrow keys or mouse"),
    QT_TRANSLATE_NOOP("SharedCode",
                      "Choose the directory... Double click on directory or use arrows to move and space to select."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "Click or double-click on file(s) to select (multiple selections allowed using SHIFT or "
                      "CONTROL).  Use arrows with SHIFT for multiple selections using the keyboard."),
    QT_TRANSLATE_NOOP("SharedCode", "Click here to quit."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "use filter parameters to see only matching file(s)...   Click on the box to type a pattern "
                      "and click again to process"),
    QT_TRANSLATE_NOOP("SharedCode", "Fill with a name to be used as a prefix on the target file(s)..."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "What is the starting number for the target file(s)...  After changing this number click on "
                      "the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER LIST."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "Numbers will grow or decay?  Fill here with the increment factor (positive or negative)...  "
                      "After changing this number click on the TARGET FILES or TARGET NUMBER window to update the "
                      "TARGET NUMBER LIST."),
    QT_TRANSLATE_NOOP("SharedCode", "Click here to select the file(s) to rename...  Use SHIFT click to select all."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "Click here to unselect the file(s) to rename...  Use SHIFT click to unselect all."),
    QT_TRANSLATE_NOOP("SharedCode",
                      "Here you see the number assigned to the target file(s).  When scrolling this window, click on "
                      "an item to update the TARGET FILES WINDOW"),
    QT_TRANSLATE_NOOP("SharedCode",
                      "In this column you see the file(s) to rename.  When scrolling this window, click on an item "
                      "to update the TARGET NUMBER WINDOW"),
    QT_TRANSLATE_NOOP("SharedCode", "Click here to start renaming"),
    QT_TRANSLATE_NOOP("SharedCode",
                      "Here you see a quick help about everything in this program; just place the mouse above the "
                      "item"),
    QT_TRANSLATE_NOOP("SharedCode", "Click here to learn about this program and how to reach its makers."),
};
// Ties the table's length to the last valid row: the blank row 0 and fifteen hints make 16
// entries, so kAboutHint has to be 15. Adding or dropping a row without moving that constant stops
// the build. Two rows swapped would still pass, and each hint would then show under the other's
// number.
static_assert(std::size(kHints) == kAboutHint + 1);

}  // namespace

// Turns a row number into its hint in the user's language; a number outside the table gives an
// empty string, so callers need not check the range first.
QString HintText(int index) {
    // Row 0 is turned away along with negative numbers because its entry is a null pointer. The
    // upper bound is inclusive: 15 still gets its text, while 16 would read past the array.
    if (index <= 0 || index > kAboutHint) {
        return QString();
    }
    // The table holds the English source texts, only marked for translation, so the lookup happens
    // here on each call and follows the translators installed at that moment. The context must
    // stay the same as in the table's marks, or no translation is found and the English text comes
    // back.
    return QCoreApplication::translate("SharedCode", kHints[index]);
}

}  // namespace SharedCode
