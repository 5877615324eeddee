// SPDX-License-Identifier: GPL-3.0-or-later
// Controls as the windows' design places them: rectangles in twips or from the design table, fonts, colours.
#include "ui/DesignPlaces.h"

#include <QPalette>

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

}  // namespace ordano
