// SPDX-License-Identifier: GPL-3.0-or-later
// The core's and the selection's texts, in the user's language.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ordano {

// The texts of the core and the selection, which know no Qt, in the user's language: english is one of
// SharedTexts(), the text those layers give in English.
QString SharedText(std::string_view english);
// The same with %1, %2, ... replaced by the native names given, shown as DisplayName shows them.
QString SharedText(std::string_view english, const std::vector<std::string>& nativeNames);

// Every text of the core and the selection that a window shows; the translations hold them under "SharedCode".
std::span<const char* const> SharedTexts();

}  // namespace ordano
