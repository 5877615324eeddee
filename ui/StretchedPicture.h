// SPDX-License-Identifier: GPL-3.0-or-later
// A bitmap drawn stretched over a widget, at the screen's scale.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

namespace ordano {

// A bitmap drawn stretched over the widget's whole rectangle, beneath its siblings.
class StretchedPicture : public QWidget {
public:
    // The picture drawn for a screen of the given scale.
    using Drawing = std::function<QImage(qreal scale)>;

    explicit StretchedPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    // Loads name.png / name@2x.png style resources through QIcon so high-density screens get the large one; at
    // any other scale (1.25, 1.5) the drawing, when given, makes the picture for it, so that no bitmap is
    // scaled.
    void setPicture(const QString& path, QSize logicalSize, Drawing drawing = {});
    const QPixmap& picture() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString m_path;
    QSize m_logicalSize;
    Drawing m_drawing;
    qreal m_loadedRatio = 0;
    QPixmap m_pixmap;
};

}  // namespace ordano
