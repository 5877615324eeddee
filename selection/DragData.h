// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QLatin1StringView>

namespace ordano {

// The program's own drag formats. Their data begins with the owner's mark, so that a list takes back only
// what one of its own lists of this process gave.
inline constexpr QLatin1StringView kTargetRowsFormat{"application/x-ordano-target-rows"};
inline constexpr QLatin1StringView kSourceFilesFormat{"application/x-ordano-source-files"};

inline QByteArray DragOwnerMark(const void* owner) {
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(owner), 16);
}

}  // namespace ordano
