// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace ordano {
class StretchedPicture;
}

// The splash window. Shown, it stays a moment and then gives way to the main window that
// createMainWindow returns (created and initialised, not yet shown); closed earlier, it leaves no main window.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(std::function<QWidget*()> createMainWindow, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    // The controls, named as in the window's design.
    ordano::StretchedPicture* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1_Timer();

    std::function<QWidget*()> m_createMainWindow;
    bool m_started = false;
};
