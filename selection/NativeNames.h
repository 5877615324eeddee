// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ordano {

// Native file names are bytes; only their display may be lossy. Typed texts travel as UTF-8.
inline QString DisplayName(std::string_view nativeName) {
    return QString::fromLocal8Bit(nativeName.data(), static_cast<qsizetype>(nativeName.size()));
}
inline std::string NativeName(const QString& text) {
    return text.toLocal8Bit().toStdString();
}
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace ordano
