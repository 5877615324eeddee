// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of the background, the splash and the icon, in each language.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <vector>

namespace ordano::artwork {

// Each picture is drawn in logical pixels; scale 2 draws the same design at twice the resolution, and a
// fractional scale (1.25, 1.5) draws it for a screen of that density, its lines whole device pixels wide.
QImage DrawBackground(qreal scale);
QImage DrawSplash(qreal scale);
QImage DrawIcon(int size);
// The icon's design as a scalable picture.
QByteArray DrawIconSvg();

// The colours the indexed pictures must keep exactly.
QList<QRgb> BackgroundColours();

// Empty when every caption of the background lies clear of the controls and of each other; otherwise what
// overlaps.
QString CheckBackgroundLayout();
// Empty when the splash's lines fit it; otherwise which do not.
QString CheckSplashLayout();

// The pictures that carry text, in the language of the translations installed now, in the indexed colours they
// are kept in: background.bmp and splash.bmp, each also at twice the resolution.
struct NamedPicture {
    QString name;
    QImage image;
};
std::vector<NamedPicture> DrawTextPictures();

}  // namespace ordano::artwork
