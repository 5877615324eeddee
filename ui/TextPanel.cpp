// SPDX-License-Identifier: GPL-3.0-or-later
// A panel that lines are printed to, one below the other, and that screen readers read as a label.
#include "ui/TextPanel.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include "ui/Accessibility.h"

namespace ordano {

TextPanel::TextPanel(QWidget* parent) : QWidget(parent) {
    InstallAccessibleInterfaces();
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
