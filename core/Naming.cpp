// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a target name: the padded number, the extension, the name and its path.
#include "core/Naming.h"

#include "core/NumberText.h"

namespace SharedCode {

// NumberToText puts a space or '-' before the number, so that first character is taken off and
// only a '-' is put back, ahead of the zeros. The sign counts toward the width: -5 after "007"
// gives "-05". A number already wider than previous is never cut.
std::string PadNumber(double value, std::string_view previous) {
    const std::string text = NumberToText(value);
    const bool negative = text.front() == '-';
    const std::string_view digits = std::string_view(text).substr(1);
    const std::size_t width = CharacterCount(previous);
    const std::size_t length = digits.size() + (negative ? 1 : 0);
    std::string result = negative ? "-" : "";
    if (width > length) {
        result.append(width - length, '0');
    }
    result += digits;
    return result;
}

std::string_view ExtractExtension(std::string_view name) {
    // The first dot decides: "a.tar.gz" gives "tar.gz" and ".rc" gives "rc". The result is a view
    // into name and must not outlive it.
    const std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

std::string_view ChosenExtension(std::string_view choice, std::string_view sourceName) {
    return choice == "*" ? ExtractExtension(sourceName) : choice;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    // An empty directory gets the slash too, which makes the path "/name".
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

std::string TargetFileName(std::string_view prefix, std::string_view numberText, std::string_view extension) {
    std::string name;
    name.reserve(prefix.size() + numberText.size() + extension.size() + 1);
    name += prefix;
    name += numberText;
    if (!extension.empty()) {
        name += '.';
        name += extension;
    }
    return name;
}

double LastTargetNumber(std::string_view startText, std::string_view incrementText, std::size_t count) {
    // Converted before the subtraction, so that a count of 0 gives -1 instead of wrapping around.
    const double steps = static_cast<double>(count) - 1.0;
    return RoundHalfEven(TextToNumber(startText) + steps * TextToNumber(incrementText));
}

std::vector<std::string> PreviewNumbers(std::string_view startText, std::string_view incrementText, std::size_t count) {
    std::vector<std::string> texts;
    texts.reserve(count);
    double value = TextToNumber(startText);
    // Only the step is rounded, half to even: "1.5" by "2.5" runs 1.5, 3.5, 5.5.
    const double step = RoundHalfEven(TextToNumber(incrementText));
    for (std::size_t i = 0; i < count; ++i) {
        texts.push_back(NumberToText(value));
        value += step;
    }
    return texts;
}

}  // namespace SharedCode
