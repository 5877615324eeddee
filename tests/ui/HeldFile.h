// SPDX-License-Identifier: GPL-3.0-or-later
// A reading of the target list's files that lasts until the test lets it end.
#pragma once

#include <chrono>
#include <future>

#include "tests/support/FailingFileLayer.h"

// Blocks the reading of one file until released, so that a reading lasts as long as a test needs.
struct HeldFile {
    explicit HeldFile(FailingFileLayer& files) {
        const std::shared_future<void> released = m_release.get_future().share();
        files.before(FailingFileLayer::Call::StatAt, files.calls(FailingFileLayer::Call::StatAt) + 1,
                     [released] { released.wait_for(std::chrono::seconds(20)); });
    }
    ~HeldFile() { release(); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    void release() {
        if (!m_released) {
            m_release.set_value();
            m_released = true;
        }
    }

private:
    std::promise<void> m_release;
    bool m_released = false;
};
