// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the hint line.
#pragma once

#include <QString>

namespace SharedCode {

inline constexpr int kAboutHint = 15;

// The sentence of help the hint line shows for a row of the hint table; empty for an unknown row.
QString HintText(int index);

}  // namespace SharedCode
