// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a target name: the padded number, the extension, the name and its path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace SharedCode {

// The number text for value, sign kept, zero-padded to at least the character length of previous.
std::string PadNumber(double value, std::string_view previous);

// Everything after the first "." of a file name; empty without a dot.
std::string_view ExtractExtension(std::string_view name);

// The extension a file gets for the typed extension choice: exactly "*" keeps the file's own.
std::string_view ChosenExtension(std::string_view choice, std::string_view sourceName);

// directory + "/" (unless it already ends with one) + name.
std::string JoinPath(std::string_view directory, std::string_view name);

// prefix + numberText + "." + extension, without the dot when the extension is empty.
std::string TargetFileName(std::string_view prefix, std::string_view numberText, std::string_view extension);

// The number the last of count entries receives, rounded half to even without a 16-bit bound.
double LastTargetNumber(std::string_view startText, std::string_view incrementText, std::size_t count);

// The texts of the number list: the start, then steps of the rounded increment.
std::vector<std::string> PreviewNumbers(std::string_view startText, std::string_view incrementText, std::size_t count);

}  // namespace SharedCode
