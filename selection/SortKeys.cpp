// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that put names in natural order, and the order of two keyed names.
#include "selection/SortKeys.h"

#include <QString>
#include <algorithm>
#include <cstring>

#include "selection/NativeNames.h"
#include "selection/NaturalOrder.h"

namespace ordano {

namespace {

// Builds each name's natural key in the run's scratch string and splits it: the first sixteen
// bytes go into the item as two integers, the rest into a shared buffer behind the key's length. A
// comparison goes from heads to rests to the names themselves, each step reached only on a tie.
// Items refer to the buffer by offset, so it may grow while keys are added.
constexpr std::size_t kHeadBytes = 2 * sizeof(std::uint64_t);

std::uint64_t headOf(std::string_view key, std::size_t from) {
    unsigned char bytes[8] = {};
    if (from < key.size()) {
        std::memcpy(bytes, key.data() + from, std::min<std::size_t>(8, key.size() - from));
    }
    std::uint64_t head = 0;
    for (const unsigned char byte : bytes) {
        // The first byte ends up highest, so comparing integers compares bytewise: "ab" becomes
        // 0x6162000000000000.
        head = head << 8 | byte;
    }
    return head;
}

// The order of two keys whose heads are equal, from their rests.
int compareRests(const char* keysA, const SortItem& a, const char* keysB, const SortItem& b) {
    std::uint32_t lengthA = 0;
    std::uint32_t lengthB = 0;
    // The lengths lie at arbitrary offsets in the buffer, so they are copied out rather than read
    // through a pointer that may be misaligned.
    std::memcpy(&lengthA, keysA + a.keyBegin, sizeof lengthA);
    std::memcpy(&lengthB, keysB + b.keyBegin, sizeof lengthB);
    // A key of 20 bytes has a rest of 4; one of 16 or fewer has none.
    const std::string_view restA(keysA + a.keyBegin + sizeof lengthA,
                                 lengthA - std::min<std::size_t>(lengthA, kHeadBytes));
    const std::string_view restB(keysB + b.keyBegin + sizeof lengthB,
                                 lengthB - std::min<std::size_t>(lengthB, kHeadBytes));
    if (const int order = restA.compare(restB); order != 0) {
        return order;
    }
    // Both rests empty: the shorter key is a start of the other.
    return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
}

}  // namespace

bool IsAscii(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void ReserveRun(std::size_t names, std::size_t bytes, SortedRun& run) {
    run.keys.reserve(bytes + sizeof(std::uint32_t) * names);
    run.items.reserve(names);
}

void AddKey(std::string_view name, bool ascii, std::uint32_t index, SortedRun& run) {
    std::string& key = run.scratch;
    key.clear();
    if (ascii) {
        AppendNaturalKeyOfAscii(name, key);
    } else {
        AppendNaturalKey(DisplayName(name), key);
    }
    const std::size_t begin = run.keys.size();
    const auto length = static_cast<std::uint32_t>(key.size());
    // Written even when the heads hold the whole key, since compareRests reads a length for every
    // item.
    run.keys.append(reinterpret_cast<const char*>(&length), sizeof length);
    if (key.size() > kHeadBytes) {
        run.keys.append(key, kHeadBytes);
    }
    run.items.push_back({headOf(key, 0), headOf(key, 8), static_cast<std::uint32_t>(begin), index});
}

bool ItemOrder::beforeByRests(const SortItem& a, const char* keysA, const SortItem& b, const char* keysB) const {
    if (const int order = compareRests(keysA, a, keysB, b); order != 0) {
        return order < 0;
    }
    // Equal keys: the exact display text decides, then the bytes.
    const std::string_view nameA = m_nameOf(m_names, a.index);
    const std::string_view nameB = m_nameOf(m_names, b.index);
    // "a1" and "a01" share a key and are told apart here. Names whose bytes decode to the same
    // text need the bytewise comparison; identical names give false both ways, as std::sort
    // requires.
    const int order = DisplayName(nameA).compare(DisplayName(nameB), Qt::CaseSensitive);
    return order != 0 ? order < 0 : nameA < nameB;
}

}  // namespace ordano
