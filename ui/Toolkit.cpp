// SPDX-License-Identifier: GPL-3.0-or-later
#include "Toolkit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace ordano {

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QRect DesignRect(const design::Control& design) {
    return QRect(design.pixelLeft(), design.pixelTop(), design.pixelWidth(), design.pixelHeight());
}

QFont DesignFont(const QString& family, qreal points, bool bold) {
    QFont font(family);
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void SetColours(QWidget& widget, const QColor& background, const QColor& text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
}

namespace {

QMargins frameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void centreFrame(QWidget& window, const QMargins& frame) {
    QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = window.size().grownBy(frame);
    // A window's position is that of its frame.
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

// Centres the window again whenever its frame margins differ from those it was centred with, until it has
// been centred with a real frame.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget& window) : QObject(&window), m_window(window) {
        setObjectName(kName);
        window.installEventFilter(this);
    }
    static constexpr QLatin1StringView kName{"ordano-frame-centring"};

    void centre() {
        m_frame = frameMargins(m_window);
        centreFrame(m_window, m_frame);
        if (!m_frame.isNull()) {
            m_window.removeEventFilter(this);
            deleteLater();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
            case QEvent::UpdateRequest:
                if (watched == &m_window && m_window.isVisible() && frameMargins(m_window) != m_frame) {
                    centre();
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    QMargins m_frame;
};

class FocusFromStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Showing a window clears the flag that a Tab sets.
        if (event->type() == QEvent::Show) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void CenterOnScreen(QWidget& window) {
    auto* centring =
        static_cast<FrameCentring*>(window.findChild<QObject*>(FrameCentring::kName, Qt::FindDirectChildrenOnly));
    if (centring == nullptr) {
        centring = new FrameCentring(window);
    }
    centring->centre();
}

void ShowFocusFromStart(QWidget& window) {
    window.installEventFilter(new FocusFromStart(&window));
}

void SetPointer(QWidget& window, int pointer) {
    switch (pointer) {
        case kHourglass:
            window.setCursor(Qt::WaitCursor);
            break;
        case kArrowHourglass:
            window.setCursor(Qt::BusyCursor);
            break;
        default:
            window.unsetCursor();
            break;
    }
}

void QtMessageService::showMessage(std::string_view title, std::string_view text) {
    QString body = FromUtf8(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, FromUtf8(title), body, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool QtMessageService::askYesNo(std::string_view title, std::string_view text) {
    QString body = FromUtf8(text);
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Question, FromUtf8(title), body, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

namespace {
SharedCode::MessageService* installedService = nullptr;
}

SharedCode::MessageService& Messages() {
    static QtMessageService real;
    return installedService != nullptr ? *installedService : real;
}

void SetMessageService(SharedCode::MessageService* service) {
    installedService = service;
}

void ShowMessage(const QString& title, const QString& text) {
    Messages().showMessage(ToUtf8(title), ToUtf8(text));
}

bool AskYesNo(const QString& title, const QString& text) {
    return Messages().askYesNo(ToUtf8(title), ToUtf8(text));
}

void StretchedPicture::setPicture(const QString& path, QSize logicalSize) {
    m_path = path;
    m_logicalSize = logicalSize;
    load();
    update();
}

void StretchedPicture::load() {
    m_loadedRatio = devicePixelRatioF();
    m_pixmap = QIcon(m_path).pixmap(m_logicalSize, m_loadedRatio);
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    // The screen's density is known for sure only once the widget is shown.
    if (!m_path.isEmpty() && m_loadedRatio != devicePixelRatioF()) {
        load();
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixmap);
}

namespace {

class AccessibleTextPanel : public QAccessibleWidget {
public:
    explicit AccessibleTextPanel(TextPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return static_cast<const TextPanel*>(widget())->lines().join(QLatin1Char('\n'));
        }
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface* accessibleTextPanel(const QString& className, QObject* object) {
    if (className == QLatin1String("ordano::TextPanel")) {
        return new AccessibleTextPanel(static_cast<TextPanel*>(object));
    }
    return nullptr;
}

}  // namespace

TextPanel::TextPanel(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleTextPanel);
        return true;
    }();
    Q_UNUSED(installed);
}

void TextPanel::clear() {
    m_lines.clear();
    linesChanged();
}

void TextPanel::print(const QString& line) {
    m_lines.append(line);
    linesChanged();
}

void TextPanel::linesChanged() {
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TextPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int y = metrics.ascent() + 2;
    for (const QString& line : m_lines) {
        painter.drawText(2, y, line);
        y += metrics.lineSpacing();
    }
}

}  // namespace ordano
