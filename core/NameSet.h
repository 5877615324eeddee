// SPDX-License-Identifier: GPL-3.0-or-later
// A compact set of names for the pre-checks, and the loop that fills it ahead of its misses.
#pragma once

#include <sys/mman.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace ordano {

// A set of names by open addressing, sized once for every name it will ever hold; the names must outlive it.
// A slot holds where its name is, so that a probe costs one miss in the table and one in the name. Callers that
// go through many names hash them ahead and fetch their slots early (prefetch), to have several misses on their
// way at once.
class NameSet {
public:
    explicit NameSet(std::size_t capacity) {
        std::size_t size = 16;
        while (size < capacity * 2) {
            size <<= 1;
        }
        m_bytes = size * sizeof(Slot);
        // Straight from the kernel, zeroed, which is empty. Random probes touch every page of the table soon,
        // so a table too small for a huge page takes its pages in one call rather than a fault each; a larger
        // one asks for huge pages, so that its probes seldom miss the TLB.
        constexpr std::size_t kHugePage = std::size_t{2} << 20;
        const int populate = m_bytes <= kHugePage ? MAP_POPULATE : 0;
        void* memory = ::mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::bad_alloc();
        }
        if (populate == 0) {
            ::madvise(memory, m_bytes, MADV_HUGEPAGE);
        }
        m_slots = static_cast<Slot*>(memory);
        m_mask = size - 1;
    }
    ~NameSet() {
        if (m_slots != nullptr) {
            ::munmap(m_slots, m_bytes);
        }
    }
    NameSet(NameSet&& other) noexcept { *this = std::move(other); }
    NameSet& operator=(NameSet&& other) noexcept {
        std::swap(m_slots, other.m_slots);
        std::swap(m_bytes, other.m_bytes);
        std::swap(m_mask, other.m_mask);
        return *this;
    }

    // Eight bytes at a time, each mixed by a multiply and a shift; the slot comes from the low bits.
    static std::size_t hashOf(std::string_view name) {
        const auto mix = [](std::uint64_t h, std::uint64_t word) {
            h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
            return h ^ (h >> 29);
        };
        std::uint64_t h = name.size();
        std::size_t i = 0;
        for (; i + 8 <= name.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, name.data() + i, 8);
            h = mix(h, word);
        }
        if (i < name.size()) {
            // The last eight bytes, overlapping those already taken, where the name has that many.
            std::uint64_t word = 0;
            if (name.size() >= 8) {
                std::memcpy(&word, name.data() + name.size() - 8, 8);
            } else {
                for (std::size_t j = 0; j < name.size(); ++j) {
                    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[j])) << (8 * j);
                }
            }
            h = mix(h, word);
        }
        h = (h ^ (h >> 32)) * 0xD6E8FEB86659FD93ULL;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
    void prefetch(std::size_t hash) const { __builtin_prefetch(&m_slots[hash & m_mask]); }
    // Once the slot is fetched: the bytes of the name it likely holds, which a look-up compares.
    void prefetchName(std::size_t hash) const {
        const Slot& slot = m_slots[hash & m_mask];
        if (slot.hash == static_cast<std::uint32_t>(hash >> 32) && isName(slot)) {
            __builtin_prefetch(slot.data);
        }
    }

    bool contains(std::string_view name, std::size_t hash) const { return isName(m_slots[find(name, hash)]); }

    // False when the name was there already.
    bool insert(std::string_view name, std::size_t hash) {
        Slot& slot = m_slots[find(name, hash)];
        if (isName(slot)) {
            return false;
        }
        slot = Slot{name.data(), static_cast<std::uint32_t>(name.size()), static_cast<std::uint32_t>(hash >> 32)};
        return true;
    }

    // False when the name was not there.
    bool erase(std::string_view name, std::size_t hash) {
        Slot& slot = m_slots[find(name, hash)];
        if (!isName(slot)) {
            return false;
        }
        slot.data = removed();
        return true;
    }

private:
    struct Slot {
        const char* data;  // null: never used
        std::uint32_t size;
        std::uint32_t hash;  // the high half
    };

    static const char* removed() {
        static const char mark = 0;
        return &mark;
    }
    static bool isName(const Slot& slot) { return slot.data != nullptr && slot.data != removed(); }

    // The slot holding name; else the first free one on its probe, where it would go.
    std::size_t find(std::string_view name, std::size_t hash) const {
        const auto highHash = static_cast<std::uint32_t>(hash >> 32);
        const std::size_t none = m_mask + 1;
        std::size_t freeSlot = none;
        for (std::size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.data == nullptr) {
                return freeSlot != none ? freeSlot : i;
            }
            if (slot.data == removed()) {
                if (freeSlot == none) {
                    freeSlot = i;
                }
            } else if (slot.hash == highHash && slot.size == name.size() &&
                       std::memcmp(slot.data, name.data(), name.size()) == 0) {
                return i;
            }
        }
    }

    Slot* m_slots = nullptr;
    std::size_t m_bytes = 0;
    std::size_t m_mask = 0;
};

// How many names ahead of the one in hand a loop over a NameSet hashes and fetches.
constexpr std::size_t kAhead = 16;

// Inserts the names pushed, in order, each one kAhead names after its slot was fetched.
class PrefetchingInserter {
public:
    explicit PrefetchingInserter(NameSet& set) : m_set(set) {}

    void push(std::string_view name) { push(name, NameSet::hashOf(name)); }
    void push(std::string_view name, std::size_t hash) {
        Pending& pending = m_ring[m_pushed % kAhead];
        if (m_pushed >= kAhead) {
            m_set.insert(pending.name, pending.hash);
        }
        pending = Pending{name, hash};
        m_set.prefetch(pending.hash);
        ++m_pushed;
    }
    void finish() {
        for (std::size_t i = m_pushed > kAhead ? m_pushed - kAhead : 0; i < m_pushed; ++i) {
            m_set.insert(m_ring[i % kAhead].name, m_ring[i % kAhead].hash);
        }
        m_pushed = 0;
    }

private:
    struct Pending {
        std::string_view name;
        std::size_t hash = 0;
    };
    NameSet& m_set;
    std::array<Pending, kAhead> m_ring{};
    std::size_t m_pushed = 0;
};

}  // namespace ordano
