// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read from and written as the window's texts.
#pragma once

#include <string>
#include <string_view>

namespace SharedCode {

// The longest leading decimal number of the text, after leading blanks ("  -12.5xyz" is -12.5); 0 without digits.
// "." is the only decimal point, whatever the locale.
double TextToNumber(std::string_view text);

// Decimal form behind one sign position: " 12", "-3", " 2.5", " 1E+20". At most 15 significant digits.
std::string NumberToText(double number);

// Nearest integer, halves to the even neighbour.
double RoundHalfEven(double number);

int Sign(double number);

// Length in characters of UTF-8 text.
std::size_t CharacterCount(std::string_view text);

}  // namespace SharedCode
