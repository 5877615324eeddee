// SPDX-License-Identifier: GPL-3.0-or-later
// Case folding of names, for directories that take two spellings for one name.
#pragma once

#include <string>
#include <string_view>

namespace ordano {

// The simple (one to one) uppercase mapping of a code point, as Unicode 14 gives it, for every script;
// titlecase where a letter has no single uppercase but one titlecase letter (the Greek letters with iota
// subscript). Letters whose uppercase is several letters (ß, ŉ) stay as they are, and so does the dotless ı,
// which exFAT, NTFS and ext4's case folding keep apart from I, whatever the locale's rule.
char32_t SimpleUppercase(char32_t c);

// The name with each character in its simple uppercase: two names that a case-insensitive volume takes for
// one give the same text. Bytes that are not UTF-8 are kept as they are.
std::string FoldCase(std::string_view name);

// The name with its ASCII letters in the other case.
std::string FlipAsciiCase(std::string_view name);

}  // namespace ordano
