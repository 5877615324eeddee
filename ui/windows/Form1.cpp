// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include <QCloseEvent>
#include <QIcon>
#include <utility>

#include "Toolkit.h"

namespace {
constexpr QSize kInterior(300, 200);  // designed at 4488 x 3000 twips
constexpr int kSplashMilliseconds = 1500;
}  // namespace

// A plain frameless window, not Qt::SplashScreen: a splash-type window never counts as the last one,
// so closing it early would leave the program running with no window.
Form1::Form1(std::function<QWidget*()> createMainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_createMainWindow(std::move(createMainWindow)) {
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ordano"));
    setWindowIcon(QIcon(QStringLiteral(":/ordano/icon.png")));
    setFixedSize(kInterior);

    Image1 = new ordano::StretchedPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
}

void Form1::setVisible(bool visible) {
    if (!visible || m_started) {
        QWidget::setVisible(visible);
        return;
    }
    m_started = true;
    resize(kInterior);
    ordano::CenterOnScreen(*this);
    QWidget::setVisible(true);
    // Loaded once shown, so that the picture matches the screen's pixel density.
    Image1->setGeometry(rect());
    Image1->setPicture(QStringLiteral(":/ordano/splash.bmp"), kInterior);
    Timer1->setInterval(kSplashMilliseconds);
    Timer1->start();
}

void Form1::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    QWidget::closeEvent(event);
}

void Form1::Timer1_Timer() {
    // Closing releases this window (later, from the event loop); the two windows are never shown together.
    const std::function<QWidget*()> createMainWindow = m_createMainWindow;
    close();
    QWidget* mainWindow = createMainWindow ? createMainWindow() : nullptr;
    if (mainWindow == nullptr) {
        return;
    }
    ordano::CenterOnScreen(*mainWindow);
    mainWindow->show();
}
