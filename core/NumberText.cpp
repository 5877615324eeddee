// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read from and written as the window's texts.
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace SharedCode {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Reads the longest numeric start of the text and ignores the rest: "12abc" gives 12, "1e5" gives
// 1 and "-.5" gives -0.5. A second point ends the number, and so does a blank after the sign.
// Without a digit the result is 0.
double TextToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string number;
    bool sawDigit = false;
    bool sawPoint = false;
    bool integerPartNonZero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            sawDigit = true;
            if (!sawPoint && c != '0') {
                integerPartNonZero = true;
            }
            number += c;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
            number += c;
        } else {
            break;
        }
    }
    if (!sawDigit) {
        return 0.0;
    }
    if (number.front() == '.') {
        number.insert(number.begin(), '0');
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // from_chars leaves value unchanged when out of range and doesn't tell too large from too
    // small. A nonzero digit before the point means at least 1, hence too large, which becomes the
    // largest double; otherwise the number was too close to zero and becomes 0.
    if (error == std::errc::result_out_of_range) {
        value = integerPartNonZero ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

namespace {

// A magnitude rounded to 15 significant digits: those digits without trailing zeros, and the power of ten of
// the first.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};

SignificantDigits significantDigits(double magnitude) {
    // "d.ddddddddddddddde+XX"
    char buffer[64];
    // Fourteen digits after the point make 15 in all. The rounding can carry into the exponent,
    // which is why the exponent is read back from this text.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    SignificantDigits significant;
    for (char c : scientific.substr(0, e)) {
        if (c != '.') {
            significant.digits += c;
        }
    }
    // from_chars accepts a '-' but no '+', so a '+' is stepped over.
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), significant.exponent);
    // One digit is kept, as both writers below rely on digits not being empty.
    while (significant.digits.size() > 1 && significant.digits.back() == '0') {
        significant.digits.pop_back();
    }
    return significant;
}

// "d.dddE+XX", for numbers too large or too small to be written out.
void appendWithExponent(std::string& text, const SignificantDigits& significant) {
    const std::string& digits = significant.digits;
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1);
    }
    text += significant.exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(significant.exponent));
    if (exponentDigits.size() < 2) {
        text += '0';
    }
    text += exponentDigits;
}

// The digits written out, with the point where the exponent puts it.
void appendWrittenOut(std::string& text, const SignificantDigits& significant) {
    const std::string& digits = significant.digits;
    // With digits "25" and exponent -3, two zeros follow the point: "0.0025".
    if (significant.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-significant.exponent - 1), '0');
        text += digits;
        return;
    }
    // Exponent 2 means three digits before the point: "12345" becomes "123.45", and "3" is filled
    // up to "300".
    const auto integerDigits = static_cast<std::size_t>(significant.exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
    } else {
        text.append(digits, 0, integerDigits);
        text += '.';
        text.append(digits, integerDigits);
    }
}

}  // namespace

// Each result starts with one sign character, a space or '-', which PadNumber strips without
// looking for it. Negative zero and NaN get the space.
std::string NumberToText(double number) {
    if (std::isnan(number)) {
        return " NaN";
    }
    const char sign = std::signbit(number) && number != 0.0 ? '-' : ' ';
    if (std::isinf(number)) {
        return std::string(1, sign) + "Infinity";
    }
    const double magnitude = std::fabs(number);
    if (magnitude == 0.0) {
        return " 0";
    }
    // Whole numbers below 1e15 are written as they are: the common case, and a fast one.
    if (magnitude < 1e15 && std::trunc(magnitude) == magnitude) {
        char digits[24];
        digits[0] = sign;
        const auto end = std::to_chars(digits + 1, digits + sizeof digits, static_cast<long long>(magnitude)).ptr;
        return std::string(digits, end);
    }
    const SignificantDigits significant = significantDigits(magnitude);
    std::string text(1, sign);
    // Tested on the rounded exponent, not on the magnitude: 999999999999999.875 is below 1e15 but
    // rounds up to it, and is written " 1E+15".
    if (significant.exponent < -15 || significant.exponent >= 15) {
        appendWithExponent(text, significant);
    } else {
        appendWrittenOut(text, significant);
    }
    return text;
}

// 2.5 gives 2 and 3.5 gives 4. The result stays a double, so no integer range limits it.
double RoundHalfEven(double number) {
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(number);
}

// Both zeros give 0, and so does NaN, since it fails both comparisons.
int Sign(double number) {
    return number < 0 ? -1 : (number > 0 ? 1 : 0);
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter
        // counts once. A combining mark counts as a character of its own.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace SharedCode
