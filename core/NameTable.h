// SPDX-License-Identifier: GPL-3.0-or-later
// Many native names in one buffer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ordano {

// Native file names stored back to back in one buffer, so that a million names cost little more than their
// bytes. Filled once, then shared read-only by every list that shows them.
class NameTable {
public:
    void reserve(std::size_t names, std::size_t bytes) {
        m_ends.reserve(names);
        m_bytes.reserve(bytes);
    }
    void add(std::string_view name) {
        m_bytes.append(name);
        m_ends.push_back(m_bytes.size());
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
        const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
        return std::string_view(m_bytes).substr(begin, m_ends[index] - begin);
    }

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends;
    bool m_distinct = false;
};

using SharedNames = std::shared_ptr<const NameTable>;

}  // namespace ordano
