// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that put names in natural order, and the order of two keyed names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ordano {

bool IsAscii(std::string_view name);

// A name to sort: the first sixteen bytes of its key, big-endian and padded with zeros, decide most
// comparisons. Only the rest of the key is kept elsewhere, after four bytes of the whole key's length.
struct SortItem {
    std::uint64_t head;
    std::uint64_t head2;
    std::uint32_t keyBegin;
    std::uint32_t index;
};

// Names with their keys, and the rests of the keys.
struct SortedRun {
    std::string keys;
    std::vector<SortItem> items;
    std::string scratch;  // the key being made
    bool plain = true;    // every name is ASCII and none starts with "."
};

// Room for the rests of the keys of names of so many bytes, so that the thread that reserves it is the one
// whose arena holds it: threads of their own would each keep what they freed in an arena of their own.
void ReserveRun(std::size_t names, std::size_t bytes, SortedRun& run);

// The key of the name, the table's index-th, to the run; ascii: the name holds ASCII characters only.
void AddKey(std::string_view name, bool ascii, std::uint32_t index, SortedRun& run);

// The byte of an item's key at depth 0 .. 15, from its two heads.
inline unsigned HeadByte(const SortItem& item, unsigned depth) {
    const std::uint64_t head = depth < 8 ? item.head : item.head2;
    return static_cast<unsigned>(head >> (56 - 8 * (depth % 8))) & 0xFFu;
}

// Natural order of items whose keys lie in the given buffers. Between equal keys the display names decide, then
// the native names, which nameOf(index) gives; it must outlive the order.
class ItemOrder {
public:
    template <class NameOf>
    explicit ItemOrder(const NameOf& nameOf)
        : m_names(&nameOf),
          m_nameOf([](const void* names, std::uint32_t index) { return (*static_cast<const NameOf*>(names))(index); }) {
    }

    bool operator()(const SortItem& a, const char* keysA, const SortItem& b, const char* keysB) const {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.head2 != b.head2) {
            return a.head2 < b.head2;
        }
        return beforeByRests(a, keysA, b, keysB);
    }

private:
    // For items whose heads are equal.
    bool beforeByRests(const SortItem& a, const char* keysA, const SortItem& b, const char* keysB) const;

    const void* m_names;
    std::string_view (*m_nameOf)(const void* names, std::uint32_t index);
};

}  // namespace ordano
