// SPDX-License-Identifier: GPL-3.0-or-later
// A bitmap drawn stretched over a widget, at the screen's scale.
#include "ui/StretchedPicture.h"

#include <QIcon>
#include <QPainter>
#include <utility>

namespace ordano {

void StretchedPicture::setPicture(const QString& path, QSize logicalSize, Drawing drawing) {
    m_path = path;
    m_logicalSize = logicalSize;
    m_drawing = std::move(drawing);
    load();
    update();
}

void StretchedPicture::load() {
    m_loadedRatio = devicePixelRatioF();
    if (m_drawing && m_loadedRatio != 1 && m_loadedRatio != 2) {
        m_pixmap = QPixmap::fromImage(m_drawing(m_loadedRatio));
        m_pixmap.setDevicePixelRatio(m_loadedRatio);
        return;
    }
    m_pixmap = QIcon(m_path).pixmap(m_logicalSize, m_loadedRatio);
}

void StretchedPicture::paintEvent(QPaintEvent*) {
    // The screen's density is known for sure only once the widget is shown.
    if (!m_path.isEmpty() && m_loadedRatio != devicePixelRatioF()) {
        load();
    }
    QPainter painter(this);
    if (m_pixmap.deviceIndependentSize().toSize() == m_logicalSize) {
        painter.drawPixmap(rect(), m_pixmap);
    } else {
        // Drawn for the scale: pixel for pixel, whatever the rounding of its logical size.
        painter.drawPixmap(QPoint(0, 0), m_pixmap);
    }
}

}  // namespace ordano
