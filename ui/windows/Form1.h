// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace ordano {
class StretchedPicture;
}

// The splash window. Shown, it stays a moment and then gives way to the main window that
// createMainWindow returns (created and initialised, not yet shown); closed earlier, it leaves no main window.
// The main window is made while the splash shows, once the splash has been painted, so that it is ready when
// the moment ends; it stays hidden until then.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(std::function<QWidget*()> createMainWindow, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The way from the splash to the main window.
    enum class Stage {
        NotShown,
        Showing,      // the moment runs
        Preparing,    // the main window is being made
        TimeUp,       // the moment ended while the main window was being made
        HandingOver,  // the splash closes for the main window
    };

    void Timer1_Timer();
    void prepareMainWindow();

    std::function<QWidget*()> m_createMainWindow;
    QTimer* m_prepare = nullptr;     // runs once the splash has been painted
    QPointer<QWidget> m_mainWindow;  // made, not yet shown
    Stage m_stage = Stage::NotShown;

    // The controls, named as in the window's design; tests find them by these names, and may end the moment
    // early by restarting Timer1.
    ordano::StretchedPicture* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
};
