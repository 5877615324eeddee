// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of a batch: each entry's target name, and the first that is not a legal name.
#include "core/Planning.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Naming.h"
#include "core/NumberText.h"
#include "core/ParallelFor.h"
#include "core/Utf8.h"

namespace ordano {

namespace {

std::size_t numberWidth(const std::string& text) {
    const bool negative = text.front() == '-';
    return text.size() - 1 + (negative ? 1 : 0);
}

}  // namespace

bool IsLegalName(const std::string& name, const NameLimit& limit) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        return false;
    }
    if (!limit.countsUtf16) {
        return static_cast<long>(name.size()) <= limit.length;
    }
    // Such a volume stores UTF-16: bytes that are no UTF-8 have no form there.
    const std::optional<std::size_t> units = Utf16Length(name);
    return units && static_cast<long>(*units) <= limit.length;
}

BatchPlan PlanBatch(const BatchRequest& request, const NameLimit& limit) {
    const double increment = SharedCode::TextToNumber(request.increment);
    const std::size_t count = request.entries.size();
    const std::size_t ranges = count < kParallelFrom ? 1 : ParallelThreads();

    // Each range starts from the number that the additions from the start reach there. An entry's number text
    // is as wide as the widest before it, at least as the starting text: that width is carried into each range.
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
        double number = 0;
        std::size_t widest = 0;  // of the number texts in the range, entry 0 apart
        std::optional<std::size_t> illegalAt;
    };
    std::vector<Range> parts(ranges);
    double number = SharedCode::TextToNumber(request.startingNumber);
    for (std::size_t r = 0, i = 0; r < ranges; ++r) {
        parts[r].begin = count * r / ranges;
        parts[r].end = count * (r + 1) / ranges;
        for (; i < parts[r].begin; ++i) {
            number += increment;
        }
        parts[r].number = number;
    }
    if (ranges > 1) {
        ParallelFor(ranges, [&](std::size_t r) {
            Range& part = parts[r];
            double value = part.number;
            for (std::size_t i = part.begin; i < part.end; ++i, value += increment) {
                if (i > 0) {
                    part.widest = std::max(part.widest, numberWidth(SharedCode::NumberToText(value)));
                }
            }
        });
    }

    BatchPlan plan;
    plan.pairs.resize(count);
    std::size_t carried = SharedCode::CharacterCount(request.startingNumber);
    std::vector<std::size_t> widthBefore(ranges);
    for (std::size_t r = 0; r < ranges; ++r) {
        widthBefore[r] = carried;
        carried = std::max(carried, parts[r].widest);
    }
    ParallelFor(ranges, [&](std::size_t r) {
        Range& part = parts[r];
        double value = part.number;
        std::string numberText =
            part.begin == 0 ? request.startingNumber : SharedCode::PadNumber(value, std::string(widthBefore[r], '0'));
        for (std::size_t i = part.begin; i < part.end; ++i) {
            const std::string& name = request.entries[i];
            std::string target = SharedCode::TargetFileName(request.prefix, numberText,
                                                            SharedCode::ChosenExtension(request.extensionChoice, name));
            if (!IsLegalName(target, limit)) {
                part.illegalAt = i;
                break;
            }
            plan.pairs[i] = RenamePair{name, std::move(target)};
            value += increment;
            numberText = SharedCode::PadNumber(value, numberText);
        }
    });
    for (const Range& part : parts) {
        if (part.illegalAt) {
            plan.illegalAt = part.illegalAt;
            plan.pairs.resize(*part.illegalAt);
            plan.pairs.shrink_to_fit();
            break;
        }
    }
    return plan;
}

}  // namespace ordano
