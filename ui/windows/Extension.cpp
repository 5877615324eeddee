// SPDX-License-Identifier: GPL-3.0-or-later
// The extension dialog.
#include "ui/windows/Extension.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "selection/NativeNames.h"
#include "ui/Controls.h"
#include "ui/DesignPlaces.h"
#include "ui/WindowKeys.h"
#include "ui/WindowPlacing.h"
#include "ui/windows/DialogOfMainWindow.h"

namespace {

// Asks for the extension in a modeless dialog and runs the batch through a callback. Proceed()
// hands ChangeString's text to m_runBatch, closes the dialog and then emits batchEnded, so the
// owner refreshes its lists after the dialog is gone from the screen. Closing goes through
// reject(), which schedules the deletion; a dialog that was closed is therefore not shown again.
// holdProceed() greys Command1, and Proceed() looks at that same state.
QFont arial(double points, bool bold) {
    return ordano::DesignFont(QStringLiteral("Arial"), points, bold);
}

}  // namespace

Extension::Extension(QWidget& owner, BatchRunner runBatch)
    : QDialog(&owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_runBatch(std::move(runBatch)) {
    setObjectName(QStringLiteral("Extension"));
    // The main window stays usable while the dialog is open, so the batch takes the list and the
    // numbers as they stand when Proceed is pressed.
    setModal(false);
    setWindowTitle(tr("EXTENSION FILE NAME"));
    ordano::SetColours(*this, QColor(192, 192, 192), Qt::black);
    setAutoFillBackground(true);
    setFixedSize(639, 309);
    ordano::ShowFocusFromStart(*this);
    ordano::KeepFromMinimisingAlone(*this);

    Label5 = ordano::PlaceControl<QLabel>(this, "Label5", ordano::TwipsRect(1920, 120, 3855, 375));
    Label5->setText(tr("What To Do ?"));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setFont(arial(18, true));

    Label1 = ordano::PlaceControl<QLabel>(this, "Label1", ordano::TwipsRect(480, 720, 6495, 495));
    Label1->setText(
        tr("Rename the selected files sequentially using the following string as the extension for that file(s).   "
           "[up to 255 characters long]"));
    Label1->setWordWrap(true);
    Label1->setFont(arial(9.6, true));

    ChangeString = ordano::PlaceControl<ordano::TextBox>(this, "ChangeString", ordano::TwipsRect(480, 1320, 6495, 375));
    ChangeString->setText(QStringLiteral("*"));
    ChangeString->setAccessibleName(tr("extension"));

    ChangeNote1 = ordano::PlaceControl<QLabel>(this, "ChangeNote1", ordano::TwipsRect(480, 1800, 6495, 495));
    ChangeNote1->setText(
        tr("Fill this box with an asterisk if you want to keep the file(s) extension(s) untouched.  Leaving it blank "
           "will generate target file(s) with no extension."));
    ChangeNote1->setWordWrap(true);
    ChangeNote1->setFont(arial(9, false));

    Command1 = ordano::PlaceControl<QPushButton>(this, "Command1", ordano::TwipsRect(1440, 2520, 2055, 495));
    Command1->setText(tr("&Proceed"));
    Command1->setFont(arial(9.6, true));
    Command1->setDefault(true);

    Command2 = ordano::PlaceControl<QPushButton>(this, "Command2", ordano::TwipsRect(4200, 2520, 2055, 495));
    Command2->setText(tr("&forget it!"));
    Command2->setFont(arial(9.6, false));
    // In a QDialog a focused auto-default button takes over Enter; without this, Enter on Command2
    // would no longer mean Command1.
    Command2->setAutoDefault(false);

    QWidget::setTabOrder(ChangeString, Command1);
    QWidget::setTabOrder(Command1, Command2);
    ChangeString->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Extension::Proceed);
    connect(Command2, &QPushButton::clicked, this, &Extension::reject);
}

void Extension::present() {
    setFixedSize(639, 309);
    // Placed before it is mapped, so that the window manager starts from this place, not from its own.
    ordano::CenterOnScreen(*this);
    ordano::ShowInFront(*this);
}

void Extension::keyPressEvent(QKeyEvent* event) {
    if (!ordano::PressDefaultOrCancel(*event, *Command1, *Command2)) {
        QDialog::keyPressEvent(event);
    }
}

// Every way out (forget it, Escape, the title bar, Proceed) ends here: the dialog is unloaded.
void Extension::reject() {
    QDialog::reject();
    // Deletion waits for the event loop, because Proceed() still emits a signal after close() has
    // led here.
    deleteLater();
}

void Extension::holdProceed(bool held) {
    Command1->setEnabled(!held);
}

void Extension::Proceed() {
    // Proceed() is public and can be called without the button, so the hold is checked here too.
    if (!Command1->isEnabled()) {
        return;
    }
    const std::optional<ordano::BatchResult> result = m_runBatch(ordano::NativeName(ChangeString->text()));
    // The dialog's verdict: whether the run went to its end, so that the lists show the new names. A refused run
    // did not complete: the lists keep what the user built.
    const bool BatchCompleted = result && !result->failure;
    // A refused run counts as 0 files. A run that failed after three files reports false and 3,
    // which tells the owner to re-read the files but keep its list.
    const std::size_t renamed = result ? result->renamed : 0;
    close();
    emit batchEnded(BatchCompleted, renamed);
}
