// SPDX-License-Identifier: GPL-3.0-or-later
// Many native names in one buffer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ordano {

// Native file names stored back to back in one buffer, so that a million names cost little more than their
// bytes. Filled once, then shared read-only by every list that shows them.
// Where each name ends is kept in an End, modulo its range; the few names whose ends pass a multiple of that
// range are noted, so that a table may hold any number of bytes.
template <class End>
class NameTableOf {
public:
    void reserve(std::size_t names, std::size_t bytes) {
        m_ends.reserve(names);
        m_bytes.reserve(bytes);
    }
    void add(std::string_view name) {
        m_bytes.append(name);
        while (passesIn(m_bytes.size()) > m_passes.size()) {
            m_passes.push_back(m_ends.size());
        }
        m_ends.push_back(static_cast<End>(m_bytes.size()));
    }
    // Gives back the memory reserved beyond what the names took.
    void shrink() {
        m_bytes.shrink_to_fit();
        m_ends.shrink_to_fit();
    }

    // No two names are equal, as in a directory.
    void setDistinct() { m_distinct = true; }
    bool distinct() const { return m_distinct; }

    std::size_t size() const { return m_ends.size(); }
    // The bytes of all names together.
    std::size_t bytes() const { return m_bytes.size(); }
    bool empty() const { return m_ends.empty(); }
    std::string_view operator[](std::size_t index) const {
        const std::size_t begin = index == 0 ? 0 : endOf(index - 1);
        return std::string_view(m_bytes).substr(begin, endOf(index) - begin);
    }

private:
    static constexpr int kEndBits = std::numeric_limits<End>::digits;
    static constexpr bool kEndsPass = std::numeric_limits<std::size_t>::digits > kEndBits;

    // The multiples of the range of End up to bytes.
    static std::size_t passesIn(std::size_t bytes) {
        if constexpr (kEndsPass) {
            return bytes >> kEndBits;
        }
        return 0;
    }
    std::size_t endOf(std::size_t index) const {
        std::size_t end = m_ends[index];
        if constexpr (kEndsPass) {
            if (!m_passes.empty()) [[unlikely]] {
                const auto passed = std::upper_bound(m_passes.begin(), m_passes.end(), index) - m_passes.begin();
                end += static_cast<std::size_t>(passed) << kEndBits;
            }
        }
        return end;
    }

    std::string m_bytes;
    std::vector<End> m_ends;
    // The names whose ends pass a multiple of the range of End, once for each multiple passed.
    std::vector<std::size_t> m_passes;
    bool m_distinct = false;
};

class NameTable : public NameTableOf<std::uint32_t> {};

using SharedNames = std::shared_ptr<const NameTable>;

}  // namespace ordano
