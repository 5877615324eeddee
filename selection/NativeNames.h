// SPDX-License-Identifier: GPL-3.0-or-later
// Native names as bytes, and their display.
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

// The value of a hexadecimal digit, -1 for any other character.
inline int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace ordano
