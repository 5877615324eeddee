// SPDX-License-Identifier: GPL-3.0-or-later
// The extension dialog.
#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "core/BatchRenamer.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks which extension the target files get; its Proceed button hands the choice to the main window, which runs
// the batch.
class Extension : public QDialog {
    Q_OBJECT
public:
    // Runs the batch with the extension chosen ("*" keeps each file's own); nothing when the main window refused
    // to run it. Every failure has been shown when it returns.
    using BatchRunner = std::function<std::optional<ordano::BatchResult>(const std::string& extensionChoice)>;

    // Starts with "*".
    Extension(QWidget& owner, BatchRunner runBatch);

    // Sizes, centres and shows the dialog; an open dialog keeps its text.
    void present();

    void Proceed();
    // Proceed waits while held, as the main window's files are read for an order.
    void holdProceed(bool held);

signals:
    // Once the dialog has closed after Proceed: whether the batch went to its end, and how many files it renamed.
    void batchEnded(bool BatchCompleted, std::size_t renamed);

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    BatchRunner m_runBatch;

    // The controls, named as in the window's design; tests find them by these names.
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* ChangeString = nullptr;
    QLabel* ChangeNote1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
