// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures with text, in the language of the window.
#pragma once

#include <QString>

namespace ordano {

// The resource path of a picture that carries text (background.bmp, splash.bmp), in the language of the
// program's translation installed now (Translations), or the English one.
QString PicturePath(const QString& name);

}  // namespace ordano
