// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser's tests share: a real double-click.
#pragma once

#include <QAbstractItemView>
#include <QTest>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

namespace QTest {
template <>
inline char* toString(const std::string& text) {
    return toString(QByteArray::fromStdString(text));
}
template <>
inline char* toString(const std::vector<std::string>& names) {
    QByteArray joined("{");
    for (const std::string& name : names) {
        joined += (joined.size() > 1 ? ", " : "") + QByteArray::fromStdString(name);
    }
    return qstrdup(joined + "}");
}
}  // namespace QTest

inline QPoint centreOfRow(QAbstractItemView& view, int row) {
    return view.visualRect(view.model()->index(row, 0)).center();
}

inline void clickRow(QAbstractItemView& view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, centreOfRow(view, row));
}

// What a person's double-click delivers: a click, then the double-click press and its release.
inline void doubleClickRow(QAbstractItemView& view, int row) {
    clickRow(view, row);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centreOfRow(view, row));
}
