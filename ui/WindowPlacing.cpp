// SPDX-License-Identifier: GPL-3.0-or-later
// Windows on the screen: the program's icon, centring by the frame, showing in front.
#include "ui/WindowPlacing.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLatin1StringView>
#include <QMargins>
#include <QScreen>
#include <QWindow>

namespace ordano {

namespace {

QMargins frameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

bool plausible(const QMargins& frame) {
    return frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

// The frame position that centres the window with the given frame margins.
QPoint centredFrame(const QWidget& window, const QMargins& frame) {
    QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return window.pos();
    }
    const QRect area = screen->geometry();
    const QSize size = window.size().grownBy(frame);
    return QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// Keeps the window centred by its frame until it is first active with a frame: the window manager reports
// the frame only after the window is shown, and may place a window of its own accord before it activates it.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget& window) : QObject(&window), m_window(window) {
        setObjectName(kName);
        window.installEventFilter(this);
    }
    static constexpr QLatin1StringView kName{"ordano-frame-centring"};

    void centre() {
        const QMargins frame = frameMargins(m_window);
        m_frame = plausible(frame) ? frame : QMargins();
        m_target = centredFrame(m_window, m_frame);
        // A window's position is that of its frame.
        m_window.move(m_target);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool placing = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                             type == QEvent::WindowActivate || type == QEvent::UpdateRequest;
        if (placing && watched == &m_window && m_window.isVisible()) {
            check(type == QEvent::WindowActivate);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void check(bool activated) {
        const QMargins frame = frameMargins(m_window);
        if (!plausible(frame)) {
            return;  // the frame is being built
        }
        // Until the window is first active, a move that was not ours is the window manager's placement.
        const bool movedAway = !m_activated && !frame.isNull() && m_window.pos() != m_target;
        if ((frame != m_frame || movedAway) && m_moves < kMaxMoves) {
            ++m_moves;
            centre();
        }
        m_activated = m_activated || activated;
        if (m_activated && !m_frame.isNull()) {
            m_window.removeEventFilter(this);
            deleteLater();
        }
    }

    static constexpr int kMaxMoves = 8;  // a window manager that insists on its own place keeps it
    QWidget& m_window;
    QMargins m_frame;
    QPoint m_target;
    bool m_activated = false;
    int m_moves = 0;
};

}  // namespace

QIcon WindowIcon() {
    QIcon icon;
    // The theme's sizes as compiled in: icons/hicolor/<size>/apps/ordano.png.
    const QString theme = QStringLiteral(":/ordano/icons/hicolor/");
    for (const QString& size : QDir(theme).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        icon.addFile(theme + size + QStringLiteral("/apps/ordano.png"));
    }
    return icon;
}

void CenterOnScreen(QWidget& window) {
    auto* centring =
        static_cast<FrameCentring*>(window.findChild<QObject*>(FrameCentring::kName, Qt::FindDirectChildrenOnly));
    if (centring == nullptr) {
        centring = new FrameCentring(window);
    }
    centring->centre();
}

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace ordano
