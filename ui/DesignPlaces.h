// SPDX-License-Identifier: GPL-3.0-or-later
// Controls as the windows' design places them: rectangles in twips or from the design table, fonts, colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>

#include "resources/design/MainWindowDesign.h"

namespace ordano {

QRect TwipsRect(int left, int top, int width, int height);

// A font of the design. Arial is served by Liberation Sans; a family missing here falls back to it too.
QFont DesignFont(const QString& family, qreal points, bool bold = false);

// Sets a widget's background and text colours.
void SetColours(QWidget& widget, const QColor& background, const QColor& text);

// Creates a control of a window's design with its name and its place.
template <typename Control, typename... Args>
Control* PlaceControl(QWidget* parent, const char* name, QRect rect, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    return control;
}

QRect DesignRect(const design::Control& design);
// Creates a control of the main window's design table with its name, its place and its font.
template <typename Control, typename... Args>
Control* PlaceControl(QWidget* parent, const design::Control& design, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromUtf8(design.name.data(), static_cast<qsizetype>(design.name.size())));
    control->setGeometry(DesignRect(design));
    if (!design.font.family.empty()) {
        control->setFont(
            DesignFont(QString::fromUtf8(design.font.family.data(), static_cast<qsizetype>(design.font.family.size())),
                       design.font.points, design.font.bold));
    }
    return control;
}

}  // namespace ordano
