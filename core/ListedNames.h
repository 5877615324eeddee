// SPDX-License-Identifier: GPL-3.0-or-later
// The names a pre-check plays the pairs over.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DirectorySnapshot.h"

namespace ordano {

// The names a pre-check plays the pairs over: those of a snapshot, or of a reading made now.
class ListedNames {
public:
    explicit ListedNames(const DirectorySnapshot& listing) : m_listing(&listing) {}
    explicit ListedNames(const std::vector<std::string>& read) : m_read(&read) {}

    std::size_t size() const { return m_listing != nullptr ? m_listing->size() : m_read->size(); }

    // The first name, in listing order, for which test is true.
    template <class Test>
    std::optional<std::string_view> find(Test test) const {
        if (m_read != nullptr) {
            for (const std::string& name : *m_read) {
                if (test(name)) {
                    return name;
                }
            }
            return std::nullopt;
        }
        for (const SharedNames& table : m_listing->tables) {
            for (std::size_t i = 0; i < table->size(); ++i) {
                if (test((*table)[i])) {
                    return (*table)[i];
                }
            }
        }
        return std::nullopt;
    }
    template <class Visit>
    void forEach(Visit visit) const {
        find([&](std::string_view name) {
            visit(name);
            return false;
        });
    }
    // Names begin .. end - 1 in listing order.
    template <class Visit>
    void forRange(std::size_t begin, std::size_t end, Visit visit) const {
        if (m_read != nullptr) {
            for (std::size_t i = begin; i < end; ++i) {
                visit(std::string_view((*m_read)[i]));
            }
            return;
        }
        std::size_t first = 0;  // of the table in hand
        for (const SharedNames& table : m_listing->tables) {
            const std::size_t last = first + table->size();
            for (std::size_t i = std::max(begin, first); i < std::min(end, last); ++i) {
                visit((*table)[i - first]);
            }
            first = last;
        }
    }

private:
    const DirectorySnapshot* m_listing = nullptr;
    const std::vector<std::string>* m_read = nullptr;
};

}  // namespace ordano
