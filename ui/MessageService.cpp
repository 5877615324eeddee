// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells the user: message boxes and the beep, through a service that tests can answer.
#include "ui/MessageService.h"

#include <QApplication>
#include <QMessageBox>

#include "selection/NativeNames.h"
#include "ui/windows/DialogOfMainWindow.h"

namespace ordano {

// Turns UTF-8 titles and texts into modal boxes over the active window, with QString wrappers that
// convert to UTF-8 and call whichever service they are given. Both kinds of box change carriage
// returns to line feeds first, and exec() holds the caller until the box is closed.
void QtMessageService::showMessage(std::string_view title, std::string_view text) {
    QString body = FromUtf8(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, FromUtf8(title), body, QMessageBox::Ok, QApplication::activeWindow());
    KeepFromMinimisingAlone(box);
    box.exec();
}

bool QtMessageService::askYesNo(std::string_view title, std::string_view text) {
    QString body = FromUtf8(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Question, FromUtf8(title), body, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    // Esc and the close button now count as No, so dismissing the box returns false, while Enter
    // in the untouched box gives Yes.
    box.setEscapeButton(QMessageBox::No);
    KeepFromMinimisingAlone(box);
    return box.exec() == QMessageBox::Yes;
}

void QtMessageService::beep() {
    QApplication::beep();
}

void ShowMessage(MessageService& messages, const QString& title, const QString& text) {
    messages.showMessage(ToUtf8(title), ToUtf8(text));
}

bool AskYesNo(MessageService& messages, const QString& title, const QString& text) {
    return messages.askYesNo(ToUtf8(title), ToUtf8(text));
}

}  // namespace ordano
