// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

namespace ordano::artwork {

// Each picture is drawn in logical pixels; scale 2 draws the same design at twice the resolution.
QImage DrawBackground(int scale);
QImage DrawSplash(int scale);
QImage DrawIcon(int size);
// The icon's design as a scalable picture.
QByteArray DrawIconSvg();

// The colours the indexed pictures must keep exactly.
QList<QRgb> BackgroundColours();

// Empty when every caption of the background lies clear of the controls; otherwise what overlaps.
QString CheckBackgroundLayout();

}  // namespace ordano::artwork
