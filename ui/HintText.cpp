// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintText.h"

namespace SharedCode {

namespace {

const QString kClickHereTo = QStringLiteral("Click here to ");
const QString kChoose = QStringLiteral("Choose the ");
const QString kUpdateList = QStringLiteral(
    "  After changing this number click on the TARGET FILES or TARGET NUMBER window to update the TARGET NUMBER "
    "LIST.");
const QString kWhenScrolling = QStringLiteral("  When scrolling this window, click on an item to update the ");
const QString kUseShiftClick = QStringLiteral("select the file(s) to rename...  Use SHIFT click to ");

}  // namespace

QString HintText(int index) {
    switch (index) {
        case 1:
            return kChoose + "disk drive... Use arrow keys or mouse";
        case 2:
            return kChoose + "directory... Double click on directory or use arrows to move and space to select.";
        case 3:
            return QStringLiteral(
                "Click or double-click on file(s) to select (multiple selections allowed using SHIFT or CONTROL).  "
                "Use arrows with SHIFT for multiple selections using the keyboard.");
        case 4:
            return kClickHereTo + "quit.";
        case 5:
            return QStringLiteral(
                "use filter parameters to see only matching file(s)...   Click on the box to type a pattern and "
                "click again to process");
        case 6:
            return QStringLiteral("Fill with a name to be used as a prefix on the target file(s)...");
        case 7:
            return "What is the starting number for the target file(s)..." + kUpdateList;
        case 8:
            return "Numbers will grow or decay?  Fill here with the increment factor (positive or negative)..." +
                   kUpdateList;
        case 9:
            return kClickHereTo + kUseShiftClick + "select all.";
        case 10:
            return kClickHereTo + "un" + kUseShiftClick + "unselect all.";
        case 11:
            return "Here you see the number assigned to the target file(s)." + kWhenScrolling + "TARGET FILES WINDOW";
        case 12:
            return "In this column you see the file(s) to rename." + kWhenScrolling + "TARGET NUMBER WINDOW";
        case 13:
            return kClickHereTo + "start renaming";
        case 14:
            return QStringLiteral(
                "Here you see a quick help about everything in this program; just place the mouse above the item");
        case kAboutHint:
            return kClickHereTo + "learn about this program and how to reach its makers.";
        default:
            return QString();
    }
}

}  // namespace SharedCode
