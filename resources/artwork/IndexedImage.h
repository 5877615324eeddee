// SPDX-License-Identifier: GPL-3.0-or-later
// Reduction of a picture to an indexed one of 256 colours.
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace ordano::artwork {

// Reduces an opaque picture to a 256-entry palette. The reserved colours are kept exactly;
// the rest of the palette is found by median cut over the remaining colours. The palette always has 256
// entries: Qt's BMP writer drops to 4 bits a pixel for 16 colours or fewer.
QImage ToIndexed8(const QImage& picture, const QList<QRgb>& reserved);

}  // namespace ordano::artwork
