// SPDX-License-Identifier: GPL-3.0-or-later
#include "Toolkit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

namespace ordano {

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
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

void CenterOnScreen(QWidget& window) {
    QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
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

void TextPanel::clear() {
    m_lines.clear();
    update();
}

void TextPanel::print(const QString& line) {
    m_lines.append(line);
    update();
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
