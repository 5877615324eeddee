// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class SelectForm;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks which extension the target files get; its Proceed button runs the batch.
class Extension : public QDialog {
    Q_OBJECT
public:
    explicit Extension(SelectForm& main);

    // Loads the dialog on first use (with "*"), sizes, centres and shows it; an open dialog keeps its text.
    static Extension* open(SelectForm& main, Extension* loaded);

    void Proceed();

    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* ChangeString = nullptr;
    QLabel* ChangeNote1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void reject() override;

private:
    SelectForm& m_main;
};
