// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window, and its hand-over to the main window.
#include "ui/windows/Form1.h"

#include <QCloseEvent>
#include <utility>

#include "resources/artwork/Pictures.h"
#include "ui/LanguagePictures.h"
#include "ui/StretchedPicture.h"
#include "ui/WindowPlacing.h"

namespace {
constexpr QSize kInterior(300, 200);  // designed at 4488 x 3000 twips
constexpr std::chrono::milliseconds kSplashMoment(1500);
}  // namespace

// A plain frameless window, not Qt::SplashScreen: a splash-type window never counts as the last one,
// so closing it early would leave the program running with no window.
Form1::Form1(std::function<QWidget*()> createMainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_createMainWindow(std::move(createMainWindow)) {
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ordano"));
    setWindowIcon(ordano::WindowIcon());
    setFixedSize(kInterior);

    Image1 = new ordano::StretchedPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // A coarse timer may fire 5 % early: the moment is held to the millisecond.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    m_prepare = new QTimer(this);
    m_prepare->setSingleShot(true);
    m_prepare->setInterval(0);
    connect(m_prepare, &QTimer::timeout, this, &Form1::prepareMainWindow);
}

void Form1::setVisible(bool visible) {
    if (!visible || m_stage != Stage::NotShown) {
        QWidget::setVisible(visible);
        return;
    }
    m_stage = Stage::Showing;
    resize(kInterior);
    ordano::CenterOnScreen(*this);
    QWidget::setVisible(true);
    // Loaded once shown, so that the picture matches the screen's pixel density.
    Image1->setGeometry(rect());
    Image1->setPicture(ordano::PicturePath(QStringLiteral("splash.bmp")), kInterior, &ordano::artwork::DrawSplash);
    Timer1->setInterval(kSplashMoment);
    Timer1->start();
    Image1->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::Paint) {
        Image1->removeEventFilter(this);
        // After this paint has reached the screen.
        m_prepare->start();
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::prepareMainWindow() {
    if (m_mainWindow || !m_createMainWindow || !Timer1->isActive()) {
        return;
    }
    m_stage = Stage::Preparing;
    m_mainWindow = m_createMainWindow();
    if (m_mainWindow) {
        m_mainWindow->ensurePolished();
    }
    const bool timeUp = m_stage == Stage::TimeUp;
    m_stage = Stage::Showing;
    if (timeUp) {
        Timer1_Timer();
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    if (m_stage != Stage::HandingOver) {
        delete m_mainWindow.data();
    }
    QWidget::closeEvent(event);
}

void Form1::Timer1_Timer() {
    if (m_stage == Stage::Preparing) {
        m_stage = Stage::TimeUp;
        return;
    }
    // Closing releases this window (later, from the event loop); the two windows are never shown together.
    const std::function<QWidget*()> createMainWindow = m_createMainWindow;
    QWidget* mainWindow = m_mainWindow;
    m_stage = Stage::HandingOver;
    close();
    if (mainWindow == nullptr && createMainWindow) {
        mainWindow = createMainWindow();
    }
    if (mainWindow == nullptr) {
        return;
    }
    ordano::CenterOnScreen(*mainWindow);
    mainWindow->show();
}
